#include "host/app/RegularFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orv {
namespace host {
namespace app {
namespace RegularFile {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(RegularFile)
};
} // namespace

QString refusal(const QString &path)
{
    // Qt would open the program's working folder or print its own warning.
    if (path.isEmpty())
        return Text::tr("no file name was given");
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return QString();
    if (info.isDir())
        return Text::tr("it is a folder, not a file");
    return Text::tr("it is not a regular file but a device, pipe or socket, and only regular "
                    "files are read");
}

} // namespace RegularFile
} // namespace app
} // namespace host
} // namespace orv
