/*
 * Turns column numbers and flags into the text of the table's cells and its header row.
 */
#include "host/app/core/alarmcsv/AlarmCsvColumns.h"

namespace orv {
namespace host {
namespace app {
namespace AlarmCsvColumns {

namespace {
// Indexed by Column: the names must stand in the enum's order, or values land under another
// header.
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

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace AlarmCsvColumns
} // namespace app
} // namespace host
} // namespace orv
