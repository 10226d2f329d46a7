#include "host/app/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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

// Passes every write straight on to the save file and hashes what it took,
// so the stamp is of exactly the bytes written, without a copy.
class StampingDevice : public QIODevice {
public:
    explicit StampingDevice(QSaveFile &target) : m_target(target) {}

    FileStamp::Hasher hasher;
    bool failed = false;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 written = m_target.write(data, size);
        if (written != size) {
            failed = true;
            setErrorString(m_target.errorString());
            return -1;
        }
        hasher.addData(data, size);
        return size;
    }

private:
    QSaveFile &m_target;
};

// Why the save file could not be created, in terms the user can act on.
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
    if (target.exists() && !target.isWritable())
        return Text::tr("%1: not saved: the file is read-only. "
                        "Choose another name.")
            .arg(shown(path));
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

bool save(const QString &path, const QByteArray &bytes, QString &error, FileStamp *written)
{
    return save(
        path,
        [&bytes](QIODevice &out, QString &problem) {
            if (out.write(bytes) == bytes.size())
                return true;
            problem = out.errorString();
            return false;
        },
        error, written);
}

bool save(const QString &path, const Writer &writer, QString &error, FileStamp *written)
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

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        error = openFailure(path, info, file.errorString());
        return false;
    }
    StampingDevice out(file);
    out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QString problem;
    if (!writer(out, problem) || out.failed) {
        // A write error outranks what the writer made of it.
        error = Text::tr("%1: not saved: %2")
                    .arg(shown(path), out.failed ? file.errorString() : problem);
        file.cancelWriting();
        return false;
    }
    // commit() alone can miss a failure of the last, buffered write.
    if (!file.flush() || !file.commit()) {
        error = Text::tr("%1: not saved: %2").arg(shown(path), file.errorString());
        file.cancelWriting();
        return false;
    }
    if (written)
        *written = out.hasher.finish(QFileInfo(target).lastModified());
    return true;
}

} // namespace SafeSave
} // namespace app
} // namespace host
} // namespace orv
