#pragma once

#include "host/app/core/project/Project.h"
#include "host/app/core/project/ProjectJson.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace orv {
namespace host {
namespace app {

// Pasting one variable's alarm settings onto others: every "Alarming:"
// property and the Alarming category of each target become the source's.
// Only targets whose data type gets the source's alarm table take them.
struct AlarmPaste {
    QList<QPair<int, Variable>> changes; // project row, the variable after the paste
    QStringList skipped;                 // names of the targets of another table
    bool cancelled = false;
};

// progress, when given, hears of the share of targets done and stops the
// paste when it answers false (cancelled is then set, the rest left out).
AlarmPaste pasteAlarmSettings(const Variable &source, const Project &project,
                              const QList<int> &targets,
                              const ProjectJson::Progress &progress = ProjectJson::Progress());

} // namespace app
} // namespace host
} // namespace orv
