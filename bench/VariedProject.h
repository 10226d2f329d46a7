#pragma once

// Large projects whose variables all differ: names (some not ASCII), data
// types within each alarm table, which alarms are on, limits, priorities
// and texts, so that no cache of repeated reads or texts flatters a
// benchmark.

#include "host/app/core/project/Project.h"

#include <QString>

namespace bench {

orv::host::app::Project variedProject(int variables);

// The file of that project in folder, written once.
QString variedProjectFile(const QString &folder, int variables);

} // namespace bench
