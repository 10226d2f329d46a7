/*
 * Builds, assigns, joins and compares the 8-bit boundary strings. The public constructors and both
 * operator+ overloads go through the private two-piece constructor, which makes one task
 * allocation for the text and its NUL, so even an empty string owns a block. Assignment is the one
 * place that resizes that block later.
 */
#include "support/DLLString.h"

#include "support/Allocation.h"
#include "support/LocaleCompare.h"

#include <cstring>

namespace orv {
namespace tesk {

namespace {
std::size_t lengthOf(const char *text)
{
    return text ? std::strlen(text) : 0;
}
} // namespace

DLLString::DLLString() : DLLString(nullptr, 0, nullptr, 0)
{
}

DLLString::DLLString(const char *text) : DLLString(text, lengthOf(text), nullptr, 0)
{
}

DLLString::DLLString(const DLLString &other) : DLLString(other.begin, other.size(), nullptr, 0)
{
}

DLLString::DLLString(const char *first, std::size_t firstLength, const char *second,
                     std::size_t secondLength)
{
    const std::size_t length = firstLength + secondLength;
    begin = static_cast<char *>(dllAlloc(length + 1));
    if (firstLength)
        std::memcpy(begin, first, firstLength);
    if (secondLength)
        std::memcpy(begin + firstLength, second, secondLength);
    begin[length] = '\0';
    end = capacityEnd = begin + length;
}

DLLString::~DLLString()
{
    dllFree(begin);
    begin = nullptr;
}

DLLString &DLLString::operator=(const DLLString &other)
{
    // Each string owns its own block, so equal pointers mean self-assignment.
    if (other.begin == begin)
        return *this;
    const std::size_t length = other.size();
    const std::size_t room = capacity();
    // With room 10, lengths 5 to 10 reuse the block, while 4 shrinks it and 11 grows it.
    if (length > room || 2 * length < room) {
        // dllRealloc throws before anything changes, so a failure keeps the text.
        begin = static_cast<char *>(dllRealloc(begin, length + 1));
        capacityEnd = begin + length;
    }
    std::memcpy(begin, other.begin, length);
    begin[length] = '\0';
    end = begin + length;
    return *this;
}

DLLString operator+(const DLLString &a, const DLLString &b)
{
    return DLLString(a.begin, a.size(), b.begin, b.size());
}

DLLString operator+(const DLLString &a, const char *s)
{
    // Straight into the result: a temporary copy of s would be a second task allocation.
    return DLLString(a.begin, a.size(), s, lengthOf(s));
}

bool operator==(const DLLString &a, const DLLString &b)
{
    // Compares exact bytes, unlike DLLStringLess: "Key" and "key" differ here but are equivalent
    // there. The size check comes first so that memcmp stays inside both texts.
    return a.size() == b.size() && std::memcmp(a.c_str(), b.c_str(), a.size()) == 0;
}

bool DLLStringLess::operator()(const DLLString &a, const DLLString &b) const
{
    return localeCompare(a.c_str(), a.c_str() + a.size(), b.c_str(), b.c_str() + b.size()) < 0;
}

} // namespace tesk
} // namespace orv
