/*
 * Filters the variable list by a text and sorts it by keys prepared for one column. sort has
 * makeKeys build them on a worker thread while events go on, then lets the base class sort through
 * lessThan, which compares ranks, or texts where a rank is -1. Keys and ranks are indexed by
 * source row, so the slots on the source's signals must keep both in step with its rows.
 * m_keysColumn is the column they belong to, -1 for none.
 */
#include "host/app/core/models/VariableFilterModel.h"

#include "host/app/core/models/SortKeys.h"
#include "host/app/core/models/VariableTableModel.h"
#include "host/app/core/project/DataTypes.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

namespace orv {
namespace host {
namespace app {

VariableFilterModel::VariableFilterModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void VariableFilterModel::setSourceModel(QAbstractItemModel *source)
{
    if (m_variables)
        disconnect(m_variables, nullptr, this, nullptr);
    m_variables = qobject_cast<VariableTableModel *>(source);
    Q_ASSERT(m_variables || !source);
    dropKeys();
    if (m_variables) {
        connect(m_variables, &QAbstractItemModel::dataChanged, this,
                &VariableFilterModel::keysChanged);
        connect(m_variables, &QAbstractItemModel::rowsInserted, this,
                &VariableFilterModel::keysInserted);
        connect(m_variables, &QAbstractItemModel::rowsRemoved, this,
                &VariableFilterModel::keysRemoved);
        connect(m_variables, &QAbstractItemModel::modelReset, this,
                &VariableFilterModel::keysReset);
    }
    // The base class connects its own slots here, after those above. Slots run in the order they
    // were connected, so the keys are already up to date when it places rows for the same signal.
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
    const Variable &variable = m_variables->project().variables.at(sourceRow);
    return variable.name.contains(text, Qt::CaseInsensitive) ||
           dataTypeName(variable.dataType).contains(text, Qt::CaseInsensitive);
}

bool VariableFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    return m_filterText.isEmpty() || accepts(sourceRow, m_filterText);
}

QString VariableFilterModel::sortKey(int sourceRow) const
{
    return sortKeyOf(m_variables->project().variables.at(sourceRow), m_keysColumn);
}

void VariableFilterModel::sort(int column, Qt::SortOrder order)
{
    m_requestedColumn = column;
    m_requestedOrder = order;
    // A click while the keys are being made: the running sort takes it.
    if (m_sorting)
        return;
    m_sorting = true;
    // Making keys runs an event loop, so another sort can be asked for meanwhile. If column 2 is
    // requested while the keys of column 1 are made, the check below fails and the loop goes round
    // for column 2 without sorting by column 1.
    for (;;) {
        const int sortColumn = m_requestedColumn;
        const Qt::SortOrder sortOrder = m_requestedOrder;
        if (sortColumn < 0)
            dropKeys();
        else if (sortColumn != m_keysColumn)
            makeKeys(sortColumn);
        if (sortColumn == m_requestedColumn && sortOrder == m_requestedOrder) {
            QSortFilterProxyModel::sort(sortColumn, sortOrder);
            break;
        }
    }
    m_sorting = false;
}

void VariableFilterModel::makeKeys(int column)
{
    SortKeys made;
    {
        // An implicitly shared copy: a change to the project detaches from it, so the worker reads
        // a list that stays the same.
        const QList<Variable> variables = m_variables->project().variables;
        m_changedMeanwhile = false;
        QEventLoop loop;
        std::unique_ptr<QThread> thread(
            QThread::create([&] { made = makeSortKeys(variables, column); }));
        // The signal is emitted on the worker and queued for this thread, so it still ends the
        // loop if the worker is done before exec starts.
        connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
        thread->start();
        loop.exec();
        thread->wait();
    }
    // Rows changed while the keys were made: those of now, made here.
    if (m_changedMeanwhile)
        made = makeSortKeys(m_variables->project().variables, column);
    // The old keys are replaced only now; until here the slots kept them current and lessThan
    // could go on using them.
    m_keys = std::move(made.keys);
    m_ranks = std::move(made.ranks);
    m_keysColumn = column;
}

void VariableFilterModel::dropKeys()
{
    m_keys.clear();
    m_ranks.clear();
    m_keysColumn = -1;
}

void VariableFilterModel::keysReset()
{
    m_changedMeanwhile = true;
    if (m_keysColumn < 0)
        return;
    SortKeys made = makeSortKeys(m_variables->project().variables, m_keysColumn);
    m_keys = std::move(made.keys);
    m_ranks = std::move(made.ranks);
}

void VariableFilterModel::keysChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    m_changedMeanwhile = true;
    if (m_keysColumn < 0)
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const auto at = static_cast<std::size_t>(row);
        QString key = sortKey(row);
        // A row whose text in the sort column is unchanged keeps its rank; another gets -1, so
        // that lessThan goes by its text.
        if (key != m_keys[at]) {
            m_keys[at] = std::move(key);
            m_ranks[at] = -1;
        }
    }
}

void VariableFilterModel::keysInserted(const QModelIndex &parent, int first, int last)
{
    m_changedMeanwhile = true;
    if (m_keysColumn < 0 || parent.isValid())
        return;
    std::vector<QString> added;
    for (int row = first; row <= last; ++row)
        added.push_back(sortKey(row));
    m_keys.insert(m_keys.begin() + first, added.cbegin(), added.cend());
    // New rows have no rank among the existing ones, so they are compared by text until the keys
    // are made anew.
    m_ranks.insert(m_ranks.begin() + first, added.size(), -1);
}

void VariableFilterModel::keysRemoved(const QModelIndex &parent, int first, int last)
{
    m_changedMeanwhile = true;
    if (m_keysColumn < 0 || parent.isValid())
        return;
    // last is included: first 2 and last 4 remove three entries. The remaining ranks may have gaps
    // but keep their order.
    m_keys.erase(m_keys.begin() + first, m_keys.begin() + last + 1);
    m_ranks.erase(m_ranks.begin() + first, m_ranks.begin() + last + 1);
}

bool VariableFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (left.column() != m_keysColumn)
        return QSortFilterProxyModel::lessThan(left, right);
    const auto a = static_cast<std::size_t>(left.row());
    const auto b = static_cast<std::size_t>(right.row());
    // Ranks follow the keys' order: a changed row is placed by its key.
    if (m_ranks[a] >= 0 && m_ranks[b] >= 0)
        return m_ranks[a] < m_ranks[b];
    return m_keys[a] < m_keys[b];
}

} // namespace app
} // namespace host
} // namespace orv
