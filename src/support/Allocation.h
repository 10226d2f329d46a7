#pragma once

#include <cstddef>
#include <new>

namespace orv {
namespace tesk {

// Memory that crosses the host boundary comes from the task allocator, so that
// any module of the process can free it.

// Thrown when the task allocator is exhausted; its text is "bad allocation".
class BadAllocation : public std::bad_alloc {
public:
    const char *what() const noexcept override;
};

// Throws BadAllocation when the allocator returns null.
void *dllAlloc(std::size_t size);
// Throws BadAllocation when the allocator returns null, unless size is 0.
void *dllRealloc(void *block, std::size_t size);
// A null block is ignored.
void dllFree(void *block) noexcept;

// Gives every derived class allocation from the task allocator.
struct DLLAlloced {
    static void *operator new(std::size_t size) { return dllAlloc(size); }
    static void operator delete(void *block) noexcept { dllFree(block); }
};

} // namespace tesk
} // namespace orv
