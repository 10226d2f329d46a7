/*
 * Applies one named alarm profile to the variables a wildcard matches and saves the project. The
 * paste is worked out first and reported on out; only when that report got through is the document
 * changed and the file written. Until then every return leaves both as they were. Refused
 * variables do not stop the others, but they stay visible in the exit status.
 */
#include "host/app/core/runtime/ProfileTool.h"

#include "host/app/core/alarms/AlarmProfiles.h"
#include "host/app/core/document/ProjectDocument.h"
#include "host/app/core/project/ProjectFile.h"
#include "host/app/core/runtime/ToolStatus.h"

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

} // namespace

int applyProfile(const AppOptions &options, ProjectDocument &document, const FileStamp &read,
                 QTextStream &out, QTextStream &err)
{
    const Project &project = document.project();
    const QString path = QDir::toNativeSeparators(options.projectPath);
    // A negative row means no profile has that name; the names that do exist are then listed to
    // help correct the call.
    const int row = profileRow(project.profiles, options.profile);
    if (row < 0) {
        QStringList names;
        for (const AlarmProfile &profile : project.profiles)
            names << profile.name;
        err << (names.isEmpty() ? Text::tr("%1: has no alarm profile \"%2\"; it has none.")
                                      .arg(path, options.profile)
                                : Text::tr("%1: has no alarm profile \"%2\"; it has %3.")
                                      .arg(path, options.profile, names.join(QStringLiteral(", "))))
            << "\n";
        return unreadable;
    }
    const AlarmProfile &profile = project.profiles.at(row);
    const QList<int> targets = variablesMatching(project, options.wildcard);
    if (targets.isEmpty()) {
        err << Text::tr("%1: no variable's name matches \"%2\"; nothing changed.")
                   .arg(path, options.wildcard)
            << "\n";
        return problemsFound;
    }
    AlarmPaste paste = applyAlarmProfile(profile, project, targets);
    // With 5 matching variables and 2 skipped, 3 is the number told; it also selects the plural
    // form through %n.
    const int took = targets.size() - paste.skipped.size();
    out << (options.dryRun
                ? Text::tr("The alarm profile \"%1\" would be applied to %n variable(s); "
                           "nothing saved.",
                           nullptr, took)
                : Text::tr("Applied the alarm profile \"%1\" to %n variable(s).", nullptr, took))
               .arg(profile.name)
        << "\n";
    if (!paste.skipped.isEmpty())
        err << Text::tr("Not applied to %1: their data types have another alarm table.")
                   .arg(paste.skipped.join(QStringLiteral(", ")))
            << "\n";
    // Settled before the dry run returns, so a dry run with refusals ends with 1 just as a real
    // run does.
    const int status = paste.skipped.isEmpty() ? clean : problemsFound;
    // The stream buffers its text, so a failed write may show in status() only after a flush;
    // without it the project could be saved with its report lost.
    out.flush();
    if (out.status() != QTextStream::Ok)
        return unreadable;
    // With no changes the file is not rewritten.
    if (options.dryRun || paste.changes.isEmpty())
        return status;
    QList<int> rows;
    QList<Variable> variables;
    // rows and variables stay parallel: entry i of one belongs to entry i of the other. The
    // changed variables are moved out, so paste.changes must not be read after this loop.
    for (auto &change : paste.changes) {
        rows.append(change.first);
        variables.append(std::move(change.second));
    }
    // Must come before the save, which is handed project, the document's own data.
    document.swapVariables(rows, variables);
    QString error;
    SafeSave::Guard guard{read};
    if (!ProjectFile::save(options.projectPath, project, error, nullptr, {}, &guard)) {
        err << (guard.changed ? Text::tr("%1: not saved: the project was changed or removed on "
                                         "disk meanwhile. Nothing was applied; run it again.")
                                    .arg(path)
                              : error)
            << "\n";
        return unreadable;
    }
    out << Text::tr("Saved %1").arg(path) << "\n";
    out.flush();
    // The project is already saved here; a lost last line still makes the status 2.
    return out.status() == QTextStream::Ok ? status : unreadable;
}

} // namespace app
} // namespace host
} // namespace orv
