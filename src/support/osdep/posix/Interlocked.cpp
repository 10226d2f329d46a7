// Interlocked operations on POSIX systems, on the compiler's atomic built-ins
// (the counter is a plain 32-bit value on every platform).

#include "support/osdep/Platform.h"

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

std::int32_t interlockedIncrement(std::int32_t &value)
{
    return __atomic_add_fetch(&value, 1, __ATOMIC_SEQ_CST);
}

std::int32_t interlockedDecrement(std::int32_t &value)
{
    return __atomic_sub_fetch(&value, 1, __ATOMIC_SEQ_CST);
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv
