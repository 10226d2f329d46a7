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

// A default-made E that carries the raising source location.
template <class E>
E madeAt(const char *file, std::int32_t line) noexcept
{
    E made;
    made.file = file;
    made.line = line;
    return made;
}

// Throws a default-made E that carries the raising source location. It is made
// in the place of the thrown object: a temporary in the raising frame would
// leave the unwinder a destructor to run there, and so a second unwinding on
// every throw, where the host throws for each key it does not hold.
template <class E>
[[noreturn]] void throwNewAt(const char *file, std::int32_t line)
{
    throw madeAt<E>(file, line);
}

} // namespace exception
} // namespace tesk
} // namespace orv
