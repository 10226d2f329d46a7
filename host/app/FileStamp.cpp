#include "host/app/FileStamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(FileStamp)
};

QDateTime modificationTime(const QFileDevice &file)
{
    return file.fileTime(QFileDevice::FileModificationTime);
}
} // namespace

void FileStamp::Hasher::addData(const char *data, qint64 count)
{
    // fromRawData: no copy; the one form Qt 5 and Qt 6 both take without a warning.
    hash.addData(QByteArray::fromRawData(data, static_cast<int>(count)));
    size += count;
}

FileStamp FileStamp::Hasher::finish(const QDateTime &modified)
{
    FileStamp stamp;
    stamp.bytes = size;
    stamp.modifiedAt = modified;
    stamp.sha256 = hash.result();
    return stamp;
}

FileStamp FileStamp::Hasher::finish(const QFileDevice &file)
{
    return finish(modificationTime(file));
}

FileStamp FileStamp::ofBytes(const QByteArray &bytes, const QFileDevice &file)
{
    Hasher hasher;
    hasher.addData(bytes);
    return hasher.finish(file);
}

FileStamp FileStamp::ofFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.exists())
        return FileStamp();
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = Text::tr("%1: cannot read the file: %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return FileStamp();
    }
    Hasher hasher;
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        if (got < 0) {
            if (error)
                *error = Text::tr("%1: cannot read the file: %2")
                             .arg(QDir::toNativeSeparators(path), file.errorString());
            return FileStamp();
        }
        if (got == 0)
            break;
        hasher.addData(block.constData(), got);
    }
    return hasher.finish(file);
}

} // namespace app
} // namespace host
} // namespace orv
