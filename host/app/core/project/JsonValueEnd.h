#pragma once

#include <cstddef>

namespace orv {
namespace host {
namespace app {

// The end of the JSON value that starts at data[start]: after the bracket or
// quote that closes it, or at the first delimiter after a scalar; size when
// nothing closes it. Brackets are matched by depth only, whatever their kind,
// and a text's brackets do not count.
std::size_t jsonValueEnd(const char *data, std::size_t size, std::size_t start);

} // namespace app
} // namespace host
} // namespace orv
