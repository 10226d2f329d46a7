#pragma once

#include "support/DLLString.h"

#include <cstddef>
#include <deque>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The property keys of one alarm: its key prefix followed by a suffix, each
// built once and kept for the alarm's life. The prefix never changes, and
// building every key anew on each access was most of a load's and a store's
// work. A kept key never moves, so a reference to it holds as long as the
// keys do.
class PropertyKeys {
public:
    // The kept key of prefix followed by suffix, built on the first call for
    // suffix. One object serves one prefix.
    const tesk::DLLString &key(const tesk::DLLString &prefix, const char *suffix);

private:
    struct Key {
        Key(const tesk::DLLString &prefix, const char *suffix)
            : prefixLength(prefix.size()), text(prefix + suffix)
        {
        }
        std::size_t prefixLength;
        tesk::DLLString text;
    };
    std::deque<Key> m_keys;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
