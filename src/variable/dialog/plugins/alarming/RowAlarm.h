#pragma once

class QModelIndex;

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

class Alarm;

// The alarm of the index's row, for the delegates that choose their editor by
// it; null when the index is not a row of an alarm table.
Alarm *rowAlarm(const QModelIndex &index);

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
