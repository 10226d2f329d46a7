// Replaces every form of the global operator new and delete, all on malloc and
// free, so that the sanitizers' own replacements never see a block of ours.

#include "FailingNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace evidence {
namespace {
std::atomic<int> successesLeft{-1};

void *allocate(std::size_t size)
{
    int left = successesLeft.load();
    while (left >= 0 && !successesLeft.compare_exchange_weak(left, left - 1)) {
    }
    if (left == 0)
        return nullptr;
    return std::malloc(size ? size : 1);
}
} // namespace

void failNextNew(int skip)
{
    successesLeft = skip;
}

bool newFailurePending()
{
    return successesLeft.load() >= 0;
}

} // namespace evidence

void *operator new(std::size_t size)
{
    if (void *block = evidence::allocate(size))
        return block;
    throw std::bad_alloc();
}

void *operator new[](std::size_t size)
{
    return operator new(size);
}

void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return evidence::allocate(size);
}

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return evidence::allocate(size);
}

void operator delete(void *block) noexcept
{
    std::free(block);
}

void operator delete[](void *block) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void *block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete(void *block, const std::nothrow_t &) noexcept
{
    std::free(block);
}

void operator delete[](void *block, const std::nothrow_t &) noexcept
{
    std::free(block);
}
