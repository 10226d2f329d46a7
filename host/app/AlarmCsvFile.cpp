#include "host/app/AlarmCsvFile.h"

#include "host/app/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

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
    return SafeSave::save(path, bytes, error);
}

} // namespace AlarmCsvFile
} // namespace app
} // namespace host
} // namespace orv
