#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QString>

class QFileDevice;

namespace orv {
namespace host {
namespace app {

// What the application last read from or wrote to a file: its size, its
// modification time and a SHA-256 hash of its bytes. Comparing it with the
// file on disk tells whether someone else changed the file since.
//
// A reader stamps the bytes it read: FileStamp::ofBytes(text, file), or, when
// it streams, a FileStamp::Hasher fed with every block and finished with the
// open file. The stamp is of the bytes that were actually read, so a change
// made while reading shows up at the next comparison.
class FileStamp {
public:
    // Hashes bytes as they are read or written, for files too big to hold twice.
    class Hasher {
    public:
        void addData(const char *data, qint64 size);
        void addData(const QByteArray &data) { addData(data.constData(), data.size()); }
        // The stamp of everything added, with the file's modification time.
        FileStamp finish(const QFileDevice &file);
        FileStamp finish(const QDateTime &modified);

    private:
        QCryptographicHash hash{QCryptographicHash::Sha256};
        qint64 size = 0;
    };

    // The null stamp: nothing was read or written.
    FileStamp() = default;

    static FileStamp ofBytes(const QByteArray &bytes, const QFileDevice &file);
    // Reads and hashes the file as it is on disk now. Null, with a reason,
    // when it cannot be read; null and no reason when there is no file.
    static FileStamp ofFile(const QString &path, QString *error = nullptr);

    bool isNull() const { return sha256.isEmpty(); }
    qint64 size() const { return bytes; }
    const QDateTime &modified() const { return modifiedAt; }
    const QByteArray &hash() const { return sha256; }

    // Same bytes: size and hash equal. A file only touched is not changed.
    bool sameContent(const FileStamp &other) const
    {
        return bytes == other.bytes && sha256 == other.sha256;
    }

private:
    qint64 bytes = 0;
    QDateTime modifiedAt;
    QByteArray sha256;
};

} // namespace app
} // namespace host
} // namespace orv
