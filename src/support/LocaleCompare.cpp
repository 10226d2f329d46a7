/*
 * Orders two 8-bit ranges without regard to case, through the platform's locale comparison.
 * localeCompare asks isWindows2000 and goes character by character on version 5.0, or hands over
 * both ranges whole on other versions; either way the system's result passes through
 * fromCompareResult. The version answer is kept in namespace-level variables shared by later
 * calls.
 */
#include "support/LocaleCompare.h"

#include "support/osdep/Platform.h"

#include <cstdint>

namespace orv {
namespace tesk {

namespace {
namespace platform = osdep::platform;

// The system answers 1, 2 or 3, and 0 for failure, so its result is no sign by itself: 1 becomes
// -1, 3 becomes 1.
int fromCompareResult(int result)
{
    switch (result) {
    case platform::compareLess:
        return -1;
    case platform::compareGreater:
        return 1;
    default: // equal, or a failed call
        return 0;
    }
}

int lengthBetween(const char *first, const char *last)
{
    return static_cast<int>(last - first);
}

// Cached without a lock: only the host's user-interface thread asks.
bool versionQueried = false;
std::uint32_t majorVersion = 0;
std::uint32_t minorVersion = 0;
} // namespace

bool isWindows2000()
{
    if (!versionQueried) {
        // Set before the query, so a failed query is not repeated: the version stays 0.0 and the
        // answer stays false.
        versionQueried = true;
        if (!platform::osVersion(majorVersion, minorVersion))
            majorVersion = minorVersion = 0;
    }
    return majorVersion == 5 && minorVersion == 0;
}

namespace detail {

int compareWhole(const char *aBegin, const char *aEnd, const char *bBegin, const char *bEnd)
{
    return fromCompareResult(platform::compareStringIgnoreCase(
        aBegin, lengthBetween(aBegin, aEnd), bBegin, lengthBetween(bBegin, bEnd)));
}

int compareByCharacter(const char *aBegin, const char *aEnd, const char *bBegin, const char *bEnd)
{
    // Must come before the first characterLength call, which measures characters by the process's
    // LC_CTYPE.
    platform::setCTypeToUserDefault();
    const char *a = aBegin;
    const char *b = bBegin;
    while (a < aEnd) {
        if (b >= bEnd)
            return 1;
        std::size_t na = platform::characterLength(a, static_cast<std::size_t>(aEnd - a));
        std::size_t nb = platform::characterLength(b, static_cast<std::size_t>(bEnd - b));
        // Length 0 means a NUL or an invalid byte; stepping over one byte keeps the loop moving.
        if (na == 0)
            na = 1;
        if (nb == 0)
            nb = 1;
        // A lead byte at the very end must not take the comparison past it.
        if (na > static_cast<std::size_t>(aEnd - a))
            na = static_cast<std::size_t>(aEnd - a);
        if (nb > static_cast<std::size_t>(bEnd - b))
            nb = static_cast<std::size_t>(bEnd - b);
        const int order = fromCompareResult(
            platform::compareStringIgnoreCase(a, static_cast<int>(na), b, static_cast<int>(nb)));
        if (order != 0)
            return order;
        a += na;
        b += nb;
    }
    // Here a is used up without a difference: "a" against "ab" gives -1, and equal texts give 0.
    return b < bEnd ? -1 : 0;
}

} // namespace detail

int localeCompare(const char *aBegin, const char *aEnd, const char *bBegin, const char *bEnd)
{
    return isWindows2000() ? detail::compareByCharacter(aBegin, aEnd, bBegin, bEnd)
                           : detail::compareWhole(aBegin, aEnd, bBegin, bEnd);
}

} // namespace tesk
} // namespace orv
