#pragma once

#include "AlarmKeys.h"
#include "support/DLLString.h"

#include <array>
#include <cstdint>
#include <deque>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The property keys of one alarm: its key prefix followed by a property's
// suffix, each built once and kept for the alarm's life. The prefix never
// changes, and building every key anew on each access was most of a load's
// and a store's work. A kept key never moves, so a reference to it holds as
// long as the keys do.
class PropertyKeys {
public:
    PropertyKeys() { m_slots.fill(-1); }

    // The kept key of prefix followed by property's suffix, built on the
    // first call for property. One object serves one prefix.
    const tesk::DLLString &key(const tesk::DLLString &prefix, AlarmProperty property);

private:
    struct Key {
        Key(const tesk::DLLString &prefix, AlarmProperty property)
            : text(prefix + suffixOf(property))
        {
        }
        tesk::DLLString text;
    };
    std::deque<Key> m_keys;
    // Where in m_keys each property's key is; -1 until it is built.
    std::array<std::int8_t, alarmPropertyCount> m_slots;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
