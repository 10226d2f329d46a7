// The task allocator on POSIX systems: the C library's heap, with the test
// hooks that make allocations fail and count the blocks still held.

#include "support/osdep/Platform.h"
#include "support/osdep/posix/TaskAllocatorHooks.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

namespace {
std::atomic<int> successesLeft{0};
std::atomic<int> failuresLeft{0};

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

// The blocks held are counted by each thread for itself and summed where the
// count is read: one counter that every thread changed on each allocation
// made the threads wait for each other's caches. A block may be freed on
// another thread than took it, so a thread's own count can be negative.
//
// Everything here is constant-initialised and trivially destructible, so that
// allocations made while static objects are built or destroyed are counted too.
struct ThreadCount {
    std::atomic<long> value{0}; // changed by its own thread only
    ThreadCount *previous = nullptr;
    ThreadCount *next = nullptr;
    bool listed = false;
    bool ended = false;
};

std::mutex countsLock;
ThreadCount *counts = nullptr; // the threads that count, under countsLock
// The counts of threads that ended, and what a thread changes after its end
// (the destructors of its other thread-local objects).
std::atomic<long> endedCount{0};

thread_local ThreadCount threadCount;

void unlist(ThreadCount &count)
{
    const std::lock_guard<std::mutex> lock(countsLock);
    endedCount.fetch_add(count.value.load(std::memory_order_relaxed), std::memory_order_relaxed);
    count.value.store(0, std::memory_order_relaxed);
    if (count.previous)
        count.previous->next = count.next;
    else
        counts = count.next;
    if (count.next)
        count.next->previous = count.previous;
    count.ended = true;
}

struct Unlist {
    ~Unlist() { unlist(threadCount); }
};

void list(ThreadCount &count)
{
    {
        const std::lock_guard<std::mutex> lock(countsLock);
        count.next = counts;
        if (counts)
            counts->previous = &count;
        counts = &count;
        count.listed = true;
    }
    // Built here, on the thread's first allocation: its destructor runs when
    // the thread ends.
    thread_local Unlist unlistAtEnd;
    (void)unlistAtEnd;
}

void count(long change)
{
    ThreadCount &own = threadCount;
    if (own.ended) {
        endedCount.fetch_add(change, std::memory_order_relaxed);
        return;
    }
    if (!own.listed)
        list(own);
    // Only this thread writes it: no read-modify-write is needed, and a
    // reader on another thread sees a whole value.
    own.value.store(own.value.load(std::memory_order_relaxed) + change, std::memory_order_relaxed);
}
} // namespace

void *taskAlloc(std::size_t size)
{
    if (failThisOne())
        return nullptr;
    // Like CoTaskMemAlloc, a request of 0 bytes still yields a block.
    void *block = std::malloc(size ? size : 1);
    if (block)
        count(1);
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
    count(-1);
    std::free(block);
}

void failNextAllocations(int count, int skip)
{
    successesLeft = count > 0 ? skip : 0;
    failuresLeft = count;
}

long liveAllocations()
{
    const std::lock_guard<std::mutex> lock(countsLock);
    long sum = endedCount.load(std::memory_order_relaxed);
    for (const ThreadCount *each = counts; each; each = each->next)
        sum += each->value.load(std::memory_order_relaxed);
    return sum;
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv
