/*
 * Runs the three command-line jobs on project files: load the inputs, pass them to the code that
 * compares, merges or writes them as text, and turn the outcome into an exit status. Inputs go
 * through load(), which tells a failure on err, and a job stops at the first file that fails.
 * Report bytes bypass the text stream and go straight to its device, so the stream is flushed
 * first. Only merge() writes a project file: it saves over ours, and only when the merged project
 * differs from it.
 */
#include "host/app/core/changes/ChangeTools.h"

#include "host/app/core/changes/DiffReport.h"
#include "host/app/core/changes/ProjectDiff.h"
#include "host/app/core/changes/ProjectMerge.h"
#include "host/app/core/changes/ProjectText.h"
#include "host/app/core/project/ProjectFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace orv {
namespace host {
namespace app {
namespace ChangeTools {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ChangeTools)
};

enum Status { clean = 0, differences = 1, unreadable = 2 };

// On failure the message is already on err, so callers only return unreadable. The stamp is for
// merge(), which hands it to the save to notice a change made on disk in between.
bool load(const QString &path, Project &project, QTextStream &err, FileStamp *stamp = nullptr)
{
    QString error;
    if (ProjectFile::load(path, project, error, stamp))
        return true;
    err << error << "\n";
    return false;
}

// A report that did not reach standard output is a failure, not a success
// that nobody saw.
void tellLost(const QIODevice &device, QTextStream &err)
{
    err << Text::tr("alarming-host: the report could not be written to standard output (%1).")
               .arg(device.errorString())
        << "\n";
}

// The bytes as they are (UTF-8, whatever the locale's codec); false, told
// on err, when they did not reach out.
bool deliver(const QByteArray &bytes, QTextStream &out, QTextStream &err)
{
    QIODevice *device = out.device();
    // A stream over a string has no device, so the bytes are decoded and go through the stream
    // itself.
    if (!device) {
        out << QString::fromUtf8(bytes);
        return true;
    }
    // Text still in the stream's buffer must leave first, or it would land after the bytes written
    // directly.
    out.flush();
    // A short count and the -1 of an error both differ from the size, so both count as a lost
    // report.
    if (device->write(bytes) == bytes.size())
        return true;
    tellLost(*device, err);
    return false;
}

DiffReport::Format formatOf(AppOptions::DiffFormat format)
{
    switch (format) {
    case AppOptions::DiffFormat::Csv:
        return DiffReport::Format::Csv;
    case AppOptions::DiffFormat::Html:
        return DiffReport::Format::Html;
    case AppOptions::DiffFormat::Text:
        break;
    }
    return DiffReport::Format::Text;
}
} // namespace

int diff(const AppOptions &options, QTextStream &out, QTextStream &err)
{
    Project before;
    Project after;
    const QString &beforePath = options.projects.at(0);
    const QString &afterPath = options.projects.at(1);
    if (!load(beforePath, before, err) || !load(afterPath, after, err))
        return unreadable;
    const QList<ProjectDiff::Difference> found = ProjectDiff::compare(before, after);
    const QByteArray report = DiffReport::write(found, formatOf(options.diffFormat),
                                                QDir::toNativeSeparators(beforePath),
                                                QDir::toNativeSeparators(afterPath));
    if (!deliver(report, out, err))
        return unreadable;
    return found.isEmpty() ? clean : differences;
}

int merge(const AppOptions &options, QTextStream &err)
{
    Project base;
    Project ours;
    Project theirs;
    FileStamp oursRead;
    // The paths come as base, ours, theirs, and at() needs all three to be there. Ours is also the
    // file the result is saved to.
    const QString &oursPath = options.projects.at(1);
    if (!load(options.projects.at(0), base, err) || !load(oursPath, ours, err, &oursRead) ||
        !load(options.projects.at(2), theirs, err))
        return unreadable;
    const ProjectMerge::Result result = ProjectMerge::merge(base, ours, theirs);
    // Conflicts are told before the save, so they are on err even if the save then fails and the
    // status becomes unreadable.
    for (const ProjectMerge::Conflict &conflict : result.conflicts)
        err << Text::tr("alarming-host: conflict: %1").arg(ProjectMerge::text(conflict)) << "\n";
    // Ours as it is when theirs brings nothing: not even its layout changes.
    if (result.merged != ours) {
        QString error;
        // Holds the stamp taken when ours was read. After a failed save, guard.changed tells a
        // file that changed since then from other failures, whose text is in error.
        SafeSave::Guard guard{oursRead};
        if (!ProjectFile::save(oursPath, result.merged, error, nullptr, {}, &guard)) {
            err << (guard.changed
                        ? Text::tr("%1: not saved: the project was changed or removed on disk "
                                   "while the merge ran. Run the merge again.")
                              .arg(QDir::toNativeSeparators(oursPath))
                        : error)
                << "\n";
            return unreadable;
        }
    }
    // Conflicts do not hold back the save: the file already has ours' side of each, and the status
    // tells the caller that some are left to settle.
    return result.conflicts.isEmpty() ? clean : differences;
}

int text(const AppOptions &options, QTextStream &out, QTextStream &err)
{
    Project project;
    if (!load(options.projectPath, project, err))
        return unreadable;
    QIODevice *device = out.device();
    // ProjectText::write needs a device, so without one the text is gathered in memory and then
    // decoded into the stream.
    if (!device) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ProjectText::write(project, buffer);
        out << QString::fromUtf8(buffer.data());
        return clean;
    }
    // Straight to the device: the text of a large project is never held whole.
    out.flush();
    if (ProjectText::write(project, *device))
        return clean;
    tellLost(*device, err);
    return unreadable;
}

} // namespace ChangeTools
} // namespace app
} // namespace host
} // namespace orv
