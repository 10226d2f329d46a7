#include "ScaleProject.h"

#include "host/app/core/project/ProjectFile.h"
#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/SampleProject.h"

#include <QFileInfo>

#include <cstdlib>

namespace bench {

orv::host::app::Project scaleProject(int variables)
{
    using namespace orv::host::app;
    Project sample;
    ProjectJson::ReadError error;
    if (!ProjectJson::read(SampleProject::builtIn(), sample, error))
        std::abort();
    Project project;
    project.catalog = sample.catalog;
    project.variables.reserve(variables);
    for (int i = 0; i < variables; ++i) {
        Variable variable = sample.variables.at(i % sample.variables.size());
        variable.name += QString::number(i);
        project.variables.append(variable);
    }
    return project;
}

QString scaleProjectFile(const QString &folder, int variables)
{
    const QString path = folder + QStringLiteral("/scale-%1.json").arg(variables);
    QString error;
    if (!QFileInfo::exists(path) &&
        !orv::host::app::ProjectFile::save(path, scaleProject(variables), error))
        std::abort();
    return path;
}

} // namespace bench
