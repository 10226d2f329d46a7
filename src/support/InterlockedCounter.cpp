/*
 * Passes each change to the platform's interlocked call and returns that call's own result, so
 * when several threads release together just one of them sees 0.
 */
#include "support/InterlockedCounter.h"

#include "support/osdep/Platform.h"

namespace orv {
namespace tesk {

std::int32_t InterlockedCounter::increment()
{
    return osdep::platform::interlockedIncrement(m_value);
}

std::int32_t InterlockedCounter::decrement()
{
    return osdep::platform::interlockedDecrement(m_value);
}

} // namespace tesk
} // namespace orv
