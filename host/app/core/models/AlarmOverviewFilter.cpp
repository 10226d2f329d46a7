#include "host/app/core/models/AlarmOverviewFilter.h"

#include "host/app/core/models/AlarmOverviewModel.h"

namespace orv {
namespace host {
namespace app {

AlarmOverviewFilter::AlarmOverviewFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(AlarmOverviewModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

template <class T>
void AlarmOverviewFilter::change(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    invalidateFilter();
}

void AlarmOverviewFilter::setText(const QString &value)
{
    change(m_text, value);
}
void AlarmOverviewFilter::setEnabledOnly(bool on)
{
    change(m_enabledOnly, on);
}
void AlarmOverviewFilter::setKind(int value)
{
    change(m_kind, value);
}
void AlarmOverviewFilter::setArea(const QString &value)
{
    change(m_area, value);
}
void AlarmOverviewFilter::setProblemsOnly(bool on)
{
    change(m_problemsOnly, on);
}

bool AlarmOverviewFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    const auto cell = [&](int column, int role = Qt::DisplayRole) {
        return source->index(sourceRow, column, sourceParent).data(role);
    };
    if (m_enabledOnly &&
        cell(AlarmOverviewModel::EnabledColumn, Qt::CheckStateRole).toInt() != Qt::Checked)
        return false;
    if (m_kind != 0 &&
        cell(AlarmOverviewModel::AlarmColumn, AlarmOverviewModel::KindRole).toInt() != m_kind)
        return false;
    if (m_problemsOnly && cell(AlarmOverviewModel::ProblemColumn).toString().isEmpty())
        return false;
    if (!m_area.isEmpty() &&
        !cell(AlarmOverviewModel::AreaColumn).toString().contains(m_area, Qt::CaseInsensitive))
        return false;
    if (m_text.isEmpty())
        return true;
    for (int column : {AlarmOverviewModel::VariableColumn, AlarmOverviewModel::NameColumn,
                       AlarmOverviewModel::AreaColumn, AlarmOverviewModel::DescriptionColumn})
        if (cell(column).toString().contains(m_text, Qt::CaseInsensitive))
            return true;
    return false;
}

bool AlarmOverviewFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    // Numbers before the empty cells of alarms without that value.
    const auto isNumber = [](const QVariant &value) {
        const int type = value.userType();
        return type == QMetaType::Double || type == QMetaType::Bool || type == QMetaType::Int;
    };
    const bool aNumber = isNumber(a);
    const bool bNumber = isNumber(b);
    if (aNumber && bNumber)
        return a.toDouble() < b.toDouble();
    if (aNumber != bNumber)
        return aNumber;
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive) < 0;
}

} // namespace app
} // namespace host
} // namespace orv
