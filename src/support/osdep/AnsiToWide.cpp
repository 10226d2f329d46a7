/*
 * Converts in two passes: the first platform call counts the UTF-16 units, the second fills a
 * buffer of that size plus a closing zero. The out parameters are set only after success, so a
 * throw leaves them unchanged.
 */
#include "support/osdep/AnsiToWide.h"

#include "support/exception/throwAt.h"
#include "support/osdep/Platform.h"
#include "support/osdep/WinError.h"
#include "support/osdep/_GetCodePageID.h"

#include <climits>
#include <cstdint>
#include <memory>

namespace orv {
namespace tesk {
namespace osdep {

void AnsiToWide(const char *begin, const char *end, const char *codePageName, WChar *&first,
                WChar *&last)
{
    const std::uint32_t codePage = GetCodePageID(codePageName);
    // The platform call treats length 0 as an error, so empty text gets its lone zero unit here.
    if (begin == end) {
        first = last = new WChar[1];
        *first = 0;
        return;
    }
    const std::ptrdiff_t bytes = end - begin;
    if (bytes < 0 || bytes > INT_MAX) {
        // The system call takes an int length; refuse as it would.
        platform::setLastError(errorInvalidParameter);
        exception::throwAt(WinError(), __FILE__, __LINE__);
    }
    const int length = static_cast<int>(bytes);
    const int units = platform::multiByteToWide(codePage, begin, length, nullptr, 0);
    if (units == 0)
        exception::throwAt(WinError(), __FILE__, __LINE__);
    // Owned until release(), so a throw from the second pass frees it. Three ASCII bytes need 3
    // units and get room for 4.
    std::unique_ptr<WChar[]> buffer(new WChar[static_cast<std::size_t>(units) + 1]);
    if (platform::multiByteToWide(codePage, begin, length, buffer.get(), units) == 0)
        exception::throwAt(WinError(), __FILE__, __LINE__);
    buffer[static_cast<std::size_t>(units)] = 0;
    first = buffer.release();
    last = first + units;
}

} // namespace osdep
} // namespace tesk
} // namespace orv
