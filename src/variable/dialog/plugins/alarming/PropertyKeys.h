#pragma once

#include "support/DLLString.h"

#include <vector>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The property keys of the alarms under one key prefix: the prefix followed
// by each suffix of AlarmKeys.h. Every page's alarms ask for the same few
// dozen keys; each set is made at the first call for its prefix in the
// program's life, then shared, never changed, by every alarm on any thread.
class PropertyKeys {
public:
    // The set for prefix. Throws std::bad_alloc, and keeps nothing, when
    // there is not enough memory to make it.
    static const PropertyKeys &of(const tesk::DLLString &prefix);

    // The prefix followed by suffix, one of the suffixes of AlarmKeys.h.
    const tesk::DLLString &key(const char *suffix) const;

    PropertyKeys(const PropertyKeys &) = delete;
    PropertyKeys &operator=(const PropertyKeys &) = delete;

private:
    explicit PropertyKeys(const tesk::DLLString &prefix);

    std::vector<tesk::DLLString> m_keys; // in the order of the suffixes
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
