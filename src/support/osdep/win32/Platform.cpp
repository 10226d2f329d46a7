// The platform layer on the Win32 calls.

#include "support/osdep/Platform.h"

#include <clocale>
#include <mbstring.h>
#include <objbase.h>
#include <windows.h>

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

void *taskAlloc(std::size_t size)
{
    return CoTaskMemAlloc(size);
}

// A null block makes this a plain allocation, and size 0 with a block frees it and returns null.
// When growing fails the result is null too, but the old block is still valid and still the
// caller's to free.
void *taskRealloc(void *block, std::size_t size)
{
    return CoTaskMemRealloc(block, size);
}

void taskFree(void *block)
{
    CoTaskMemFree(block);
}

bool osVersion(std::uint32_t &major, std::uint32_t &minor)
{
    OSVERSIONINFOA info{};
    // Must be set before the call, which rejects a structure whose size it does not know.
    info.dwOSVersionInfoSize = sizeof info; // 148
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    if (!GetVersionExA(&info))
        return false;
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    major = info.dwMajorVersion;
    minor = info.dwMinorVersion;
    return true;
}

std::uint32_t lastError()
{
    return GetLastError();
}

void setLastError(std::uint32_t error)
{
    SetLastError(error);
}

char *systemMessage(std::uint32_t error)
{
    char *text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the buffer
    // argument, hence the cast of &text. IGNORE_INSERTS leaves placeholders such as %1 as they
    // are, since no arguments are passed for them.
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM,
        nullptr, error, 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
    if (length == 0) {
        LocalFree(text);
        return nullptr;
    }
    return text;
}

// Takes the texts of systemMessage, which come from LocalAlloc and so must not go to taskFree.
// Null is allowed.
void freeSystemMessage(char *text)
{
    LocalFree(text);
}

int multiByteToWide(std::uint32_t codePage, const char *text, int length, WChar *out,
                    int outLength)
{
    return MultiByteToWideChar(codePage, 0, text, length, out, outLength);
}

int compareStringIgnoreCase(const char *a, int aLength, const char *b, int bLength)
{
    // The result is 1, 2 or 3 for less, equal or greater, and 0 for failure; it is not a strcmp
    // result.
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
