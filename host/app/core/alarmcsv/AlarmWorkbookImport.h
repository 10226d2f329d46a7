#pragma once

#include "host/app/core/alarmcsv/AlarmCsv.h"

#include <QByteArray>
#include <QString>

namespace orv {
namespace host {
namespace app {

// An alarm spreadsheet in a workbook (.xlsx): the sheet named as the export names
// it, else the first, checked as a table is, all or nothing. Faults are
// placed as "file:Sheet!F12: what".
namespace AlarmWorkbookImport {

AlarmCsv::Import importAlarms(const Project &project, const QByteArray &bytes,
                              const QString &fileName);

} // namespace AlarmWorkbookImport

} // namespace app
} // namespace host
} // namespace orv
