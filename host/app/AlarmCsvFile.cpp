#include "host/app/AlarmCsvFile.h"

#include "host/app/AlarmCsv.h"
#include "host/app/RegularFile.h"
#include "host/app/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <limits>
#include <utility>

namespace orv {
namespace host {
namespace app {
namespace AlarmCsvFile {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmCsvFile)
};

// The table is read whole into one QByteArray, and its cells count bytes
// and columns with int: half of that range leaves room for both.
constexpr qint64 largestTable = std::numeric_limits<int>::max() / 2;
} // namespace

bool read(const QString &path, QByteArray &bytes, QString &error)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QString refused = RegularFile::refusal(path);
    if (!refused.isEmpty()) {
        error = Text::tr("%1: cannot read the table: %2").arg(shown, refused);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = Text::tr("%1: cannot read the table: %2").arg(shown, file.errorString());
        return false;
    }
    // Qt 5 reads nothing of a file beyond what a QByteArray holds, and says
    // nothing: that was "the file is empty".
    if (file.size() > largestTable) {
        error = Text::tr("%1: cannot read the table: at %2 bytes it is larger than the %3 bytes "
                         "a table may have")
                    .arg(shown)
                    .arg(file.size())
                    .arg(largestTable);
        return false;
    }
    QByteArray read = file.readAll();
    // A read that failed returns what came before: not the table.
    if (file.error() != QFileDevice::NoError) {
        error = Text::tr("%1: cannot read the table: %2").arg(shown, file.errorString());
        return false;
    }
    bytes = std::move(read);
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
