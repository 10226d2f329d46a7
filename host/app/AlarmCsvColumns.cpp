/*
 * Maps a column number of the alarm table to its header text, and tells whether that column
 * applies to an alarm of a given kind.
 */
#include "host/app/AlarmCsvColumns.h"

#include "variable/dialog/plugins/alarming/Alarm.h"

namespace orv {
namespace host {
namespace app {
namespace AlarmCsvColumns {

namespace {
using namespace variable::dialog::plugins;

// Indexed by column number, so the order must follow the column constants; a moved entry would
// label another column's cells.
const char *const names[ColumnCount] = {
    "variable",   "data type", "alarm", "enabled",     "name",        "limit",
    "deadband %", "change",    "time",  "alarm on",    "invert mask", "select mask",
    "priority",   "ack type",  "area",  "description", "log",
};
} // namespace

const char *name(int column)
{
    return names[column];
}

// Columns not listed apply to every kind. A bit array has alarm on and both masks, a Boolean alarm
// only alarm on.
bool hasColumn(std::int32_t kind, int column)
{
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

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace AlarmCsvColumns
} // namespace app
} // namespace host
} // namespace orv
