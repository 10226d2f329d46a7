/*
 * Filters and sorts variables through two separate paths. Filtering looks each source row up in
 * the project; sorting compares text keys made beforehand and held by source row. sort() makes the
 * keys for a column before the base class compares with them, and the source's change signals then
 * patch, extend or shorten them so that key i stays that of source row i.
 */
#include "host/app/VariableFilterModel.h"

#include "host/app/DataTypes.h"
#include "host/app/VariableTableModel.h"

namespace orv {
namespace host {
namespace app {

VariableFilterModel::VariableFilterModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    // Serves only the comparisons lessThan() leaves to the base class; the keys are case folded
    // already.
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void VariableFilterModel::setSourceModel(QAbstractItemModel *source)
{
    // Otherwise the former source would go on altering the keys, and setting the same source twice
    // would run each handler twice.
    if (m_variables)
        disconnect(m_variables, nullptr, this, nullptr);
    m_variables = qobject_cast<VariableTableModel *>(source);
    Q_ASSERT(m_variables || !source);
    m_keys.clear();
    // Until the next sort() call no column matches, so lessThan() uses the base class's
    // comparison.
    m_keysColumn = -1;
    if (m_variables) {
        connect(m_variables, &QAbstractItemModel::dataChanged, this,
                &VariableFilterModel::keysChanged);
        connect(m_variables, &QAbstractItemModel::rowsInserted, this,
                &VariableFilterModel::keysInserted);
        connect(m_variables, &QAbstractItemModel::rowsRemoved, this,
                &VariableFilterModel::keysRemoved);
        connect(m_variables, &QAbstractItemModel::modelReset, this,
                &VariableFilterModel::makeSortKeys);
    }
    // Comes last because the base class connects its own handlers here, and Qt calls slots in the
    // order of connection.
    QSortFilterProxyModel::setSourceModel(source);
}

void VariableFilterModel::setFilterText(const QString &filter)
{
    if (filter == m_filterText)
        return;
    m_filterText = filter;
    // One relayout of the whole list: a filter's change hides and shows rows
    // scattered all over it, and invalidateFilter() would announce each run
    // of them, each announcement walking every persistent index.
    invalidate();
}

bool VariableFilterModel::accepts(int sourceRow, const QString &text) const
{
    // Source row n is taken to be the project's variable n.
    const Variable &variable = m_variables->project().variables.at(sourceRow);
    return variable.name.contains(text, Qt::CaseInsensitive) ||
           dataTypeName(variable.dataType).contains(text, Qt::CaseInsensitive);
}

bool VariableFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    return m_filterText.isEmpty() || accepts(sourceRow, m_filterText);
}

QString VariableFilterModel::sortKey(int sourceRow, int column) const
{
    return m_variables->index(sourceRow, column).data().toString().toCaseFolded();
}

void VariableFilterModel::sort(int column, Qt::SortOrder order)
{
    if (column != m_keysColumn) {
        // Set first, since makeSortKeys() reads it. Column -1, which restores the source's order,
        // leaves the keys empty.
        m_keysColumn = column;
        makeSortKeys();
    }
    QSortFilterProxyModel::sort(column, order);
}

void VariableFilterModel::makeSortKeys()
{
    m_keys.clear();
    if (!m_variables || m_keysColumn < 0)
        return;
    const int rows = m_variables->rowCount();
    m_keys.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        m_keys.push_back(sortKey(row, m_keysColumn));
}

void VariableFilterModel::keysChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (m_keysColumn < 0)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        m_keys[static_cast<std::size_t>(row)] = sortKey(row, m_keysColumn);
}

void VariableFilterModel::keysInserted(const QModelIndex &parent, int first, int last)
{
    if (m_keysColumn < 0 || parent.isValid())
        return;
    std::vector<QString> added;
    for (int row = first; row <= last; ++row)
        added.push_back(sortKey(row, m_keysColumn));
    // Inserting rows 3 to 4 moves the old key 3 to 5, as the source moved its row.
    m_keys.insert(m_keys.begin() + first, added.cbegin(), added.cend());
}

void VariableFilterModel::keysRemoved(const QModelIndex &parent, int first, int last)
{
    if (m_keysColumn < 0 || parent.isValid())
        return;
    // The end is exclusive: removing rows 2 to 4 erases [2, 5), and key 5 becomes key 2.
    m_keys.erase(m_keys.begin() + first, m_keys.begin() + last + 1);
}

bool VariableFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (left.column() != m_keysColumn)
        return QSortFilterProxyModel::lessThan(left, right);
    // Keys compare as text, so "10" sorts before "9".
    return m_keys[static_cast<std::size_t>(left.row())] <
           m_keys[static_cast<std::size_t>(right.row())];
}

} // namespace app
} // namespace host
} // namespace orv
