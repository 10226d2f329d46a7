#pragma once

#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/project/Project.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orv {
namespace host {
namespace app {

// What an exported alarm spreadsheet or workbook cannot hold so that its import
// reads it back: each fault one text, for the user.
namespace AlarmExportChecks {

// For each variable, whether another variable has the same name.
std::vector<bool> sharedNames(const Project &project);
// Why the variable's name cannot stand in the table, or nothing. Import finds
// a variable by its name, which must be the one variable of that name, and
// refuses a field with a NUL character.
QString nameFault(const Project &project, int row, const std::vector<bool> &shared);
// The numbers of the alarm that import would refuse.
void numberFaults(const Variable &variable, const AlarmSetting &alarm, QStringList &out);

} // namespace AlarmExportChecks

} // namespace app
} // namespace host
} // namespace orv
