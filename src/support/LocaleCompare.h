#pragma once

namespace orv {
namespace tesk {

// Case-insensitive comparison of two 8-bit ranges by the user's default
// locale: -1, 0 or 1. A comparison the system cannot make counts as equal.
int localeCompare(const char *aBegin, const char *aEnd, const char *bBegin, const char *bEnd);

// Whether the system is Windows 2000 (version 5.0); asked once, then cached.
bool isWindows2000();

namespace detail {
// The two forms localeCompare chooses between, reachable for tests.
int compareWhole(const char *aBegin, const char *aEnd, const char *bBegin, const char *bEnd);
// Character by character; sets the process's LC_CTYPE to the user's default.
int compareByCharacter(const char *aBegin, const char *aEnd, const char *bBegin, const char *bEnd);
} // namespace detail

} // namespace tesk
} // namespace orv
