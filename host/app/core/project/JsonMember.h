#pragma once

#include <string>
#include <vector>

namespace orv {
namespace host {
namespace app {

// A member of a project file's object that this program does not know. It is
// kept as it was read, its value as the JSON text that stood in the file, and
// written back unchanged, so that a newer program's or a user's additions
// survive a save.
struct JsonMember {
    std::string key;  // unescaped, UTF-8
    std::string json; // the value's text, exactly as read

    bool operator==(const JsonMember &other) const
    {
        return key == other.key && json == other.json;
    }
    bool operator!=(const JsonMember &other) const { return !(*this == other); }
};

using JsonMembers = std::vector<JsonMember>;

} // namespace app
} // namespace host
} // namespace orv
