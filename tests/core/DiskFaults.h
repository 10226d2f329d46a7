#pragma once

// Real write faults for the save tests: a small file system, full or
// read-only, and a limit on the size of files this process may write.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#endif

namespace apptest {

// A 64 KiB tmpfs mounted on a temporary folder, where this process may mount
// one (root on Linux); unmounted when it goes.
class SmallFileSystem {
public:
    enum Mode { Writable, ReadOnly };

    explicit SmallFileSystem(Mode mode = Writable)
    {
#ifdef Q_OS_LINUX
        const unsigned long flags = mode == ReadOnly ? MS_RDONLY : 0;
        m_mounted = m_folder.isValid() &&
                    ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", flags,
                            "size=64k") == 0;
#else
        Q_UNUSED(mode);
#endif
    }
    ~SmallFileSystem()
    {
#ifdef Q_OS_LINUX
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
#endif
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const
    {
        return m_mounted;
    }
    QString path() const
    {
        return m_folder.path();
    }
    QString filePath(const QString &name) const
    {
        return m_folder.filePath(name);
    }

    // Writes a file of zeros until the file system has no room left.
    bool fill() const
    {
        QFile filler(m_folder.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(1024, '\0');
        while (filler.write(block) == block.size()) {
        }
        return filler.error() != QFileDevice::NoError;
    }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

#ifdef Q_OS_UNIX
// While it lives, writing a file beyond limit bytes fails as on a full disk
// (EFBIG instead of the default signal), on any file system, without rights.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit lowered = m_previous;
        lowered.rlim_cur = limit;
        m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return m_active; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_active = false;
};
#endif

} // namespace apptest
