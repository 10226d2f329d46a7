#pragma once

#include <cstdint>

namespace orv {
namespace tesk {

// A signed 32-bit value changed only by interlocked operations.
class InterlockedCounter {
public:
    explicit InterlockedCounter(std::int32_t initial) : m_value(initial) {}
    InterlockedCounter(const InterlockedCounter &) = delete;
    InterlockedCounter &operator=(const InterlockedCounter &) = delete;

    // Both return the new value.
    std::int32_t increment();
    std::int32_t decrement();

private:
    alignas(4) std::int32_t m_value;
};

} // namespace tesk
} // namespace orv
