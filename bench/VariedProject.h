#pragma once

// Large projects in which every variable differs from the others: names
// (some not ASCII), data types, which alarms are set and how, limits, texts;
// and the same project with a few changes, as two branches of a team make
// them. Caches of repeated texts and reads cannot flatter a benchmark on
// these, as they can on the sample repeated (ScaleProject.h).

#include "host/app/Project.h"

#include <QString>

namespace bench {

orv::host::app::Project variedProject(int variables);

// One side's changes to a project: every step-th variable, from first on,
// gets a setting of its own (a priority, a limit, an enabled flag or an area
// in turn), one in ten of those is removed instead, and one new variable is
// added for every 10 * step.
orv::host::app::Project changedProject(const orv::host::app::Project &project, int first, int step);

// The project's file in folder under name, written once.
QString projectFile(const QString &folder, const QString &name,
                    const orv::host::app::Project &project);

} // namespace bench
