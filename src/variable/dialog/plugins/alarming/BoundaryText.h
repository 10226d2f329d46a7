#pragma once

#include "support/DLLString.h"
#include "support/DLLWString.h"
#include "support/WideChar.h"

#include <QString>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Texts crossing the host boundary. 8-bit texts are UTF-8 (QString's
// toStdString and assignment from a C string); wide texts are UTF-16.

inline tesk::DLLString toDLLString(const QString &text)
{
    return tesk::DLLString(text.toStdString().c_str());
}

inline QString fromDLLString(const tesk::DLLString &text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

inline QString fromWide(const tesk::WChar *text)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text));
}

inline tesk::DLLWString toDLLWString(const QString &text)
{
    return tesk::DLLWString(reinterpret_cast<const tesk::WChar *>(text.utf16()));
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
