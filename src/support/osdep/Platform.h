#pragma once

// The support library's only door to the operating system: one implementation
// on the Win32 calls (win32/), one of our own for POSIX systems (posix/), each
// topic below in a unit of the same name in both folders.
// Internal to the support library and its tests.

#include "support/WideChar.h"

#include <cstddef>
#include <cstdint>

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

// TaskAllocator: CoTaskMemAlloc and friends.
void *taskAlloc(std::size_t size);
void *taskRealloc(void *block, std::size_t size);
void taskFree(void *block);

// Interlocked: InterlockedIncrement and InterlockedDecrement on a 32-bit value
// aligned to 4 bytes; both return the new value.
std::int32_t interlockedIncrement(std::int32_t &value);
std::int32_t interlockedDecrement(std::int32_t &value);

// SystemInfo: the operating-system version; false when the query fails.
bool osVersion(std::uint32_t &major, std::uint32_t &minor);

// SystemInfo: the calling thread's last system error number.
std::uint32_t lastError();
void setLastError(std::uint32_t error);

// SystemMessages: the system's text for an error number, as the system words
// it (ending in ".\r\n"), in a buffer to release with freeSystemMessage; null
// when the system has no text for it.
char *systemMessage(std::uint32_t error);
void freeSystemMessage(char *text);

// MultiByteToWide: multibyte text of the given code page to UTF-16, with an
// explicit input length; with a null output it only counts. Unmappable bytes
// become the default character. Returns the number of units, or 0 with the last error set.
int multiByteToWide(std::uint32_t codePage, const char *text, int length, WChar *out,
                    int outLength);

// LocaleText: case-insensitive comparison in the user's default locale, with explicit
// lengths. Returns compareLess, compareEqual, compareGreater, or 0 on failure.
enum { compareLess = 1, compareEqual = 2, compareGreater = 3 };
int compareStringIgnoreCase(const char *a, int aLength, const char *b, int bLength);

// setlocale(LC_CTYPE, "") for the whole process.
void setCTypeToUserDefault();
// Byte length of the multibyte character at text (at most available bytes
// looked at); 0 for a NUL or a byte that starts no valid character.
std::size_t characterLength(const char *text, std::size_t available);

} // namespace platform

// Win32 error numbers the library names.
constexpr std::uint32_t errorInvalidParameter = 87;
constexpr std::uint32_t errorInsufficientBuffer = 122;

} // namespace osdep
} // namespace tesk
} // namespace orv
