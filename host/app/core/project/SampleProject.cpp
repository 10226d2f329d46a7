#include "host/app/core/project/SampleProject.h"

#include "host/app/core/files/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    if (!QDir().mkpath(folder)) {
        error = Text::tr("%1: cannot create the folder for the sample project.")
                    .arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    // Written, not QFile::copy'd: a copied resource keeps its read-only mode.
    QString problem;
    if (!SafeSave::save(path, builtIn(), problem)) {
        error = Text::tr("Cannot write the sample project: %1").arg(problem);
        return QString();
    }
    return path;
}

} // namespace SampleProject
} // namespace app
} // namespace host
} // namespace orv
