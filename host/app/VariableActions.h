#pragma once

#include "host/app/Variable.h"

#include <QList>
#include <QObject>
#include <optional>

class QTableView;
class QUndoStack;

namespace orv {
namespace host {
namespace app {

class MainWindow;
class VariableFilterModel;
class VariableTableModel;

// What the main window does with the variables the user selected: delete
// them, copy one's alarm settings and paste them onto others, export and
// import alarm settings. Every change is one step on the undo stack.
class VariableActions : public QObject {
    Q_OBJECT

public:
    VariableActions(MainWindow *window, VariableTableModel *model, VariableFilterModel *filter,
                    QTableView *view, QUndoStack *undoStack);

    // The project rows of the selected variables, ascending.
    QList<int> selectedRows() const;
    // Selects these project rows (those the filter shows) and makes the
    // first one current.
    void selectRows(const QList<int> &rows);

    void addVariable();
    void deleteSelected();

private:
    MainWindow *window;
    VariableTableModel *model;
    VariableFilterModel *filter;
    QTableView *view;
    QUndoStack *undoStack;
};

} // namespace app
} // namespace host
} // namespace orv
