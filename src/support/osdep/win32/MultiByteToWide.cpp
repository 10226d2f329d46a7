// Code-page conversion on the Win32 calls.

#include "support/osdep/Platform.h"

#include <windows.h>

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

int multiByteToWide(std::uint32_t codePage, const char *text, int length, WChar *out, int outLength)
{
    return MultiByteToWideChar(codePage, 0, text, length, out, outLength);
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv
