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

    AlarmOverviewModel *model() const { return overview; }
    AlarmOverviewFilter *filterModel() const { return filter; }
    QTableView *table() const { return view; }
    QLineEdit *textBox() const { return textEdit; }
    QLineEdit *areaBox() const { return areaEdit; }
    QComboBox *kindBox() const { return kindCombo; }
    QCheckBox *enabledOnlyBox() const { return enabledCheck; }
    QCheckBox *problemsBox() const { return problemsCheck; }

signals:
    // The project row of the variable to open on its Alarming tab.
    void variableActivated(int row);

private:
    void fitColumns();
    void updateCount();

    AlarmOverviewModel *overview;
    AlarmOverviewFilter *filter;
    QTableView *view;
    QLineEdit *textEdit;
    QLineEdit *areaEdit;
    QComboBox *kindCombo;
    QCheckBox *enabledCheck;
    QCheckBox *problemsCheck;
    QLabel *countLabel;
};

} // namespace app
} // namespace host
} // namespace orv
