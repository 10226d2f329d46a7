#include "support/exception/Exception.h"

namespace orv {
namespace tesk {
namespace exception {

const char *Exception::what() const noexcept
{
    return "unspecified exception";
}

std::int32_t Exception::errorCode() const
{
    return -1;
}

} // namespace exception
} // namespace tesk
} // namespace orv
