#pragma once

#include "host/app/core/alarmcsv/CsvDialect.h"
#include "host/app/core/project/Project.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace orv {
namespace host {
namespace app {

// The files of the alarm spreadsheets. Errors name the file.
namespace AlarmCsvFile {

[[nodiscard]] bool read(const QString &path, QByteArray &bytes, QString &error);
// Whether the name asks for a workbook (.xlsx) rather than a table.
bool isWorkbook(const QString &path);
// Exports the alarm settings of the project's rows (every variable when
// empty) to path: a workbook when its name ends in .xlsx (the dialect then
// has no part), else a table in the dialect. A table that its own import
// would refuse, or read onto another variable, is not written: the error
// names every reason.
[[nodiscard]] bool exportAlarms(const QString &path, const Project &project, const QList<int> &rows,
                                QString &error, const CsvDialect &dialect = CsvDialect::standard());

} // namespace AlarmCsvFile

} // namespace app
} // namespace host
} // namespace orv
