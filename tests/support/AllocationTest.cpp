/*
 * Tests the task allocator's calls dllAlloc, dllRealloc and dllFree. The tests of contents, size
 * zero and null blocks also run on Windows; those that make an allocation fail or count live
 * blocks need hooks in the allocator and are left out there. The counting test compares with the
 * number of live blocks at its start, not with zero.
 */
#include "support/Allocation.h"

#include "SupportTesting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

using orv::tesk::dllAlloc;
using orv::tesk::dllFree;
using orv::tesk::dllRealloc;

TEST(Allocation, ReallocKeepsContentsAndZeroSizeFrees)
{
    auto *block = static_cast<char *>(dllAlloc(4));
    // The four bytes include the terminating zero, which the string comparison after the
    // reallocation needs.
    std::memcpy(block, "abc", 4);
    block = static_cast<char *>(dllRealloc(block, 4096));
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(block, "abc");
    // Size 0 frees the block and returns null, so nothing is left to pass to dllFree.
    EXPECT_NO_THROW(EXPECT_EQ(dllRealloc(block, 0), nullptr));
}

TEST(Allocation, NullBlocks)
{
    EXPECT_NO_THROW(dllFree(nullptr));
    // Reallocating null acts as a plain allocation.
    void *block = dllRealloc(nullptr, 8);
    EXPECT_NE(block, nullptr);
    dllFree(block);
    // A request of 0 bytes still yields a block of its own.
    block = dllAlloc(0);
    EXPECT_NE(block, nullptr);
    dllFree(block);
}

#ifndef _WIN32
using AllocationFailure = orv::tesk::testing::TaskMemoryTest;

TEST_F(AllocationFailure, ThrowsBadAllocation)
{
    failAllocation();
    try {
        dllAlloc(16);
        FAIL() << "no exception";
    } catch (const std::bad_alloc &e) {
        EXPECT_STREQ(e.what(), "bad allocation");
    }

    // Works again without a reset: one failAllocation call makes one allocation fail.
    void *block = dllAlloc(16);
    failAllocation();
    EXPECT_THROW(dllRealloc(block, 32), std::bad_alloc);
    // The block survives a failed reallocation; shrinking to 0 never fails.
    failAllocation();
    EXPECT_NO_THROW(EXPECT_EQ(dllRealloc(block, 0), nullptr));
}

using BlocksHeld = orv::tesk::testing::TaskMemoryTest;

// Blocks taken on one thread and freed on another, by threads that have
// ended, and by several at once, are all in the count.
TEST_F(BlocksHeld, CountedAcrossThreads)
{
    namespace platform = orv::tesk::osdep::platform;
    const long before = platform::liveAllocations();
    std::vector<void *> blocks(100);
    std::thread([&] {
        for (void *&block : blocks)
            block = dllAlloc(8);
    }).join();
    EXPECT_EQ(platform::liveAllocations(), before + 100);

    // This thread frees the 50 blocks at even positions while the test's own thread frees the odd
    // ones, so no block is freed twice.
    std::thread freeing([&] {
        for (std::size_t i = 0; i < blocks.size(); i += 2)
            dllFree(blocks[i]);
    });
    for (std::size_t i = 1; i < blocks.size(); i += 2)
        dllFree(blocks[i]);
    freeing.join();
    EXPECT_EQ(platform::liveAllocations(), before);

    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 1000; ++i)
                dllFree(dllRealloc(dllAlloc(16), 32));
        });
    // The threads may still be running, so the exact count is not known; it can only be at or
    // above the start, since a block is counted before it can be freed.
    EXPECT_GE(platform::liveAllocations(), before);
    for (std::thread &thread : threads)
        thread.join();
}
#endif

} // namespace
