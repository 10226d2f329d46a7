/*
 * Grows and tears down an array of DLLWString in raw task-allocated storage, where elements are
 * constructed in place and destroyed by hand before their block is freed.
 */
#include "support/DLLWStringVector.h"

#include "support/Allocation.h"

#include <new>

namespace orv {
namespace tesk {

namespace {
void destroy(DLLWString *first, DLLWString *last) noexcept
{
    for (; first != last; ++first)
        first->~DLLWString();
}
} // namespace

DLLWStringVector::~DLLWStringVector()
{
    destroy(begin, end);
    dllFree(begin);
}

void DLLWStringVector::push_back(const DLLWString &s)
{
    if (end != capacityEnd) {
        new (end) DLLWString(s);
        // Moves only after the copy succeeded, so a throwing copy leaves the size unchanged.
        ++end;
        return;
    }
    const std::size_t count = size();
    const std::size_t room = 2 * count + 1;
    auto *storage = static_cast<DLLWString *>(dllAlloc(room * sizeof(DLLWString)));
    DLLWString *copied = storage;
    try {
        for (DLLWString *element = begin; element != end; ++element, ++copied)
            new (copied) DLLWString(*element);
        new (copied) DLLWString(s); // s may be one of the old elements: copy it first
        ++copied;
    } catch (...) {
        // copied stands just past the last finished element, so exactly the constructed ones are
        // destroyed.
        destroy(storage, copied);
        dllFree(storage);
        throw;
    }
    destroy(begin, end);
    dllFree(begin);
    begin = storage;
    end = copied;
    capacityEnd = storage + room;
}

} // namespace tesk
} // namespace orv
