#pragma once

#include "host/app/core/project/Project.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace orv {
namespace host {
namespace app {

// The files of the alarm tables. Errors name the file.
namespace AlarmCsvFile {

[[nodiscard]] bool read(const QString &path, QByteArray &bytes, QString &error);
// Exports the alarm settings of the project's rows (every variable when
// empty) to path. A table that its own import would refuse, or read onto
// another variable, is not written: the error names every reason.
[[nodiscard]] bool exportAlarms(const QString &path, const Project &project, const QList<int> &rows,
                                QString &error);

} // namespace AlarmCsvFile

} // namespace app
} // namespace host
} // namespace orv
