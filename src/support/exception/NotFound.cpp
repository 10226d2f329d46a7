#include "support/exception/NotFound.h"

namespace orv {
namespace tesk {
namespace exception {

const char *NotFound::what() const noexcept
{
    return "Not found";
}

} // namespace exception
} // namespace tesk
} // namespace orv
