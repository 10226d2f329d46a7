#include "host/app/SampleProject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

// The resource lives in a static library: pull it in by name.
static void initSampleResource()
{
    Q_INIT_RESOURCE(sample);
}

namespace orv {
namespace host {
namespace app {
namespace SampleProject {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SampleProject)
};
} // namespace

QByteArray builtIn()
{
    initSampleResource();
    QFile file(QStringLiteral(":/sample/sample-project.json"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QString userCopy(QString &error)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = folder + QStringLiteral("/sample-project.json");
    if (QFile::exists(path))
        return path;
    // Written, not QFile::copy'd: a copied resource keeps its read-only mode.
    QSaveFile file(path);
    const QByteArray text = builtIn();
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) ||
        file.write(text) != text.size() || !file.commit()) {
        error = Text::tr("%1: cannot write the sample project: %2")
                    .arg(QDir::toNativeSeparators(path), file.errorString());
        return QString();
    }
    return path;
}

} // namespace SampleProject
} // namespace app
} // namespace host
} // namespace orv
