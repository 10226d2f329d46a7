#pragma once

#include "support/WideChar.h"

namespace orv {
namespace tesk {
namespace osdep {

// Converts the 8-bit range [begin, end) of the named code page (see
// GetCodePageID) to UTF-16. Hands back a new[] buffer in first, which the
// caller frees with delete[], and the end of the text in last; a zero unit
// follows it. A NUL byte inside the range converts like any other.
// Raises exception::InvalidLocale for an unknown name (even for empty text) and
// WinError when the system refuses the conversion.
void AnsiToWide(const char *begin, const char *end, const char *codePageName, WChar *&first,
                WChar *&last);

} // namespace osdep
} // namespace tesk
} // namespace orv
