#pragma once

// Projects of many sample-like variables, written to a file for the scale
// benchmarks: the built-in sample's variables again and again, renamed.

#include "host/app/Project.h"

#include <QString>

namespace bench {

orv::host::app::Project scaleProject(int variables);

// The file of a project of that many variables in folder, written once.
QString scaleProjectFile(const QString &folder, int variables);

// The file of a project of one variable with that many properties, their
// keys in order or in reverse order (as no file this program writes has
// them), written once. The values differ: no text is shared.
QString manyKeysFile(const QString &folder, int properties, bool sorted);

} // namespace bench
