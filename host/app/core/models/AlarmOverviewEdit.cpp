#include "host/app/core/models/AlarmOverviewEdit.h"

#include "host/app/core/alarms/HostContextInUse.h"

#include "host/app/core/models/AlarmOverviewModel.h"
#include "host/app/core/models/AlarmPageTable.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/TableModelBase.h"

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog::plugins;

// The columns whose value means something for one kind of alarm only.
bool isKindColumn(int column)
{
    return column == AlarmOverviewModel::ValueColumn || column == AlarmOverviewModel::DetailColumn;
}

bool applies(const AlarmPageTable &table, const QModelIndex &cell, const AlarmCellValue &value)
{
    if (!table.isWritable(cell, value.role))
        return false;
    Alarm *alarm = table.table()->alarms()[cell.row()];
    if (isKindColumn(value.column) && alarm->kind() != value.kind)
        return false;
    // The page offers each alarm its own acknowledgement types only.
    return value.column != AlarmOverviewModel::AckTypeColumn ||
           alarm->ackTypes().contains(value.value.toString());
}
} // namespace

AlarmOverviewEdit editOverviewAlarms(const Project &project, const QList<AlarmTarget> &targets,
                                     const AlarmCellValue &value,
                                     const ProjectJson::Progress &progress)
{
    AlarmOverviewEdit edit;
    AlarmPageTable table(project.catalog);
    for (int first = 0, loads = 0; first < targets.size(); ++loads) {
        if (progress && loads % 256 == 0 && !progress(double(first) / targets.size())) {
            edit.cancelled = true;
            edit.changes.clear();
            return edit;
        }
        // The targets of one variable are next to each other: one load and
        // one store for all of them.
        const int row = targets.at(first).variable;
        int end = first;
        while (end < targets.size() && targets.at(end).variable == row)
            ++end;
        const Variable &before = project.variables.at(row);
        // The alarms ask the host for their choices as the value is given.
        const HostContextInUse inUse(table.context());
        TableModelBase &model = table.load(before);
        bool written = false;
        for (int target = first; target < end; ++target) {
            const int alarm = targets.at(target).alarm;
            const QModelIndex cell = table.cell(alarm, value.column);
            if (applies(table, cell, value) && model.setData(cell, value.value, value.role)) {
                written = true;
                continue;
            }
            // By the words of the overview's Alarm column, which are the page's.
            edit.refused.append(
                cell.isValid() || (alarm >= 0 && alarm < model.alarmCount())
                    ? QStringLiteral("%1: %2").arg(before.name, model.alarms()[alarm]->typeName())
                    : before.name);
        }
        first = end;
        if (!written)
            continue;
        Variable after = before;
        table.store(after);
        if (after != before)
            edit.changes.append({row, std::move(after)});
    }
    return edit;
}

} // namespace app
} // namespace host
} // namespace orv
