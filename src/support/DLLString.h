#pragma once

#include <cstddef>

namespace orv {
namespace tesk {

// The 8-bit string in which keys and values cross the host boundary. The text
// runs from begin to end and is always followed by one NUL; the storage comes
// from the task allocator and holds capacityEnd - begin characters plus the NUL.
// Every constructor leaves no spare capacity; only assignment can.
class DLLString {
public:
    DLLString();
    // A null pointer counts as the empty string.
    DLLString(const char *text);
    DLLString(const DLLString &other);
    ~DLLString();

    // Keeps the storage unless the text does not fit or would use less than
    // half of it; a failing reallocation leaves the string as it was.
    DLLString &operator=(const DLLString &other);

    const char *c_str() const { return begin; }
    std::size_t size() const { return static_cast<std::size_t>(end - begin); }
    std::size_t capacity() const { return static_cast<std::size_t>(capacityEnd - begin); }
    bool empty() const { return begin == end; }

    friend DLLString operator+(const DLLString &a, const DLLString &b);
    friend DLLString operator+(const DLLString &a, const char *s);

private:
    DLLString(const char *first, std::size_t firstLength, const char *second,
              std::size_t secondLength);

    // Named as the boundary's layout names them, without the m_ of other classes.
    char *begin;
    char *end;
    char *capacityEnd;
};

bool operator==(const DLLString &a, const DLLString &b);
inline bool operator!=(const DLLString &a, const DLLString &b)
{
    return !(a == b);
}

// Case-insensitive order by the user's locale (localeCompare); two texts that
// differ only in letter case are equivalent.
struct DLLStringLess {
    bool operator()(const DLLString &a, const DLLString &b) const;
};

} // namespace tesk
} // namespace orv
