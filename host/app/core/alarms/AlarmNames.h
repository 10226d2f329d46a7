#pragma once

#include <QStringList>

namespace orv {
namespace host {
namespace app {

// The alarm keys of a variable (the part between "Alarming:" and a field
// suffix, such as "HiHi") as the Alarming page names and orders its rows:
// HI_HI, HI, LO, LO_LO, Boolean, BitArray, bad status, rate of change. The
// bad-status and rate-of-change names are the page's translated ones. Keys
// the page does not know follow in the order given, as they are.
QStringList pageAlarmNames(const QStringList &keys);

// A kind of alarm (the page's AlarmKind) in the page's words: the names of
// its alarms, "HI_HI, HI, LO, LO_LO" for the levels. Empty for a kind the
// page does not have.
QString alarmKindName(int kind);

} // namespace app
} // namespace host
} // namespace orv
