#include "host/app/VariableActions.h"

#include "host/app/MainWindow.h"
#include "host/app/ProjectCommands.h"
#include "host/app/VariableFilterModel.h"
#include "host/app/VariableTableModel.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>

namespace orv {
namespace host {
namespace app {

VariableActions::VariableActions(MainWindow *window, VariableTableModel *model,
                                 VariableFilterModel *filter, QTableView *view,
                                 QUndoStack *undoStack)
    : QObject(window), window(window), model(model), filter(filter), view(view),
      undoStack(undoStack)
{
}

QList<int> VariableActions::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : view->selectionModel()->selectedRows())
        rows.append(filter->mapToSource(index).row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void VariableActions::selectRows(const QList<int> &rows)
{
    QItemSelection selection;
    QModelIndex first;
    for (int row : rows) {
        const QModelIndex shown = filter->mapFromSource(model->index(row, 0));
        if (!shown.isValid())
            continue;
        if (!first.isValid())
            first = shown;
        selection.select(shown, shown);
    }
    QItemSelectionModel *selected = view->selectionModel();
    selected->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (first.isValid())
        selected->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
}

void VariableActions::addVariable()
{
    const int row = model->rowCount();
    undoStack->push(new InsertVariableCommand(model, row, model->newVariable()));
    selectRows({row});
    window->openProperties(row);
}

void VariableActions::deleteSelected()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    undoStack->push(new RemoveVariablesCommand(model, rows));
}

} // namespace app
} // namespace host
} // namespace orv
