#pragma once

#include "support/WideChar.h"

#include <cstddef>

namespace orv {
namespace tesk {

class DLLString;

// The 16-bit (UTF-16) string of the host boundary: titles, identifiers, choice
// texts and messages. Same layout as DLLString, in 16-bit units followed by one
// zero unit, on the task allocator.
class DLLWString {
public:
    DLLWString();
    // A null pointer counts as the empty string.
    explicit DLLWString(const WChar *text);
    // 8-bit text in the system's ANSI code page; empty text converts nothing.
    explicit DLLWString(const char *text);
    explicit DLLWString(const DLLString &text);
    DLLWString(const DLLWString &other);
    DLLWString &operator=(const DLLWString &) = delete;
    ~DLLWString();

    const WChar *c_str() const { return begin; }
    std::size_t size() const { return static_cast<std::size_t>(end - begin); }
    std::size_t capacity() const { return static_cast<std::size_t>(capacityEnd - begin); }
    bool empty() const { return begin == end; }

private:
    void assignUnits(const WChar *units, std::size_t length);
    void convertFrom8Bit(const char *text, std::size_t length);

    // Named as the boundary's layout names them, without the m_ of other classes.
    WChar *begin;
    WChar *end;
    WChar *capacityEnd;
};

bool operator==(const DLLWString &a, const DLLWString &b);
inline bool operator!=(const DLLWString &a, const DLLWString &b)
{
    return !(a == b);
}

} // namespace tesk
} // namespace orv
