// Locale-aware, case-insensitive comparison and multibyte character lengths on
// POSIX systems.

#include "support/osdep/Platform.h"
#include "support/osdep/posix/UserLocale.h"

#include <clocale>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>
#include <wctype.h>

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

namespace {
// Widens and case-folds in the user's locale; a byte that starts no valid
// character stands for itself.
std::wstring folded(const char *text, std::size_t length, locale_t locale)
{
    std::wstring wide;
    wide.reserve(length);
    const locale_t previous = uselocale(locale);
    std::mbstate_t state{};
    while (length > 0) {
        wchar_t character = 0;
        std::size_t used = std::mbrtowc(&character, text, length, &state);
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) {
            character = static_cast<unsigned char>(*text);
            used = 1;
            state = std::mbstate_t{};
        } else if (used == 0) {
            used = 1; // an embedded NUL
        }
        wide.push_back(towlower_l(static_cast<wint_t>(character), locale));
        text += used;
        length -= used;
    }
    uselocale(previous);
    return wide;
}

// wcscoll stops at a NUL, so texts with embedded NULs are collated piece by piece.
int collate(const std::wstring &a, const std::wstring &b, locale_t locale)
{
    std::size_t ai = 0;
    std::size_t bi = 0;
    while (true) {
        const int order = wcscoll_l(a.c_str() + ai, b.c_str() + bi, locale);
        if (order != 0)
            return order;
        ai += std::wcslen(a.c_str() + ai) + 1;
        bi += std::wcslen(b.c_str() + bi) + 1;
        const bool aDone = ai > a.size();
        const bool bDone = bi > b.size();
        if (aDone || bDone)
            return aDone == bDone ? 0 : (aDone ? -1 : 1);
    }
}
} // namespace

int compareStringIgnoreCase(const char *a, int aLength, const char *b, int bLength)
{
    if (aLength < 0 || bLength < 0 || (!a && aLength) || (!b && bLength)) {
        setLastError(errorInvalidParameter);
        return 0;
    }
    const locale_t locale = userLocale();
    const int order = collate(folded(a, static_cast<std::size_t>(aLength), locale),
                              folded(b, static_cast<std::size_t>(bLength), locale), locale);
    return order < 0 ? compareLess : order > 0 ? compareGreater : compareEqual;
}

void setCTypeToUserDefault()
{
    std::setlocale(LC_CTYPE, "");
}

std::size_t characterLength(const char *text, std::size_t available)
{
    std::mbstate_t state{};
    const std::size_t length = std::mbrlen(text, available, &state);
    if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2))
        return 0;
    return length;
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv
