#pragma once

// For tests only: hooks of the POSIX task allocator, which the tests of the
// out-of-memory paths use. The Windows task allocator has none.

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

// Lets skip allocations and reallocations succeed, then makes the count after
// them fail; a count of 0 disarms.
void failNextAllocations(int count, int skip = 0);
// The blocks taken and not yet freed.
long liveAllocations();

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv
