/*
 * Supplies the fixed text and error code for a rejected code page name.
 */
#include "support/exception/InvalidLocale.h"

namespace orv {
namespace tesk {
namespace exception {

const char *InvalidLocale::what() const noexcept
{
    return "Invalid locale";
}

std::int32_t InvalidLocale::errorCode() const
{
    // The top bit is set, so the signed code is negative.
    return static_cast<std::int32_t>(0x8ABC7024u);
}

} // namespace exception
} // namespace tesk
} // namespace orv
