#pragma once

#include "host/reference/SharedText.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {

// The property keys and string values of the variables read together, each
// text held once. Variables of one kind list the same keys in the same order
// and often the same value for a key: the key that followed a key last time,
// and the value a key held last time, are tried first, so that most texts
// are found with one comparison instead of a hash lookup. What is handed out
// is the same either way: the one shared text of that content.
class PropertyTexts {
public:
    // Before the first key of a variable.
    void startVariable() { m_previous = 0; }
    // The key that follows the one asked for before in this variable.
    const SharedText &key(std::string_view text);
    // A string value of the key asked for last.
    const SharedText &value(std::string_view text);

private:
    struct Key {
        SharedText text;
        SharedText lastValue;
        std::size_t next = 0; // the key that came after this one last time; 0: none yet
    };

    // m_keys[0] stands before the first key of a variable.
    std::vector<Key> m_keys = std::vector<Key>(1);
    std::unordered_map<std::string_view, std::size_t> m_keyIndex;
    std::size_t m_previous = 0;
    SharedTexts m_values;
};

} // namespace ProjectJson
} // namespace app
} // namespace host
} // namespace orv
