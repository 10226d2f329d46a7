#pragma once

#include "variable/dialog/plugins/alarming/Alarm.h"

#include <QString>

#include <cstdint>

namespace orv {
namespace host {
namespace app {

// The columns of the alarm spreadsheet: their names in the header row, in the
// order export writes them, and which of them each alarm kind has.
namespace AlarmCsvColumns {

enum Column {
    VariableColumn,
    DataTypeColumn,
    AlarmColumn,
    EnabledColumn,
    NameColumn,
    LimitColumn,
    DeadbandColumn,
    ChangeColumn,
    TimeColumn,
    AlarmOnColumn,
    InvertMaskColumn,
    SelectMaskColumn,
    PriorityColumn,
    AckTypeColumn,
    AreaColumn,
    DescriptionColumn,
    LogColumn,
    ColumnCount
};

// The column's name in the header row.
const char *name(int column);
// Whether an alarm of the page's kind has a value in the column.
inline bool hasColumn(std::int32_t kind, int column)
{
    using namespace variable::dialog::plugins;
    switch (column) {
    case LimitColumn:
    case DeadbandColumn:
        return kind == kindLevel;
    case ChangeColumn:
    case TimeColumn:
        return kind == kindRateOfChange;
    case AlarmOnColumn:
        return kind == kindBoolean || kind == kindBitArray;
    case InvertMaskColumn:
    case SelectMaskColumn:
        return kind == kindBitArray;
    default:
        return true;
    }
}
// "true" or "false", as the table holds flags.
QString boolText(bool value);

} // namespace AlarmCsvColumns

} // namespace app
} // namespace host
} // namespace orv
