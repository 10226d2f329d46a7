#pragma once

// The boundary's wide texts (UTF-16 C strings and DLLWString) as Qt strings
// and back, for the page and for hosts alike. QString::fromWCharArray would be
// wrong here: wchar_t is 32 bits on Linux.

#include "support/DLLWString.h"
#include "support/WideChar.h"

#include <QString>

#include <string>
#include <string_view>

namespace orv {
namespace variable {
namespace dialog {

// The units as they are: QString::fromUtf16 would take a leading U+FEFF for
// a byte-order mark and drop it, but a text may begin with that character.
inline QString fromWide(const tesk::WChar *text, std::size_t size)
{
    return QString(reinterpret_cast<const QChar *>(text), static_cast<int>(size));
}

// A null pointer gives the empty text.
inline QString fromWide(const tesk::WChar *text)
{
    return text ? fromWide(text, std::char_traits<tesk::WChar>::length(text)) : QString();
}

inline QString fromWide(const tesk::DLLWString &text)
{
    return fromWide(text.c_str(), text.size());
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

// The boundary's strings, wide and 8-bit, end at their first NUL: a text
// holding one would arrive cut there. Hosts ask before they hand a text over.
inline bool cutAtBoundary(const QString &text)
{
    return text.contains(QChar(0));
}

inline bool cutAtBoundary(std::string_view bytes)
{
    return bytes.find('\0') != std::string_view::npos;
}

} // namespace dialog
} // namespace variable
} // namespace orv
