#pragma once

#include "host/app/core/alarms/AlarmSetting.h"
#include "host/reference/RefPropertySet.h"

#include <QStringList>

namespace orv {
namespace host {
namespace app {

// An alarm setting an import brings into a variable's properties.
namespace ImportedAlarm {

// Writes every property of the alarm after the import, so that the page
// reads exactly it back; before is the alarm as the page showed it.
void write(RefPropertySet &properties, const AlarmSetting &before, const AlarmSetting &after);

// Adds "HI_HI: limit 90 -> 95" to out for every setting that differs.
void describeChanges(const AlarmSetting &before, const AlarmSetting &after, QStringList &out);

} // namespace ImportedAlarm

} // namespace app
} // namespace host
} // namespace orv
