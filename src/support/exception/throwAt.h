#pragma once

#include <cstdint>

namespace orv {
namespace tesk {
namespace exception {

// Throws a copy of e that carries the raising source location. E is the
// exception's real class at every call site.
template <class E>
[[noreturn]] void throwAt(const E &e, const char *file, std::int32_t line)
{
    E copy(e);
    copy.file = file;
    copy.line = line;
    throw copy;
}

} // namespace exception
} // namespace tesk
} // namespace orv
