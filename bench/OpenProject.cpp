// Opens one project file as the window does (with the file's stamp; without
// it when --no-stamp is given) and reports what it held, for measuring the
// peak memory of opening with /usr/bin/time -v; with --save, saves it again
// next to it. With --generate N, writes a project of N sample-like variables to
// the file instead, with --generate-varied N one of N varied variables. Exit status 0 when that
// worked.

#include "ScaleProject.h"
#include "VariedProject.h"

#include "host/app/ProjectFile.h"

#include <QCoreApplication>

#include <cstdio>
#include <fstream>

namespace {
// Resident memory now, in MB.
double residentMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * 4096 / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2)
        return 2;
    orv::host::app::Project project;
    QString error;
    const int generate = arguments.indexOf(QStringLiteral("--generate"));
    const int varied = arguments.indexOf(QStringLiteral("--generate-varied"));
    if (varied > 0 && varied + 1 < arguments.size()) {
        if (orv::host::app::ProjectFile::save(
                arguments.at(1), bench::variedProject(arguments.at(varied + 1).toInt()), error))
            return 0;
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (generate > 0 && generate + 1 < arguments.size()) {
        if (orv::host::app::ProjectFile::save(
                arguments.at(1), bench::scaleProject(arguments.at(generate + 1).toInt()), error))
            return 0;
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const double before = residentMb();
    orv::host::app::FileStamp stamp;
    const bool stamped = !arguments.contains(QStringLiteral("--no-stamp"));
    if (!orv::host::app::ProjectFile::load(arguments.at(1), project, error,
                                           stamped ? &stamp : nullptr)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%d variables, the project holds %.0f MB\n", project.variables.size(),
                residentMb() - before);
    if (arguments.contains(QStringLiteral("--save")) &&
        !orv::host::app::ProjectFile::save(arguments.at(1) + QStringLiteral(".saved"), project,
                                           error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
