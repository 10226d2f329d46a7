#include "host/app/core/files/WatchedFile.h"

#include <QFileInfo>

namespace orv {
namespace host {
namespace app {

WatchedFile::WatchedFile(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(100);
    connect(&m_settle, &QTimer::timeout, this, &WatchedFile::evaluate);
    const auto notified = [this] {
        if (m_paused)
            m_noticedWhilePaused = true;
        else if (!m_settle.isActive())
            m_settle.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, notified);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, notified);
}

void WatchedFile::set(const QString &path, const FileStamp &stamp)
{
    m_path = path;
    m_stamp = stamp;
    m_reported = FileStamp();
    m_reportedMissing = false;
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    watch();
}

void WatchedFile::setPaused(bool pause)
{
    m_paused = pause;
    if (m_paused && m_settle.isActive()) {
        m_settle.stop();
        m_noticedWhilePaused = true;
    } else if (!m_paused && m_noticedWhilePaused) {
        m_noticedWhilePaused = false;
        m_settle.start();
    }
}

bool WatchedFile::isSameFile(const QString &other) const
{
    if (m_path.isEmpty())
        return false;
    const QFileInfo mine(m_path);
    const QFileInfo theirs(other);
    if (mine.exists() && theirs.exists())
        return mine.canonicalFilePath() == theirs.canonicalFilePath();
    return mine.absoluteFilePath() == theirs.absoluteFilePath();
}

WatchedFile::DiskState WatchedFile::check() const
{
    if (!QFileInfo::exists(m_path))
        return DiskState::Missing;
    if (m_stamp.isNull())
        return DiskState::Unchanged;
    // A file that cannot be read now is not known to hold our bytes.
    return m_stamp.matchesFile(m_path) ? DiskState::Unchanged : DiskState::Changed;
}

// A file replaced by renaming another over it (as every careful program,
// this one included, saves) drops out of the watch: add it again. While it is
// missing, its folder is watched, to see it come back.
void WatchedFile::watch()
{
    if (m_path.isEmpty())
        return;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (QFileInfo::exists(m_path)) {
        if (!m_watcher.files().contains(m_path))
            m_watcher.addPath(m_path);
        if (m_watcher.directories().contains(folder))
            m_watcher.removePath(folder);
    } else if (!m_watcher.directories().contains(folder) && QFileInfo(folder).isDir()) {
        m_watcher.addPath(folder);
    }
}

void WatchedFile::evaluate()
{
    watch();
    if (!QFileInfo::exists(m_path)) {
        if (!m_reportedMissing) {
            m_reportedMissing = true;
            emit removedFromDisk();
        }
        return;
    }
    m_reportedMissing = false;
    const FileStamp now = FileStamp::ofFile(m_path);
    // Unreadable for a moment, while another program writes: its next
    // notification tells.
    if (now.isNull() || m_stamp.isNull())
        return;
    if (now.sameContent(m_stamp)) {
        m_reported = FileStamp();
        return;
    }
    if (now.sameContent(m_reported))
        return;
    m_reported = now;
    emit changedOnDisk();
}

} // namespace app
} // namespace host
} // namespace orv
