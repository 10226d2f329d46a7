#pragma once

#include <cstdint>

namespace orv {
namespace tesk {
namespace osdep {

// Windows code page number of a code page name, compared exactly: "" is the
// system's ANSI code page (0), "US-ASCII" 20127, "cp932" 932. Any other name
// raises exception::InvalidLocale.
std::uint32_t GetCodePageID(const char *name);

} // namespace osdep
} // namespace tesk
} // namespace orv
