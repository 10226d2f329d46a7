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

// UTF-8 as it is: a text may begin with U+FEFF, which QString::fromUtf8
// would take for a byte-order mark and drop.
QString fromUtf8Bytes(const char *bytes, int size);

inline QString fromDLLString(const tesk::DLLString &text)
{
    return fromUtf8Bytes(text.c_str(), static_cast<int>(text.size()));
}

// Gives target what fromDLLString gives (a DLLString holds no NUL before its
// end). An ASCII text is written over target's own storage
// when that has room and target shares it with no other string, as a load
// finds the texts of the alarms it read before.
void assignDLLString(QString &target, const tesk::DLLString &text);

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
