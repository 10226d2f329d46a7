#include "host/app/AlarmCsvFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orv {
namespace host {
namespace app {
namespace AlarmCsvFile {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmCsvFile)
};
} // namespace

bool read(const QString &path, QByteArray &bytes, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = Text::tr("%1: cannot read the table: %2")
                    .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    bytes = file.readAll();
    return true;
}

bool write(const QString &path, const QByteArray &bytes, QString &error)
{
    const QFileInfo target(path);
    QSaveFile file(path);
    if ((target.exists() && !target.isFile()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        error = Text::tr("%1: not written: %2")
                    .arg(QDir::toNativeSeparators(path),
                         target.exists() && !target.isFile() ? Text::tr("not a regular file")
                                                             : file.errorString());
        return false;
    }
    return true;
}

} // namespace AlarmCsvFile
} // namespace app
} // namespace host
} // namespace orv
