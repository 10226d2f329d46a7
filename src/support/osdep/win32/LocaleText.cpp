// Locale-aware, case-insensitive comparison and multibyte character lengths on
// the Win32 calls and the C runtime.

#include "support/osdep/Platform.h"

#include <clocale>
#include <mbstring.h>
#include <windows.h>

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

int compareStringIgnoreCase(const char *a, int aLength, const char *b, int bLength)
{
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a, aLength, b, bLength);
}

void setCTypeToUserDefault()
{
    std::setlocale(LC_CTYPE, "");
}

std::size_t characterLength(const char *text, std::size_t available)
{
    if (available == 0)
        return 0;
    return _mbsnbcnt(reinterpret_cast<const unsigned char *>(text), 1);
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv
