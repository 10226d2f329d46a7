#pragma once

// A project whose variables all differ, as a plant's do: their names, data
// types, which alarms they have (some off, some missing a key, a few
// variables none at all), limits, priorities and texts, about 3 % of the
// texts outside ASCII. The same project every time.

#include "host/app/Project.h"

namespace bench {

orv::host::app::Project variedProject(int variables);

} // namespace bench
