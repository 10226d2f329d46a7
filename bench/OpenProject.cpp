// Opens one project file and reports what it held, for measuring the peak
// memory of opening with /usr/bin/time -v; with --save, saves it again next
// to it. With --generate N, writes a project of N sample-like variables to
// the file instead. Exit status 0 when that worked.

#include "ScaleProject.h"

#include "host/app/ProjectFile.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2)
        return 2;
    orv::host::app::Project project;
    QString error;
    const int generate = arguments.indexOf(QStringLiteral("--generate"));
    if (generate > 0 && generate + 1 < arguments.size()) {
        if (orv::host::app::ProjectFile::save(arguments.at(1),
                                              bench::scaleProject(arguments.at(generate + 1).toInt()), error))
            return 0;
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (!orv::host::app::ProjectFile::load(arguments.at(1), project, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%d variables\n", project.variables.size());
    if (arguments.contains(QStringLiteral("--save")) &&
        !orv::host::app::ProjectFile::save(arguments.at(1) + QStringLiteral(".saved"), project, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
