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

// The bytes of QString::toStdString (UTF-8, a surrogate without its partner
// as '?'), up to the first NUL.
tesk::DLLString toDLLString(const QString &text);

// What assigning text.c_str() to a QString gives (a DLLString holds no NUL
// before its end).
QString fromDLLString(const tesk::DLLString &text);

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
