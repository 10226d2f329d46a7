#pragma once

#include "support/DLLString.h"
#include "variable/dialog/WideText.h"

#include <QString>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// 8-bit texts crossing the host boundary are UTF-8 (QString's toStdString and
// assignment from a C string); the wide ones are in variable/dialog/WideText.h.

inline tesk::DLLString toDLLString(const QString &text)
{
    // The bytes of toStdString, without its second copy of them.
    return tesk::DLLString(text.toUtf8().constData());
}

inline QString fromDLLString(const tesk::DLLString &text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
