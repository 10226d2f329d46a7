#pragma once

#include "host/app/core/project/Project.h"

#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

namespace orv {
namespace host {
namespace app {

// The alarm spreadsheet as a workbook (.xlsx) for spreadsheets: the columns and
// rows of the table, numbers as numbers, flags as booleans, masks as texts
// "0x...", the header row frozen, the columns as wide as their texts, and
// data validation from the project's choices (ack type, alarm on) and the
// page's ranges (priority, deadband). Texts are texts: no apostrophe needed.
namespace AlarmWorkbookWriter {

// The alarms' sheet, which import looks for first.
QString sheetName();

// Writes the workbook of the variables in rows (every variable when empty)
// into device. What a workbook cannot hold so that its import reads it
// back goes to unwritable, one text each, as for a table. False with the
// error when the workbook could not be made or written.
bool exportAlarms(QIODevice &device, const Project &project, const QList<int> &rows,
                  QStringList *unwritable, QString &error);

} // namespace AlarmWorkbookWriter

} // namespace app
} // namespace host
} // namespace orv
