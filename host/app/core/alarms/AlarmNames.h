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

} // namespace app
} // namespace host
} // namespace orv
