#pragma once

#include "support/DLLWString.h"

#include <cstddef>

namespace orv {
namespace tesk {

// A vector of DLLWString on the task allocator; an empty vector holds three
// null pointers. Growth takes room for 2 x size + 1 elements: 1, 3, 7, 15...
class DLLWStringVector {
public:
    DLLWStringVector() = default;
    DLLWStringVector(const DLLWStringVector &) = delete;
    DLLWStringVector &operator=(const DLLWStringVector &) = delete;
    ~DLLWStringVector();

    // Copies s; when the storage grows and a copy fails, the vector is unchanged.
    void push_back(const DLLWString &s);

    std::size_t size() const { return static_cast<std::size_t>(end - begin); }
    std::size_t capacity() const { return static_cast<std::size_t>(capacityEnd - begin); }
    bool empty() const { return begin == end; }
    const DLLWString &operator[](std::size_t index) const { return begin[index]; }

    // The elements in order, for a range-for:
    //     for (const DLLWString &choice : choices.elements())
    // The vector itself cannot be the range: its fields are named begin and end.
    struct Elements {
        const DLLWString *first;
        const DLLWString *last;
        const DLLWString *begin() const { return first; }
        const DLLWString *end() const { return last; }
    };
    Elements elements() const { return Elements{begin, end}; }

private:
    // Named as the boundary's layout names them, without the m_ of other classes.
    DLLWString *begin = nullptr;
    DLLWString *end = nullptr;
    DLLWString *capacityEnd = nullptr;
};

} // namespace tesk
} // namespace orv
