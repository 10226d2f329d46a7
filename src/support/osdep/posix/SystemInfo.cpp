// Version query and last error on POSIX systems.

#include "support/osdep/Platform.h"

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

namespace {
thread_local std::uint32_t threadLastError = 0;
}

bool osVersion(std::uint32_t &major, std::uint32_t &minor)
{
    // Not Windows at all: no version, so the whole-text comparison is used.
    major = minor = 0;
    return true;
}

std::uint32_t lastError()
{
    return threadLastError;
}

void setLastError(std::uint32_t error)
{
    threadLastError = error;
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv
