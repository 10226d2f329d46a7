#include "host/app/VariableFilterModel.h"

#include "host/app/VariableTableModel.h"

namespace orv {
namespace host {
namespace app {

VariableFilterModel::VariableFilterModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void VariableFilterModel::setFilterText(const QString &filter)
{
    if (filter == text)
        return;
    text = filter;
    invalidateFilter();
}

bool VariableFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (text.isEmpty())
        return true;
    for (int column : {VariableTableModel::NameColumn, VariableTableModel::DataTypeColumn}) {
        const QModelIndex cell = sourceModel()->index(sourceRow, column, sourceParent);
        if (cell.data().toString().contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace app
} // namespace host
} // namespace orv
