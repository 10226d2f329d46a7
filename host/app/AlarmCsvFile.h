#pragma once

#include <QByteArray>
#include <QString>

namespace orv {
namespace host {
namespace app {

// The files of the alarm tables. Errors name the file.
namespace AlarmCsvFile {

bool read(const QString &path, QByteArray &bytes, QString &error);
// Through the application's one safe way of writing a file.
bool write(const QString &path, const QByteArray &bytes, QString &error);

} // namespace AlarmCsvFile

} // namespace app
} // namespace host
} // namespace orv
