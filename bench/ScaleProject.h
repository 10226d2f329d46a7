#pragma once

// Projects of many sample-like variables, written to a file for the scale
// benchmarks: the built-in sample's variables again and again, renamed.

#include "host/app/core/project/Project.h"

#include <QString>

namespace bench {

orv::host::app::Project scaleProject(int variables);

// The file of a project of that many variables in folder, written once.
QString scaleProjectFile(const QString &folder, int variables);

} // namespace bench
