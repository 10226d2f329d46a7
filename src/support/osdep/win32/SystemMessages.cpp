// The system's own texts for error numbers, on the Win32 calls.

#include "support/osdep/Platform.h"

#include <windows.h>

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

char *systemMessage(std::uint32_t error)
{
    char *text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM,
        nullptr, error, 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
    if (length == 0) {
        LocalFree(text);
        return nullptr;
    }
    return text;
}

void freeSystemMessage(char *text)
{
    LocalFree(text);
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv
