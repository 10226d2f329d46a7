#include "host/app/core/runtime/CommandLineTools.h"

#include "host/app/core/alarmcsv/AlarmCsv.h"
#include "host/app/core/alarmcsv/AlarmCsvFile.h"
#include "host/app/core/alarmcsv/ImportSummary.h"
#include "host/app/core/alarms/ProjectAdvice.h"
#include "host/app/core/alarms/ProjectCheck.h"
#include "host/app/core/changes/ChangeTools.h"
#include "host/app/core/document/ProjectDocument.h"
#include "host/app/core/project/ProjectFile.h"
#include "host/app/core/runtime/ProfileTool.h"
#include "host/app/core/runtime/ToolStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <sys/stat.h>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CommandLineTools)
};

int check(const AppOptions &options, const Project &project, QTextStream &err)
{
    const QStringList problems = checkProject(project);
    for (const QString &problem : problems)
        err << QDir::toNativeSeparators(options.projectPath) << ": " << problem << "\n";
    const QVector<Advice> advice = adviseProject(project);
    for (const Advice &entry : advice)
        err << QDir::toNativeSeparators(options.projectPath) << ": " << adviceLine(project, entry)
            << "\n";
    return problems.isEmpty() && (advice.isEmpty() || !options.strict) ? clean : problemsFound;
}

// Whether both names lead to one file: through links, other spellings of the
// path, or hard links.
bool isSameFile(const QString &one, const QString &other)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(one).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(other).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// A report that did not reach standard output is a failure, not a success
// that nobody saw.
bool reported(QTextStream &out, QTextStream &err)
{
    out.flush();
    if (out.status() == QTextStream::Ok)
        return true;
    const QIODevice *device = out.device();
    err << Text::tr("alarming-host: the report could not be written to standard output (%1).")
               .arg(device ? device->errorString() : QString())
        << "\n";
    return false;
}

int exportAlarms(const AppOptions &options, const Project &project, QTextStream &err)
{
    if (isSameFile(options.csvPath, options.projectPath)) {
        err << Text::tr("%1: not exported: it is the project file itself. Choose another name "
                        "for the table.")
                   .arg(QDir::toNativeSeparators(options.csvPath))
            << "\n";
        return unreadable;
    }
    QString error;
    if (!AlarmCsvFile::exportAlarms(options.csvPath, project, {}, error, options.csvDialect)) {
        err << error << "\n";
        return unreadable;
    }
    return clean;
}

// read is the stamp of the project as it was loaded: another program's save
// since then, until the moment the file is replaced, is not overwritten with
// a project that lacks it.
int importAlarms(const AppOptions &options, ProjectDocument &document, const FileStamp &read,
                 QTextStream &out, QTextStream &err)
{
    const Project &project = document.project();
    QByteArray bytes;
    QString error;
    if (!AlarmCsvFile::read(options.csvPath, bytes, error)) {
        err << error << "\n";
        return unreadable;
    }
    const AlarmCsv::Import import =
        AlarmCsv::importAlarms(project, bytes, QDir::toNativeSeparators(options.csvPath));
    if (!import.problems.isEmpty()) {
        for (const QString &problem : import.problems)
            err << problem << "\n";
        // Bytes that are no table are a file that could not be read.
        if (import.notATable)
            return unreadable;
        err << Text::tr("Nothing imported: the table has %n fault(s).", nullptr, import.faultCount)
            << "\n";
        return problemsFound;
    }
    out << ImportSummary::text(import);
    // Saved only when the summary of what changes was delivered.
    if (!reported(out, err))
        return unreadable;
    if (options.dryRun || import.changes.isEmpty())
        return clean;
    QList<int> rows;
    QList<Variable> variables;
    for (const AlarmCsv::VariableChange &change : import.changes) {
        rows.append(change.row);
        variables.append(change.after);
    }
    document.swapVariables(rows, variables);
    SafeSave::Guard guard{read};
    if (!ProjectFile::save(options.projectPath, project, error, nullptr, {}, &guard)) {
        err << (guard.changed
                    ? Text::tr("%1: not saved: the project was changed or removed on disk while "
                               "the import ran. Nothing was imported; run the import again.")
                          .arg(QDir::toNativeSeparators(options.projectPath))
                    : error)
            << "\n";
        return unreadable;
    }
    out << Text::tr("Saved %1").arg(QDir::toNativeSeparators(options.projectPath)) << "\n";
    return reported(out, err) ? clean : unreadable;
}
} // namespace

int runTool(const AppOptions &options, QTextStream &out, QTextStream &err)
{
    // These read projects of their own.
    switch (options.tool) {
    case AppOptions::Tool::Diff:
        return ChangeTools::diff(options, out, err);
    case AppOptions::Tool::Merge:
        return ChangeTools::merge(options, err);
    case AppOptions::Tool::Text:
        return ChangeTools::text(options, out, err);
    default:
        break;
    }
    // The process ends after its tool: the project's document is left to the
    // exit rather than freed string by string (a tenth of a large check), and
    // stays reachable, so that no leak check counts it; so is what a failed
    // read left. A later run in the same process frees the one before.
    static ProjectDocument *lastDocument = nullptr;
    delete lastDocument;
    Project loaded;
    QString error;
    FileStamp stamp;
    const bool read = ProjectFile::load(options.projectPath, loaded, error, &stamp);
    lastDocument = new ProjectDocument(std::move(loaded));
    if (!read) {
        err << error << "\n";
        return unreadable;
    }
    ProjectDocument &document = *lastDocument;
    const Project &project = document.project();
    switch (options.tool) {
    case AppOptions::Tool::Check:
        return check(options, project, err);
    case AppOptions::Tool::ExportAlarms:
        return exportAlarms(options, project, err);
    case AppOptions::Tool::ImportAlarms:
        return importAlarms(options, document, stamp, out, err);
    case AppOptions::Tool::ApplyProfile:
        return applyProfile(options, document, stamp, out, err);
    case AppOptions::Tool::None:
    case AppOptions::Tool::Report: // written by the report's own runner, which needs fonts
    case AppOptions::Tool::Diff:   // these read projects of their own, above
    case AppOptions::Tool::Merge:
    case AppOptions::Tool::Text:
        break;
    }
    return clean;
}

} // namespace app
} // namespace host
} // namespace orv
