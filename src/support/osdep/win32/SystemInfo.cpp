// Version query and last error on the Win32 calls.

#include "support/osdep/Platform.h"

#include <windows.h>

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

bool osVersion(std::uint32_t &major, std::uint32_t &minor)
{
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info; // 148
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    if (!GetVersionExA(&info))
        return false;
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    major = info.dwMajorVersion;
    minor = info.dwMinorVersion;
    return true;
}

std::uint32_t lastError()
{
    return GetLastError();
}

void setLastError(std::uint32_t error)
{
    SetLastError(error);
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv
