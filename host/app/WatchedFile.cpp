#include "host/app/WatchedFile.h"

#include <QFileInfo>

namespace orv {
namespace host {
namespace app {

WatchedFile::WatchedFile(QObject *parent) : QObject(parent)
{
    settle.setSingleShot(true);
    settle.setInterval(100);
    connect(&settle, &QTimer::timeout, this, &WatchedFile::evaluate);
    const auto notified = [this] {
        if (paused)
            noticedWhilePaused = true;
        else if (!settle.isActive())
            settle.start();
    };
    connect(&watcher, &QFileSystemWatcher::fileChanged, this, notified);
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this, notified);
}

void WatchedFile::set(const QString &path, const FileStamp &stamp)
{
    filePath = path;
    fileStamp = stamp;
    reported = FileStamp();
    reportedMissing = false;
    const QStringList watched = watcher.files() + watcher.directories();
    if (!watched.isEmpty())
        watcher.removePaths(watched);
    watch();
}

void WatchedFile::setPaused(bool pause)
{
    paused = pause;
    if (paused && settle.isActive()) {
        settle.stop();
        noticedWhilePaused = true;
    } else if (!paused && noticedWhilePaused) {
        noticedWhilePaused = false;
        settle.start();
    }
}

bool WatchedFile::isSameFile(const QString &other) const
{
    if (filePath.isEmpty())
        return false;
    const QFileInfo mine(filePath);
    const QFileInfo theirs(other);
    if (mine.exists() && theirs.exists())
        return mine.canonicalFilePath() == theirs.canonicalFilePath();
    return mine.absoluteFilePath() == theirs.absoluteFilePath();
}

WatchedFile::DiskState WatchedFile::check() const
{
    const QFileInfo onDisk(filePath);
    if (!onDisk.exists())
        return DiskState::Missing;
    if (fileStamp.isNull())
        return DiskState::Unchanged;
    // Another size is another content, without reading a large file.
    if (onDisk.size() != fileStamp.size())
        return DiskState::Changed;
    // A file that cannot be read now is not known to hold our bytes.
    const FileStamp now = FileStamp::ofFile(filePath);
    return now.sameContent(fileStamp) ? DiskState::Unchanged : DiskState::Changed;
}

// A file replaced by renaming another over it (as every careful program,
// this one included, saves) drops out of the watch: add it again. While it is
// missing, its folder is watched, to see it come back.
void WatchedFile::watch()
{
    if (filePath.isEmpty())
        return;
    const QString folder = QFileInfo(filePath).absolutePath();
    if (QFileInfo::exists(filePath)) {
        if (!watcher.files().contains(filePath))
            watcher.addPath(filePath);
        if (watcher.directories().contains(folder))
            watcher.removePath(folder);
    } else if (!watcher.directories().contains(folder) && QFileInfo(folder).isDir()) {
        watcher.addPath(folder);
    }
}

void WatchedFile::evaluate()
{
    watch();
    if (!QFileInfo::exists(filePath)) {
        if (!reportedMissing) {
            reportedMissing = true;
            emit removedFromDisk();
        }
        return;
    }
    reportedMissing = false;
    const FileStamp now = FileStamp::ofFile(filePath);
    // Unreadable for a moment, while another program writes: its next
    // notification tells.
    if (now.isNull() || fileStamp.isNull())
        return;
    if (now.sameContent(fileStamp)) {
        reported = FileStamp();
        return;
    }
    if (now.sameContent(reported))
        return;
    reported = now;
    emit changedOnDisk();
}

} // namespace app
} // namespace host
} // namespace orv
