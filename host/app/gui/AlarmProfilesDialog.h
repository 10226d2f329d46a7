#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace orv {
namespace host {
namespace app {

class VariableActions;
class VariableTableModel;

// The project's alarm profiles by name, to rename and delete; each change is
// an undo step of the window's. The list follows the project, undo included.
class AlarmProfilesDialog : public QDialog {
    Q_OBJECT

public:
    AlarmProfilesDialog(QWidget *parent, VariableTableModel *model, VariableActions *actions);

    // Asks for the new name of the selected profile.
    void renameSelected();
    void deleteSelected();

private:
    void refill();
    QString selectedName() const;

    VariableTableModel *m_model;
    VariableActions *m_actions;
    QListWidget *m_list;
    QPushButton *m_rename;
    QPushButton *m_delete;
};

} // namespace app
} // namespace host
} // namespace orv
