/*
 * Finds the alarm behind a table index through the index's own model, so an invalid index, or one
 * from a proxy model, gives null.
 */
#include "RowAlarm.h"

#include "TableModelBase.h"

#include <QModelIndex>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

Alarm *rowAlarm(const QModelIndex &index)
{
    const auto *model = qobject_cast<const TableModelBase *>(index.model());
    if (!model || !model->alarms() || index.row() < 0 || index.row() >= model->alarmCount())
        return nullptr;
    return model->alarms()[index.row()];
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
