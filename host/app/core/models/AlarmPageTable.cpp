#include "host/app/core/models/AlarmPageTable.h"

#include "host/app/core/alarms/AlarmTable.h"
#include "host/app/core/alarms/HostContextInUse.h"
#include "host/app/core/models/AlarmOverviewModel.h"
#include "host/app/core/project/VariablePropertiesView.h"
#include "variable/dialog/plugins/alarming/AnalogTableModel.h"

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog::plugins;

// The table's column of an overview column; -1 for one it does not edit.
int tableColumn(const TableModelBase &table, int overviewColumn)
{
    switch (overviewColumn) {
    case AlarmOverviewModel::EnabledColumn:
        return table.column(TableModelBase::commonEnabled);
    case AlarmOverviewModel::NameColumn:
        return table.column(TableModelBase::commonName);
    case AlarmOverviewModel::ValueColumn:
        // Limit or change, alarm on: the first of a table's own columns.
        return table.column(TableModelBase::commonPriority) > TableModelBase::firstExtraColumn
                   ? TableModelBase::firstExtraColumn
                   : -1;
    case AlarmOverviewModel::DetailColumn:
        // Deadband or time. A bit array's two masks share the overview's one
        // cell, which no single editor of the page edits.
        return qobject_cast<const AnalogTableModel *>(&table) ? AnalogTableModel::deadbandColumn
                                                              : -1;
    case AlarmOverviewModel::PriorityColumn:
        return table.column(TableModelBase::commonPriority);
    case AlarmOverviewModel::AckTypeColumn:
        return table.column(TableModelBase::commonAckType);
    case AlarmOverviewModel::AreaColumn:
        return table.column(TableModelBase::commonArea);
    case AlarmOverviewModel::DescriptionColumn:
        return table.column(TableModelBase::commonDescription);
    case AlarmOverviewModel::LogColumn:
        return table.column(TableModelBase::commonLog);
    default:
        return -1;
    }
}
} // namespace

AlarmPageTable::AlarmPageTable(const HostCatalog &catalog)
{
    catalog.applyTo(m_context.catalog());
}

AlarmPageTable::~AlarmPageTable() = default;

TableModelBase &AlarmPageTable::load(const Variable &variable)
{
    // A new table each time: an alarm reads only the keys it finds, over
    // the page's defaults.
    m_table = newTableModel(alarmTableOf(variable.dataType));
    const VariablePropertiesView properties(variable.properties,
                                            m_context.services().typeHandle(variable.dataType));
    const HostContextInUse inUse(m_context);
    m_table->load(properties);
    return *m_table;
}

void AlarmPageTable::store(Variable &variable)
{
    m_table->store(variable.properties);
}

QModelIndex AlarmPageTable::cell(int alarmRow, int overviewColumn) const
{
    if (!m_table || alarmRow < 0 || alarmRow >= m_table->alarmCount())
        return QModelIndex();
    const int column = tableColumn(*m_table, overviewColumn);
    return column < 0 ? QModelIndex() : m_table->index(alarmRow, column);
}

bool AlarmPageTable::isWritable(const QModelIndex &cell, int role) const
{
    if (!cell.isValid())
        return false;
    const Qt::ItemFlags flags = cell.flags();
    if (!flags.testFlag(Qt::ItemIsEnabled))
        return false;
    return role == Qt::CheckStateRole ? flags.testFlag(Qt::ItemIsUserCheckable)
                                      : flags.testFlag(Qt::ItemIsEditable);
}

} // namespace app
} // namespace host
} // namespace orv
