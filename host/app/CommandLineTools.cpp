/*
 * Runs the command-line jobs on one project file: checks it, writes its alarms to a CSV table or
 * reads such a table back in. runTool() loads the project first, so a job starts only once the
 * project could be read, and hands it to the function for the chosen tool. Messages about faults
 * go to err, the import's summary to out, and the returned status tells the caller how it went. Of
 * the three jobs only the import changes the project and saves it.
 */
#include "host/app/CommandLineTools.h"

#include "host/app/AlarmCsv.h"
#include "host/app/AlarmCsvFile.h"
#include "host/app/ImportSummary.h"
#include "host/app/ProjectAdvice.h"
#include "host/app/ProjectCheck.h"
#include "host/app/ProjectFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CommandLineTools)
};

// The value 2 also covers a table or project that could not be written, and a project found
// changed on disk during an import. The value 1 is for faults in the content.
enum Status { clean = 0, problemsFound = 1, unreadable = 2 };

int check(const AppOptions &options, const Project &project, QTextStream &err)
{
    const QStringList problems = checkProject(project);
    for (const QString &problem : problems)
        err << QDir::toNativeSeparators(options.projectPath) << ": " << problem << "\n";
    const QVector<Advice> advice = adviseProject(project);
    for (const Advice &entry : advice)
        err << QDir::toNativeSeparators(options.projectPath) << ": " << adviceLine(project, entry)
            << "\n";
    // Problems count in any case, advice only with strict: one piece of advice and no problem
    // gives 0 without strict and 1 with it. Both are printed either way.
    return problems.isEmpty() && (advice.isEmpty() || !options.strict) ? clean : problemsFound;
}

int exportAlarms(const AppOptions &options, const Project &project, QTextStream &err)
{
    QString error;
    if (!AlarmCsvFile::exportAlarms(options.csvPath, project, {}, error)) {
        err << error << "\n";
        return unreadable;
    }
    return clean;
}

// read is the stamp of the project as it was loaded: another program's save
// since then is not overwritten with a project that lacks it.
int importAlarms(const AppOptions &options, Project &project, const FileStamp &read,
                 QTextStream &out, QTextStream &err)
{
    QByteArray bytes;
    QString error;
    if (!AlarmCsvFile::read(options.csvPath, bytes, error)) {
        err << error << "\n";
        return unreadable;
    }
    const AlarmCsv::Import import =
        AlarmCsv::importAlarms(project, bytes, QDir::toNativeSeparators(options.csvPath));
    // One fault rejects the whole table, so a project is never left with half an import.
    if (!import.problems.isEmpty()) {
        for (const QString &problem : import.problems)
            err << problem << "\n";
        err << Text::tr("Nothing imported: the table has %n fault(s).", nullptr,
                        import.problems.size())
            << "\n";
        return problemsFound;
    }
    out << ImportSummary::text(import);
    // The summary is already printed here, so a dry run shows what would change and stops before
    // the project is touched.
    if (options.dryRun || import.changes.isEmpty())
        return clean;
    QString unreadableNow;
    // False means either changed content or a file that cannot be read now. Only the second fills
    // unreadableNow, which picks the message. This must come before save(), which would replace
    // what the other program wrote.
    if (!read.matchesFile(options.projectPath, &unreadableNow)) {
        err << (unreadableNow.isEmpty()
                    ? Text::tr("%1: not saved: the project was changed or removed on disk while "
                               "the table was read. Nothing was imported; run the import again.")
                          .arg(QDir::toNativeSeparators(options.projectPath))
                    : unreadableNow)
            << "\n";
        return unreadable;
    }
    AlarmCsv::apply(project, import);
    if (!ProjectFile::save(options.projectPath, project, error)) {
        err << error << "\n";
        return unreadable;
    }
    out << Text::tr("Saved %1").arg(QDir::toNativeSeparators(options.projectPath)) << "\n";
    return clean;
}
} // namespace

int runTool(const AppOptions &options, QTextStream &out, QTextStream &err)
{
    Project project;
    QString error;
    FileStamp stamp;
    if (!ProjectFile::load(options.projectPath, project, error, &stamp)) {
        err << error << "\n";
        return unreadable;
    }
    switch (options.tool) {
    case AppOptions::Tool::Check:
        return check(options, project, err);
    case AppOptions::Tool::ExportAlarms:
        return exportAlarms(options, project, err);
    case AppOptions::Tool::ImportAlarms:
        return importAlarms(options, project, stamp, out, err);
    // These two do nothing here beyond the load above, whose failure still returns 2.
    case AppOptions::Tool::None:
    case AppOptions::Tool::Report: // written by the report's own runner, which needs fonts
        break;
    }
    return clean;
}

} // namespace app
} // namespace host
} // namespace orv
