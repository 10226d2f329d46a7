#include "host/app/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace host {
namespace app {
namespace SafeSave {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SafeSave)
};

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Closes a descriptor whose close tells nothing worth reporting (a lock,
// a file only read) when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Hands the descriptor over to a close whose result counts.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Passes the writer's pieces on to the new file in large writes and hashes
// them, so the stamp is of exactly the bytes written, without a copy.
class StampingDevice : public QIODevice {
public:
    explicit StampingDevice(int fd) : m_fd(fd) {}

    FileStamp::Hasher hasher;
    int failure = 0; // the errno of the first failed write

    // Writes what is still buffered; false when a write failed.
    bool drain()
    {
        writeOut(m_buffer.constData(), m_buffer.size());
        m_buffer.clear();
        return failure == 0;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        constexpr qint64 chunk = 1 << 16;
        if (failure != 0)
            return -1;
        hasher.addData(data, size);
        if (m_buffer.size() + size < chunk) {
            m_buffer.append(data, int(size));
            return size;
        }
        if (!drain())
            return -1;
        writeOut(data, size);
        return failure == 0 ? size : -1;
    }

private:
    void writeOut(const char *data, qint64 size)
    {
        while (size > 0 && failure == 0) {
            const ssize_t done = ::write(m_fd, data, std::size_t(size));
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0) {
                failure = done < 0 ? errno : ENOSPC;
                setErrorString(systemError(failure));
                return;
            }
            data += done;
            size -= done;
        }
    }

    const int m_fd;
    QByteArray m_buffer;
};

std::function<void(const QString &)> &beforeReplace()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

// What a save to target names its new file: the target's name, a mark and
// as many letters or digits.
constexpr int randomLetters = 6;

QString leftoverPrefix(const QString &target)
{
    return target + QStringLiteral(".saving-");
}

bool isLeftoverOf(const QString &fileName, const QString &prefix)
{
    if (fileName.size() != prefix.size() + randomLetters || !fileName.startsWith(prefix))
        return false;
    for (int at = prefix.size(); at < fileName.size(); ++at) {
        const QChar c = fileName.at(at);
        if (c.unicode() > 0x7f || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

// Removes the new files that killed saves to target left; one that a
// running save holds locked stays.
void removeLeftovers(const QString &target)
{
    const QFileInfo info(target);
    const QString prefix = leftoverPrefix(info.fileName());
    const QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &name : names) {
        if (!isLeftoverOf(name, prefix))
            continue;
        const QByteArray path = encoded(folder.filePath(name));
        const Descriptor file(
            ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        if (file.get() >= 0 && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(file.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
    }
}

// Creates the new file beside target and locks it, so that no other save
// takes it for a leftover. 0, or the errno of the failure.
int createBeside(const QString &target, QString &name, Descriptor &file, Descriptor &lock)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = leftoverPrefix(target);
        for (int i = 0; i < randomLetters; ++i)
            name +=
                QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
        const QByteArray path = encoded(name);
        file.reset(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.get() < 0 && errno == EEXIST)
            continue;
        if (file.get() < 0)
            return errno;
        // Where the file system has no locks, the save goes on without: no
        // leftover is removed there either, since that takes the lock too.
        lock.reset(::open(path.constData(), O_RDONLY | O_CLOEXEC));
        if (lock.get() >= 0)
            ::flock(lock.get(), LOCK_EX | LOCK_NB);
        return 0;
    }
    return EEXIST;
}

// Some file systems cannot sync a file or a folder at all; there is nothing
// more to do on them.
bool synced(int result)
{
    return result == 0 || errno == EINVAL;
}

// Why the new file could not be created, in terms the user can act on.
QString openFailure(const QString &path, const QFileInfo &target, const QString &reason)
{
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return Text::tr("%1: not saved: the folder %2 does not exist. "
                        "Choose another folder.")
            .arg(shown(path), shown(folder.filePath()));
    if (!folder.isDir())
        return Text::tr("%1: not saved: %2 is a file, not a folder. "
                        "Choose another folder.")
            .arg(shown(path), shown(folder.filePath()));
    if (!folder.isWritable())
        return Text::tr("%1: not saved: the folder %2 cannot be written (%3). "
                        "Choose another folder.")
            .arg(shown(path), shown(folder.filePath()), reason);
    return Text::tr("%1: not saved: %2").arg(shown(path), reason);
}
} // namespace

QString resolvedTarget(const QString &path, QString &error)
{
    // As deep as the system itself follows links.
    constexpr int maximumDepth = 40;
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == maximumDepth) {
            error =
                Text::tr("%1: not saved: its symbolic links loop or go too deep.").arg(shown(path));
            return QString();
        }
        info.setFile(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

bool save(const QString &path, const QByteArray &bytes, QString &error, FileStamp *written,
          Guard *guard)
{
    return save(
        path,
        [&bytes](QIODevice &out, QString &problem) {
            if (out.write(bytes) == bytes.size())
                return true;
            problem = out.errorString();
            return false;
        },
        error, written, guard);
}

bool save(const QString &path, const Writer &writer, QString &error, FileStamp *written,
          Guard *guard)
{
    const QString target = resolvedTarget(path, error);
    if (target.isEmpty())
        return false;
    const QFileInfo info(target);
    if (info.exists() && info.isDir()) {
        error = Text::tr("%1: not saved: it is a folder. Choose another name.").arg(shown(path));
        return false;
    }
    if (info.exists() && !info.isFile()) {
        error = Text::tr("%1: not saved: it is not a regular file but a device, pipe or "
                         "socket, and only regular files are replaced. Choose another "
                         "name.")
                    .arg(shown(path));
        return false;
    }
    if (info.exists() && !info.isWritable()) {
        error = Text::tr("%1: not saved: the file is read-only. "
                         "Choose another name.")
                    .arg(shown(path));
        return false;
    }

    removeLeftovers(target);
    QString newFile;
    Descriptor file;
    Descriptor lock;
    if (const int code = createBeside(target, newFile, file, lock)) {
        error = openFailure(path, info, systemError(code));
        return false;
    }
    const QByteArray newName = encoded(newFile);
    const auto fail = [&](const QString &reason) {
        ::unlink(newName.constData());
        error = Text::tr("%1: not saved: %2").arg(shown(path), reason);
        return false;
    };
    // The replacement keeps the permissions of the file it replaces.
    struct stat previous {};
    if (info.exists() && ::stat(encoded(target).constData(), &previous) == 0 &&
        ::fchmod(file.get(), previous.st_mode & 07777) != 0)
        return fail(systemError(errno));

    StampingDevice out(file.get());
    out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QString problem;
    const bool complete = writer(out, problem);
    // A write error outranks what the writer made of it.
    if (!out.drain() || !complete)
        return fail(out.failure != 0 ? out.errorString() : problem);
    if (!synced(::fdatasync(file.get())))
        return fail(systemError(errno));
    // Some file systems report a failed write only here.
    if (::close(file.release()) != 0)
        return fail(systemError(errno));

    // A copy: the hook may remove itself.
    if (const auto hook = beforeReplace())
        hook(target);
    if (guard) {
        QString unreadable;
        if (!guard->expected.matchesFile(target, &unreadable)) {
            ::unlink(newName.constData());
            guard->changed = unreadable.isEmpty();
            error = guard->changed
                        ? Text::tr("%1: not saved: another program changed or removed the file "
                                   "while it was being saved here.")
                              .arg(shown(path))
                        : unreadable;
            return false;
        }
    }
    if (::rename(newName.constData(), encoded(target).constData()) != 0)
        return fail(systemError(errno));
    const FileStamp stamp = out.hasher.finish(QFileInfo(target).lastModified());

    const QString folder = info.absolutePath();
    const Descriptor folderFile(
        ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFile.get() < 0 || !synced(::fsync(folderFile.get()))) {
        const int code = errno;
        error = Text::tr("%1: written, but the folder %2 could not be synced to the disk (%3), "
                         "so the new content may be lost in a power cut. Save again.")
                    .arg(shown(path), shown(folder), systemError(code));
        return false;
    }
    if (written)
        *written = stamp;
    return true;
}

void setBeforeReplace(const std::function<void(const QString &target)> &hook)
{
    beforeReplace() = hook;
}

} // namespace SafeSave
} // namespace app
} // namespace host
} // namespace orv
