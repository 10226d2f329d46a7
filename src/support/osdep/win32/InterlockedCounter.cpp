/*
 * Changes the shared count atomically; each operation returns the value after its own change.
 */
#include "support/InterlockedCounter.h"

#include <windows.h>

namespace orv {
namespace tesk {

std::int32_t InterlockedCounter::increment()
{
    return InterlockedIncrement(&value);
}

std::int32_t InterlockedCounter::decrement()
{
    return InterlockedDecrement(&value);
}

} // namespace tesk
} // namespace orv
