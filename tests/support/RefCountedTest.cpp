/*
 * Checks reference counting on a small interface and an implementation that counts its own
 * destructions. The tests hold the object through the interface pointer, take and give back
 * references, and expect destruction exactly when the count returns to zero. One test does this
 * from several threads, another follows the object's memory through the POSIX allocator hooks.
 */
#include "support/RefCounted.h"

#include "SupportTesting.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using orv::tesk::RefCountedImplementation;
using orv::tesk::RefCountedInterface;
using orv::tesk::RefCountedThreadSafePolicy;

// A host-style interface: reference-counted, with an operation of its own.
class Gauge : public RefCountedInterface<Gauge> {
public:
    virtual int reading() = 0;

protected:
    // Protected, so code holding a Gauge pointer cannot delete it and has to call release().
    ~Gauge() = default;
};

// Counts its destructions, so a test sees that the most-derived object dies.
class CountingGauge : public RefCountedImplementation<Gauge, RefCountedThreadSafePolicy> {
public:
    // Keeps a reference to the caller's counter, which must outlive the object because the
    // destructor writes to it.
    explicit CountingGauge(int &destroyed) : destroyed(destroyed) {}
    ~CountingGauge() override { ++destroyed; }

    int reading() override { return 7; }

private:
    int &destroyed;
};

TEST(RefCounted, LastOfTwoReleasesDestroysOnce)
{
    int destroyed = 0;
    Gauge *gauge = new CountingGauge(destroyed);
    // A new object starts with no references, so the first addRef() returns 1 and the creator has
    // to make that call.
    EXPECT_EQ(gauge->addRef(), 1);
    EXPECT_EQ(gauge->addRef(), 2);
    EXPECT_EQ(gauge->reading(), 7);
    EXPECT_EQ(gauge->release(), 1);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(gauge->release(), 0);
    EXPECT_EQ(destroyed, 1);
}

TEST(RefCounted, ConcurrentReferencesKeepTheCountExact)
{
    int destroyed = 0;
    Gauge *gauge = new CountingGauge(destroyed);
    // Holds the object for the whole test. Without it, a release() in one thread could bring the
    // count to zero and destroy the object while others still use it.
    gauge->addRef();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([gauge] {
            // Four threads make 80000 pairs in all; one lost update would leave the final count
            // wrong.
            for (int i = 0; i < 20000; ++i) {
                gauge->addRef();
                gauge->release();
            }
        });
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(gauge->release(), 0);
    EXPECT_EQ(destroyed, 1);
}

#ifndef _WIN32
using RefCountedMemory = orv::tesk::testing::TaskMemoryTest;

TEST_F(RefCountedMemory, ObjectLivesInTaskMemoryAndReturnsIt)
{
    namespace platform = orv::tesk::osdep::platform;
    int destroyed = 0;
    const long before = platform::liveAllocations();
    Gauge *gauge = new CountingGauge(destroyed);
    EXPECT_EQ(platform::liveAllocations(), before + 1);
    gauge->addRef();
    gauge->release();
    EXPECT_EQ(platform::liveAllocations(), before);

    failAllocation();
    // The allocation fails before the constructor runs, so the counter stays at the 1 left by the
    // first object.
    EXPECT_THROW(new CountingGauge(destroyed), std::bad_alloc);
    EXPECT_EQ(destroyed, 1);
}
#endif

} // namespace
