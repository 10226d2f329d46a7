#pragma once

#include "host/app/core/alarms/AlarmPaste.h"
#include "host/app/core/project/AlarmProfile.h"
#include "host/app/core/project/Project.h"

#include <QList>
#include <QString>

#include <optional>
#include <string_view>

namespace orv {
namespace host {
namespace app {

// The table's name in a project file: "Analog", "Boolean", "BitArray", "Default".
const char *alarmTableName(AlarmTable table);
std::optional<AlarmTable> alarmTableNamed(std::string_view name);

// The variable's alarm settings, as a copy takes them, under the name.
AlarmProfile profileOf(const Variable &variable, const QString &name);
// The profile as a variable of a data type with its table, named as the
// profile: what a paste, a comparison and a merge take.
Variable profileVariable(const AlarmProfile &profile);
// The profile from such a variable.
AlarmProfile profileFrom(const Variable &variable);

// The row of the profile of that name, -1 when there is none.
int profileRow(const QList<AlarmProfile> &profiles, const QString &name);
// Where a profile of that name goes among profiles kept by name.
int profileInsertRow(const QList<AlarmProfile> &profiles, const QString &name);

// The project rows of the variables whose whole name the wildcard matches:
// "*" stands for any characters, "?" for one, every other character for
// itself; letters match in their case.
QList<int> variablesMatching(const Project &project, const QString &wildcard);

// Applies the profile to the targets (project rows) as a paste of its
// settings does: only targets of its alarm table take it.
AlarmPaste applyAlarmProfile(const AlarmProfile &profile, const Project &project,
                             const QList<int> &targets,
                             const ProjectJson::Progress &progress = ProjectJson::Progress());

} // namespace app
} // namespace host
} // namespace orv
