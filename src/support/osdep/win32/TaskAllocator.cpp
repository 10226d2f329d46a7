// The task allocator on the Win32 calls: the COM task allocator.

#include "support/osdep/Platform.h"

#include <objbase.h>

namespace orv {
namespace tesk {
namespace osdep {
namespace platform {

void *taskAlloc(std::size_t size)
{
    return CoTaskMemAlloc(size);
}

void *taskRealloc(void *block, std::size_t size)
{
    return CoTaskMemRealloc(block, size);
}

void taskFree(void *block)
{
    CoTaskMemFree(block);
}

} // namespace platform
} // namespace osdep
} // namespace tesk
} // namespace orv
