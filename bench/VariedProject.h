#pragma once

// A project whose variables all differ, as a plant's do: their names, data
// types, which alarms they have (some off, some missing a key, a few
// variables none at all), limits, priorities and texts, about 3 % of the
// texts outside ASCII. The same project every time.

#include "host/app/core/project/Project.h"

#include <QString>

namespace bench {

orv::host::app::Project variedProject(int variables);

// The file of that project in folder, written once.
QString variedProjectFile(const QString &folder, int variables);

} // namespace bench
