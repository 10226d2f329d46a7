/*
 * Moves projects between disk and memory and puts failures into words. A load reads the whole file
 * into one padded buffer, which the parser, the hash for the stamp and the project's kept source
 * share. A save checks the project first, then lets SafeSave call back for the JSON.
 */
#include "host/app/core/project/ProjectFile.h"

#include "host/app/core/files/RegularFile.h"
#include "host/app/core/files/SafeSave.h"
#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/text/TextPosition.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <future>
#include <memory>
#include <new>

namespace orv {
namespace host {
namespace app {
namespace ProjectFile {

namespace {
// Gives the free functions here a tr() whose translation context is "ProjectFile".
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)
};

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

bool load(const QString &path, Project &project, QString &error, FileStamp *stamp,
          const ProjectJson::Progress &progress)
{
    const QString refused = RegularFile::refusal(path);
    if (!refused.isEmpty()) {
        // An empty path has no name to put in front, and the message would otherwise begin with a
        // bare colon.
        error = path.isEmpty()
                    ? Text::tr("cannot open the project: %1").arg(refused)
                    : Text::tr("%1: cannot open the project: %2").arg(shown(path), refused);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = Text::tr("%1: cannot open the project: %2").arg(shown(path), file.errorString());
        return false;
    }
    // The parser looks a few bytes past the text: read into a buffer that has them.
    const qint64 size = file.size();
    // nothrow turns a failed allocation into the message below instead of an exception. The
    // padding is left unset, as its values do not matter.
    std::unique_ptr<char[]> text(new (std::nothrow) char[std::size_t(size) + ProjectJson::padding]);
    if (!text) {
        error = Text::tr("%1: cannot open the project: not enough memory").arg(shown(path));
        return false;
    }
    qint64 got = 0;
    // One read may deliver less than was asked for, so reading goes on until size bytes are in or
    // a read gives nothing more.
    while (got < size) {
        const qint64 read = file.read(text.get() + got, size - got);
        if (read <= 0)
            break;
        got += read;
    }
    if (file.error() == QFileDevice::NoError && got < size) {
        error = Text::tr("%1: cannot read the project: it ended after %2 of its %3 bytes; another "
                         "program may be writing it")
                    .arg(shown(path))
                    .arg(got)
                    .arg(size);
        return false;
    }
    if (got != size || file.error() != QFileDevice::NoError) {
        error = Text::tr("%1: cannot read the project: %2").arg(shown(path), file.errorString());
        return false;
    }
    // Shared with the project, which keeps the text it was read from.
    const std::shared_ptr<char[]> owned(std::move(text));
    // The stamp's hash takes about as long as the parse: both run at once.
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    file.close();
    std::future<FileStamp> hashed;
    // The task uses owned by reference. A future from std::async waits in its destructor, and
    // hashed is declared after owned, so even a failed parse returns only once the hash is done
    // with the buffer.
    if (stamp)
        hashed = std::async(std::launch::async, [&owned, size, modified] {
            FileStamp::Hasher hasher;
            hasher.addData(owned.get(), size);
            return hasher.finish(modified);
        });
    ProjectJson::ReadError problem;
    if (ProjectJson::readKept(std::shared_ptr<const char>(owned, owned.get()), std::size_t(size),
                              project, problem, progress)) {
        if (stamp)
            *stamp = hashed.get();
        return true;
    }
    // A member given twice has an offset too but is well-formed JSON, so it gets the line and
    // column without the words "not valid JSON".
    if (problem.offset >= 0) {
        const TextPosition at = textPosition(owned.get(), std::size_t(size), problem.offset);
        error = (problem.inJson ? Text::tr("%1:%2:%3: not valid JSON: %4")
                                : QStringLiteral("%1:%2:%3: %4"))
                    .arg(shown(path))
                    .arg(at.line)
                    .arg(at.column)
                    .arg(problem.reason);
    } else {
        error = QStringLiteral("%1: %2").arg(shown(path), problem.reason);
    }
    return false;
}

bool save(const QString &path, const Project &project, QString &error, FileStamp *stamp,
          const ProjectJson::Progress &progress, SafeSave::Guard *guard)
{
    // The project's own faults are found before anything is written.
    QString problem;
    if (!ProjectJson::canWrite(project, problem)) {
        error = Text::tr("%1: not saved: %2").arg(shown(path), problem);
        return false;
    }
    return SafeSave::save(
        path,
        [&](QIODevice &out, QString &reason) {
            return ProjectJson::write(project, out, reason, progress);
        },
        error, stamp, guard);
}

} // namespace ProjectFile
} // namespace app
} // namespace host
} // namespace orv
