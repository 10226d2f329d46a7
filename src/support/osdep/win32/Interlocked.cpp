// Interlocked operations on the Win32 calls.

#include "support/osdep/Platform.h"

#include <windows.h>

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

// LONG is the 32-bit type the calls take; the counter is a std::int32_t.
static_assert(sizeof(LONG) == sizeof(std::int32_t), "LONG is 32 bits on Windows");

std::int32_t interlockedIncrement(std::int32_t &value)
{
    return InterlockedIncrement(reinterpret_cast<volatile LONG *>(&value));
}

std::int32_t interlockedDecrement(std::int32_t &value)
{
    return InterlockedDecrement(reinterpret_cast<volatile LONG *>(&value));
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv
