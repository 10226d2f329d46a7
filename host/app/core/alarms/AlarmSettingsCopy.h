#pragma once

#include "host/app/core/project/Project.h"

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
};

AlarmPaste pasteAlarmSettings(const Variable &source, const Project &project,
                              const QList<int> &targets);

} // namespace app
} // namespace host
} // namespace orv
