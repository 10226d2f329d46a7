#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace orv {
namespace host {
namespace app {

class AlarmOverviewFilter;
class AlarmOverviewModel;
class VariableTableModel;

// A window with every alarm of the project in one sortable table, filtered by
// text, enabled state, kind, area and level-order problems. Read-only: a
// double click (or Enter) asks for the variable's properties dialog.
class AlarmOverviewWindow : public QWidget {
    Q_OBJECT

public:
    explicit AlarmOverviewWindow(VariableTableModel *variables, QWidget *parent = nullptr);

    // Opens first inside the screen, as wide as its columns if the screen allows.
    void setVisible(bool visible) override;

    // The pictures of the overview show it sorted.
    QTableView *table() const { return m_table; }

signals:
    // The project row of the variable to open on its Alarming tab.
    void variableActivated(int row);

private:
    void fitColumns();
    void updateCount();

    AlarmOverviewModel *m_model;
    AlarmOverviewFilter *m_filterModel;
    QTableView *m_table;
    QLineEdit *m_textBox;
    QLineEdit *m_areaBox;
    QComboBox *m_kindBox;
    QCheckBox *m_enabledOnlyBox;
    QCheckBox *m_problemsBox;
    QLabel *m_countLabel;
};

} // namespace app
} // namespace host
} // namespace orv
