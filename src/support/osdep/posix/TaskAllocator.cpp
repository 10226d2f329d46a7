// The task allocator on POSIX systems: the C library's heap, with the test
// hooks that make allocations fail and count the blocks still held.

#include "support/osdep/Platform.h"
#include "support/osdep/posix/TaskAllocatorHooks.h"

#include <atomic>
#include <cstdlib>

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

namespace {
std::atomic<int> successesLeft{0};
std::atomic<int> failuresLeft{0};
std::atomic<long> live{0};

bool takeOne(std::atomic<int> &counter)
{
    int left = counter.load();
    while (left > 0)
        if (counter.compare_exchange_weak(left, left - 1))
            return true;
    return false;
}

bool failThisOne()
{
    if (failuresLeft.load() == 0 || takeOne(successesLeft))
        return false;
    return takeOne(failuresLeft);
}
} // namespace

void *taskAlloc(std::size_t size)
{
    if (failThisOne())
        return nullptr;
    // Like CoTaskMemAlloc, a request of 0 bytes still yields a block.
    void *block = std::malloc(size ? size : 1);
    if (block)
        ++live;
    return block;
}

void *taskRealloc(void *block, std::size_t size)
{
    if (!block)
        return taskAlloc(size);
    if (size == 0) {
        taskFree(block);
        return nullptr;
    }
    if (failThisOne())
        return nullptr;
    return std::realloc(block, size);
}

void taskFree(void *block)
{
    if (!block)
        return;
    --live;
    std::free(block);
}

void failNextAllocations(int count, int skip)
{
    successesLeft = count > 0 ? skip : 0;
    failuresLeft = count;
}

long liveAllocations()
{
    return live.load();
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv
