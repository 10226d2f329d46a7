#pragma once

#include "host/app/core/files/FileStamp.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace orv {
namespace host {
namespace app {

// The file a window shows: where it is, the stamp of what the window last
// read from or wrote to it, and a watch that says when another program
// changes or removes it. The window's own saves are not reported: after a
// save the window sets the new stamp, and a file that matches its stamp is
// unchanged.
class WatchedFile : public QObject {
    Q_OBJECT

public:
    enum class DiskState {
        Unchanged, // holds what was last read or written (or no stamp yet)
        Changed,   // holds something else
        Missing,   // is gone
    };

    explicit WatchedFile(QObject *parent = nullptr);

    // After a load or save: the file is path, and it holds what stamp says.
    void set(const QString &path, const FileStamp &stamp);
    const QString &path() const { return m_path; }
    const FileStamp &stamp() const { return m_stamp; }

    // Whether other names the same file as path(), links followed.
    bool isSameFile(const QString &other) const;
    // Reads the file now and compares it with the stamp.
    DiskState check() const;

    // While the application itself writes the file (a save running in the
    // background), what the watcher notices waits; it is looked at on
    // resuming, against the stamp set() has given by then.
    void setPaused(bool paused);

signals:
    // Once for each new content another program gives the file.
    void changedOnDisk();
    // Once each time the file disappears.
    void removedFromDisk();

private:
    void watch();
    void evaluate();

    QString m_path;
    FileStamp m_stamp;
    FileStamp m_reported; // the content last reported as changed
    bool m_reportedMissing = false;
    bool m_paused = false;
    bool m_noticedWhilePaused = false;
    QFileSystemWatcher m_watcher;
    // Gathers the several notifications one write by another program makes.
    QTimer m_settle;
};

} // namespace app
} // namespace host
} // namespace orv
