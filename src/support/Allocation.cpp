/*
 * Puts the platform's task allocator behind functions that report exhaustion with a BadAllocation
 * exception instead of a null pointer.
 */
#include "support/Allocation.h"

#include "support/osdep/Platform.h"

namespace orv {
namespace tesk {

const char *BadAllocation::what() const noexcept
{
    return "bad allocation";
}

void *dllAlloc(std::size_t size)
{
    void *block = osdep::platform::taskAlloc(size);
    if (!block)
        throw BadAllocation();
    return block;
}

void *dllRealloc(void *block, std::size_t size)
{
    void *moved = osdep::platform::taskRealloc(block, size);
    // For size 0 a null result is handed back rather than thrown.
    if (!moved && size != 0)
        throw BadAllocation();
    return moved;
}

void dllFree(void *block) noexcept
{
    if (block)
        osdep::platform::taskFree(block);
}

} // namespace tesk
} // namespace orv
