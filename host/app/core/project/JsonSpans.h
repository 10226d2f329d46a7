#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orv {
namespace host {
namespace app {

// Where the members of a JSON object stand in a text that is known to be
// valid JSON (a file the project reader accepted): for rewriting one value
// and keeping every other byte.
namespace JsonSpans {

struct Member {
    std::size_t lead = 0;     // after the "{" or the "," before it
    std::size_t key = 0;      // at the key's opening quote
    std::size_t value = 0;    // at the value's first character
    std::size_t valueEnd = 0; // after the value
    std::size_t end = 0;      // at the "," or "}" after it
    std::string name;         // the key, unescaped
};

struct Object {
    std::vector<Member> members;
    std::size_t close = 0; // after the last value, or after the "{" when empty
    std::size_t end = 0;   // after the "}"
};

// The object whose "{" stands at begin.
Object object(std::string_view text, std::size_t begin);
// The end of the value that starts at begin.
std::size_t valueEnd(std::string_view text, std::size_t begin);
std::size_t skipSpace(std::string_view text, std::size_t at);
// A JSON string's text, unescaped (UTF-8).
std::string unquoted(std::string_view token);

} // namespace JsonSpans

} // namespace app
} // namespace host
} // namespace orv
