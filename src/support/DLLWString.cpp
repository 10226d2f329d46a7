/*
 * Builds 16-bit boundary strings from wide units or from 8-bit text. Every constructor ends in
 * assignUnits, which makes the string's single allocation; 8-bit text is first widened by
 * convertFrom8Bit.
 */
#include "support/DLLWString.h"

#include "support/Allocation.h"
#include "support/DLLString.h"
#include "support/osdep/AnsiToWide.h"

#include <cstring>
#include <memory>
#include <string>

namespace orv {
namespace tesk {

namespace {
std::size_t lengthOf(const WChar *text)
{
    return text ? std::char_traits<WChar>::length(text) : 0;
}
} // namespace

DLLWString::DLLWString()
{
    assignUnits(nullptr, 0);
}

DLLWString::DLLWString(const WChar *text)
{
    assignUnits(text, lengthOf(text));
}

DLLWString::DLLWString(const char *text)
{
    convertFrom8Bit(text, text ? std::strlen(text) : 0);
}

DLLWString::DLLWString(const DLLString &text)
{
    convertFrom8Bit(text.c_str(), text.size());
}

DLLWString::DLLWString(const DLLWString &other)
{
    assignUnits(other.begin, other.size());
}

DLLWString::~DLLWString()
{
    dllFree(begin);
    begin = nullptr;
}

// Frees nothing and overwrites begin, so it must run just once per object, during construction.
void DLLWString::assignUnits(const WChar *units, std::size_t length)
{
    // Lengths count units but dllAlloc takes bytes: 3 units need 2 * 3 + 2 = 8 bytes, the last two
    // for the zero unit.
    begin = static_cast<WChar *>(dllAlloc(2 * length + 2));
    if (length)
        std::memcpy(begin, units, 2 * length);
    begin[length] = 0;
    end = capacityEnd = begin + length;
}

void DLLWString::convertFrom8Bit(const char *text, std::size_t length)
{
    if (length == 0) {
        assignUnits(nullptr, 0);
        return;
    }
    WChar *first = nullptr;
    WChar *last = nullptr;
    osdep::AnsiToWide(text, text + length, "", first, last);
    // Takes ownership of the converted array, so it is released even when assignUnits throws.
    const std::unique_ptr<WChar[]> converted(first);
    assignUnits(first, static_cast<std::size_t>(last - first));
}

bool operator==(const DLLWString &a, const DLLWString &b)
{
    return a.size() == b.size() && std::memcmp(a.c_str(), b.c_str(), 2 * a.size()) == 0;
}

} // namespace tesk
} // namespace orv
