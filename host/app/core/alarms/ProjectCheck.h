#pragma once

#include "host/app/core/project/Project.h"

#include <QStringList>

namespace orv {
namespace host {
namespace app {

// What the alarms page would not show as it is stored, for each variable
// that includes the Alarming settings, each as `variable "X": what`: a key
// of the wrong type (the page ignores it), an alarm with some but not all
// of its common keys (the page shows it off, with its defaults), a priority
// or limit the page changes when it reads it, and enabled levels out of
// order (the page's warning).
QStringList checkProject(const Project &project);

// The page's level-order warning, in the page's translation.
QString levelOrderWarning();

} // namespace app
} // namespace host
} // namespace orv
