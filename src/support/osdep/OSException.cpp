/*
 * Gives a system failure its defaults, a general text and code 42; WinError overrides the code and
 * replaces the text when the system has one.
 */
#include "support/osdep/OSException.h"

namespace orv {
namespace tesk {
namespace osdep {

OSException::OSException() : message("Unknown error")
{
}

const char *OSException::what() const noexcept
{
    return message.c_str();
}

std::int32_t OSException::errorCode() const
{
    return 42;
}

std::uint32_t OSException::osErrorCode() const
{
    return osError;
}

} // namespace osdep
} // namespace tesk
} // namespace orv
