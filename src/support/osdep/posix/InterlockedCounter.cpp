/*
 * Changes the counter by one and returns the value after the change.
 */
#include "support/InterlockedCounter.h"

namespace orv {
namespace tesk {

std::int32_t InterlockedCounter::increment()
{
    return ++value;
}

std::int32_t InterlockedCounter::decrement()
{
    return --value;
}

} // namespace tesk
} // namespace orv
