#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

class QFileDevice;

namespace orv {
namespace host {
namespace app {

// What the application last read from or wrote to a file: its size, its
// modification time and a 128-bit hash of its bytes (XXH3). Comparing it
// with the file on disk tells whether someone else changed the file since.
// The hash tells changes apart, not forgeries: whoever can write the file can
// do anything with it anyway, and a cryptographic hash would set the pace of
// opening and saving large projects. Stamps are never stored, so the hash
// can change between versions.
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
        Hasher();
        ~Hasher();
        Hasher(const Hasher &) = delete;
        Hasher &operator=(const Hasher &) = delete;

        void addData(const char *data, qint64 size);
        void addData(const QByteArray &data) { addData(data.constData(), data.size()); }
        // The stamp of everything added, with the file's modification time.
        FileStamp finish(const QFileDevice &file);
        FileStamp finish(const QDateTime &modified);

    private:
        struct State;
        std::unique_ptr<State> m_state;
        qint64 m_size = 0;
    };

    // The null stamp: nothing was read or written.
    FileStamp() = default;

    static FileStamp ofBytes(const QByteArray &bytes, const QFileDevice &file);
    // Reads and hashes the file as it is on disk now. Null, with a reason,
    // when it cannot be read; null and no reason when there is no file.
    static FileStamp ofFile(const QString &path, QString *error = nullptr);

    bool isNull() const { return m_hash.isEmpty(); }
    qint64 size() const { return m_size; }
    const QDateTime &modified() const { return m_modified; }
    const QByteArray &hash() const { return m_hash; }

    // Whether the file holds these bytes now; another size tells without
    // reading it. False when it is gone or cannot be read (error says why).
    bool matchesFile(const QString &path, QString *error = nullptr) const;

    // Same bytes: size and hash equal. A file only touched is not changed.
    bool sameContent(const FileStamp &other) const
    {
        return m_size == other.m_size && m_hash == other.m_hash;
    }

private:
    qint64 m_size = 0;
    QDateTime m_modified;
    QByteArray m_hash;
};

} // namespace app
} // namespace host
} // namespace orv
