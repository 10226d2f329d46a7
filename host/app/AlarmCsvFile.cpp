#include "host/app/AlarmCsvFile.h"

#include "host/app/AlarmCsv.h"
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

bool exportAlarms(const QString &path, const Project &project, const QList<int> &rows,
                  QString &error)
{
    // Written as it is made; a table that would not import again is not
    // committed, so the file stays as it was.
    QStringList unwritable;
    const bool saved = SafeSave::save(
        path,
        [&](QIODevice &out, QString &problem) {
            if (!AlarmCsv::exportAlarms(out, project, rows, &unwritable)) {
                problem = out.errorString();
                return false;
            }
            return unwritable.isEmpty();
        },
        error);
    if (!unwritable.isEmpty())
        error = Text::tr("%1: not exported: the table would not import again as it is:\n%2")
                    .arg(QDir::toNativeSeparators(path), unwritable.join(QLatin1Char('\n')));
    return saved;
}

} // namespace AlarmCsvFile
} // namespace app
} // namespace host
} // namespace orv
