#include "support/osdep/WinError.h"

#include "support/osdep/Platform.h"

#include <cstring>
#include <memory>

namespace orv {
namespace tesk {
namespace osdep {

WinError::WinError()
{
    osError = platform::lastError();
    const std::unique_ptr<char, void (*)(char *)> text(platform::systemMessage(osError),
                                                       platform::freeSystemMessage);
    if (!text)
        return;
    // System texts end in ".\r\n": drop the character before the first carriage
    // return and everything from it on. A text that begins with one ends there.
    if (char *cr = std::strchr(text.get(), '\r'))
        *(cr == text.get() ? cr : cr - 1) = '\0';
    message = DLLString(text.get());
}

std::int32_t WinError::errorCode() const
{
    switch (osError) {
    case 0:
        return 0;
    case 2:
    case 3:
    case 15:
        return 7;
    case 4:
        return 11;
    case 5:
        return static_cast<std::int32_t>(0x80070005u);
    case 6:
    case 87:
        return 1;
    case 8:
    case 14:
        return 2;
    case 11:
        return 23;
    case 16:
    case 19:
    case 32:
    case 33:
        return 8;
    case 20:
        return 37;
    case 23:
        return -508;
    case 38:
        return 4;
    case 39:
        return 9;
    case 80:
        return -98;
    default:
        return 42;
    }
}

} // namespace osdep
} // namespace tesk
} // namespace orv
