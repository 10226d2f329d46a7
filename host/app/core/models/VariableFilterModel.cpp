#include "host/app/core/models/VariableFilterModel.h"

#include "host/app/core/models/VariableTableModel.h"

namespace orv {
namespace host {
namespace app {

VariableFilterModel::VariableFilterModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void VariableFilterModel::setFilterText(const QString &filter)
{
    if (filter == m_filterText)
        return;
    m_filterText = filter;
    invalidateFilter();
}

bool VariableFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filterText.isEmpty())
        return true;
    for (int column : {VariableTableModel::NameColumn, VariableTableModel::DataTypeColumn}) {
        const QModelIndex cell = sourceModel()->index(sourceRow, column, sourceParent);
        if (cell.data().toString().contains(m_filterText, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace app
} // namespace host
} // namespace orv
