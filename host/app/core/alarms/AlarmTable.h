#pragma once

#include <cstdint>
#include <memory>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {
class TableModelBase;
} // namespace plugins
} // namespace dialog
} // namespace variable

namespace host {
namespace app {

// The alarm table the page shows for a data type: numeric types get the
// level, bad-status and rate-of-change alarms, Boolean and bit-array types
// their own alarm and bad status, every other type bad status only. Alarm
// settings are copied only between variables of one table.
enum class AlarmTable { Analog, Boolean, BitArray, Default };

AlarmTable alarmTableOf(std::int32_t dataType);

// A new page table model of that kind, holding its default rows.
std::unique_ptr<variable::dialog::plugins::TableModelBase> newTableModel(AlarmTable table);

} // namespace app
} // namespace host
} // namespace orv
