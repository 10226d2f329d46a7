#pragma once

#include <cstdint>
#ifndef _WIN32
#include <atomic>
#endif

namespace orv {
namespace tesk {

// A signed 32-bit value changed only by interlocked operations.
class InterlockedCounter {
public:
    explicit InterlockedCounter(std::int32_t initial) : value(initial) {}
    InterlockedCounter(const InterlockedCounter &) = delete;
    InterlockedCounter &operator=(const InterlockedCounter &) = delete;

    // Both return the new value.
    std::int32_t increment();
    std::int32_t decrement();

private:
#ifdef _WIN32
    alignas(4) volatile long value; // LONG, as InterlockedIncrement takes it
#else
    std::atomic<std::int32_t> value;
#endif
};

} // namespace tesk
} // namespace orv
