#pragma once

// Projects of many variables, written to a file for the scale benchmarks, in
// two shapes: every variable different (as a plant's are), and the built-in
// sample's variables again and again, renamed (which the reader's shared
// texts and the alarm reader's kept reads hit on nearly every variable).

#include "host/app/core/project/Project.h"

#include <QString>

namespace bench {

enum class Shape { Varied, Repeated };

// "varied" or "repeated", for the benchmarks' names.
const char *shapeName(Shape shape);

orv::host::app::Project scaleProject(int variables, Shape shape);

// The file of a project of that many variables in folder, written once.
QString scaleProjectFile(const QString &folder, int variables, Shape shape);

// The file of a project of one variable with that many properties, their
// keys in order or in reverse order (as no file this program writes has
// them), written once. The values differ: no text is shared.
QString manyKeysFile(const QString &folder, int properties, bool sorted);

} // namespace bench
