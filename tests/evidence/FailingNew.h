#pragma once

// A test hook on the global operator new of the test program, the twin of the
// task allocator's failNextAllocations: the support library takes its
// temporary buffers (the code-page converter's) from new.

namespace evidence {

// Lets skip allocations through new succeed and makes the one after them
// throw std::bad_alloc; failNextNew(-1) disarms.
void failNextNew(int skip);
// Whether the armed failure has not happened yet.
bool newFailurePending();

} // namespace evidence
