#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QUndoStack;

namespace orv {
namespace host {
namespace app {

struct AlarmCellValue;
struct AlarmTarget;
class AlarmOverviewDelegate;
class AlarmOverviewFilter;
class AlarmOverviewModel;
class LadderPanel;
class VariableTableModel;

// A window with every alarm of the project in one sortable table, filtered by
// text, enabled state, kind, area and level-order problems, with the limit
// ladder of the current alarm's variable beside it. Its cells are edited
// with the page's editors (a double click, F2 or typing); the value goes into
// that column of every selected alarm where it applies, as one step on the
// undo stack, and the alarms it does not apply to are named in one message.
// A double click on a cell that is not edited (or Enter) asks for the
// variable's properties dialog.
class AlarmOverviewWindow : public QWidget {
    Q_OBJECT

public:
    AlarmOverviewWindow(VariableTableModel *variables, QUndoStack *undoStack,
                        QWidget *parent = nullptr);

    // Opens first inside the screen, as wide as its columns if the screen allows.
    void setVisible(bool visible) override;

    // The pictures of the overview show it sorted.
    QTableView *table() const { return m_table; }
    // The limit ladder of the current alarm's variable.
    LadderPanel *ladderPanel() const { return m_ladder; }

signals:
    // The project row of the variable to open on its Alarming tab.
    void variableActivated(int row);

private:
    // The alarms an edit of a cell goes into: the selected ones, or the
    // edited one alone when it is not selected.
    QList<AlarmTarget> targetsOf(const QModelIndex &edited) const;
    void applyEdit(const QList<AlarmTarget> &targets, const AlarmCellValue &value);
    void fitColumns();
    void updateCount();
    void showCurrentLadder();

    VariableTableModel *m_variables;
    QUndoStack *m_undoStack;
    AlarmOverviewModel *m_model;
    AlarmOverviewFilter *m_filterModel;
    QTableView *m_table;
    AlarmOverviewDelegate *m_delegate;
    QLineEdit *m_textBox;
    QLineEdit *m_areaBox;
    QComboBox *m_kindBox;
    QCheckBox *m_enabledOnlyBox;
    QCheckBox *m_problemsBox;
    QLabel *m_countLabel;
    LadderPanel *m_ladder;
};

} // namespace app
} // namespace host
} // namespace orv
