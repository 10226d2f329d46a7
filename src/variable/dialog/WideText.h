#pragma once

// The boundary's wide texts (UTF-16 C strings and DLLWString) as Qt strings
// and back, for the page and for hosts alike. QString::fromWCharArray would be
// wrong here: wchar_t is 32 bits on Linux.

#include "support/DLLWString.h"
#include "support/WideChar.h"

#include <QString>

namespace orv {
namespace variable {
namespace dialog {

// A null pointer gives the empty text.
inline QString fromWide(const tesk::WChar *text)
{
    return text ? QString::fromUtf16(reinterpret_cast<const char16_t *>(text)) : QString();
}

inline QString fromWide(const tesk::DLLWString &text)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text.c_str()),
                              static_cast<int>(text.size()));
}

// Valid while text lives and is not changed.
inline const tesk::WChar *wideText(const QString &text)
{
    return reinterpret_cast<const tesk::WChar *>(text.utf16());
}

inline tesk::DLLWString toDLLWString(const QString &text)
{
    return tesk::DLLWString(wideText(text));
}

} // namespace dialog
} // namespace variable
} // namespace orv
