/*
 * Makes stamps of file content, consisting of size, modification time and a 128-bit XXH3 hash, and
 * compares them with a file on disk. ofBytes() and ofFile() both feed a Hasher and finish it with
 * the file's time, so bytes read in one piece or in blocks give the same hash.
 */
#include "host/app/FileStamp.h"

#include "host/app/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// For XXH3_state_t's definition: the state then lives inside the hasher.
#define XXH_STATIC_LINKING_ONLY
#include <xxhash.h>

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

struct FileStamp::Hasher::State {
    XXH3_state_t xxh;
};

FileStamp::Hasher::Hasher() : m_state(std::make_unique<State>())
{
    // The hash state must be reset before the first update.
    XXH3_128bits_reset(&m_state->xxh);
}

// Defined here because the unique_ptr can delete State only where the type is complete.
FileStamp::Hasher::~Hasher() = default;

void FileStamp::Hasher::addData(const char *data, qint64 count)
{
    XXH3_128bits_update(&m_state->xxh, data, static_cast<size_t>(count));
    m_size += count;
}

FileStamp FileStamp::Hasher::finish(const QDateTime &modified)
{
    XXH128_canonical_t canonical;
    // The canonical form has a fixed byte order, so the 16 bytes are the same on every machine.
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(&m_state->xxh));
    FileStamp stamp;
    stamp.m_size = m_size;
    stamp.m_modified = modified;
    stamp.m_hash = QByteArray(reinterpret_cast<const char *>(canonical.digest),
                              static_cast<int>(sizeof canonical.digest));
    return stamp;
}

FileStamp FileStamp::Hasher::finish(const QFileDevice &file)
{
    return finish(modificationTime(file));
}

FileStamp FileStamp::ofBytes(const QByteArray &bytes, const QFileDevice &file)
{
    // The file supplies only the modification time; its content is not read again.
    Hasher hasher;
    hasher.addData(bytes);
    return hasher.finish(file);
}

FileStamp FileStamp::ofFile(const QString &path, QString *error)
{
    QFile file(path);
    // No file gives a null stamp and leaves error alone, which lets the caller tell it from a file
    // that cannot be read.
    if (!file.exists())
        return FileStamp();
    const QString refused = RegularFile::refusal(path);
    if (!refused.isEmpty()) {
        if (error)
            *error = Text::tr("%1: cannot read the file: %2")
                         .arg(QDir::toNativeSeparators(path), refused);
        return FileStamp();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = Text::tr("%1: cannot read the file: %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return FileStamp();
    }
    Hasher hasher;
    // Reading in blocks of 64 KiB keeps memory use the same for a file of any size.
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        // A negative count is a read error, zero the end. The part hashed so far is dropped, as it
        // would stamp a shorter file.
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

bool FileStamp::matchesFile(const QString &path, QString *error) const
{
    const QFileInfo onDisk(path);
    // A different size settles it without reading the file. False with error untouched means
    // changed or gone; a failed read also sets error.
    if (!onDisk.exists() || onDisk.size() != m_size)
        return false;
    return ofFile(path, error).sameContent(*this);
}

} // namespace app
} // namespace host
} // namespace orv
