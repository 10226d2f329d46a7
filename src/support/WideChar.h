#pragma once

namespace orv {
namespace tesk {

// One UTF-16 unit of the host boundary's wide strings: wchar_t is 16 bits on
// Windows, but 32 bits on Linux, where char16_t is the 16-bit unit.
#ifdef _WIN32
using WChar = wchar_t;
#define ORV_WIDE(text) L##text
#else
using WChar = char16_t;
#define ORV_WIDE(text) u##text
#endif

static_assert(sizeof(WChar) == 2, "boundary wide strings are UTF-16");

} // namespace tesk
} // namespace orv
