#pragma once

// The changes the compare and merge benchmarks make to a large project: every
// step-th variable from first changed (a priority, a limit, an enabled flag or
// an area), every tenth of those removed, and new variables put in between.

#include "host/app/core/project/Project.h"

#include <QString>

namespace bench {

orv::host::app::Project changedProject(const orv::host::app::Project &project, int first, int step);

// The project's file in folder under name, written once.
QString projectFile(const QString &folder, const QString &name,
                    const orv::host::app::Project &project);

} // namespace bench
