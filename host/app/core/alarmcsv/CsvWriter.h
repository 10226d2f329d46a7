#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>

class QIODevice;

namespace orv {
namespace host {
namespace app {

// Writes the records of a table (CsvTable's format) straight into the file's
// bytes, field by field: no string is made per field, and the bytes grow in
// large steps rather than by every character. Given a device, it hands the
// bytes on in blocks of whole records, so a table of any size needs only one
// block of memory, and that one stays in the processor's cache.
class CsvWriter {
public:
    // Continues after the bytes given (a byte-order mark, records before).
    explicit CsvWriter(QByteArray start = QByteArray());
    // Writes into device, starting with start; see finish().
    CsvWriter(QIODevice &device, QByteArray start);
    CsvWriter(const CsvWriter &) = delete;
    CsvWriter &operator=(const CsvWriter &) = delete;

    // The byte between fields: a comma unless set.
    void setSeparator(char separator) { m_separator = separator; }
    // Any text; quoted when it holds a comma, the separator, a quote or a
    // line break.
    void text(const QString &field);
    // ASCII without the separator, a quote or a line break, as numbers and
    // flags are.
    void plain(QLatin1String field);
    // Where a field's bytes lie among those written.
    struct Written {
        int begin = 0;
        int size = 0;
    };
    // text(), telling where the field went, so that again() can repeat it.
    Written textAt(const QString &field);
    // A field written before, once more: a text repeated on every record is
    // made once. Only without a device, which would have the bytes already.
    void again(Written field);
    void empty() { separate(); }
    void endRecord();
    // Whole records another writer made.
    void records(const QByteArray &bytes);

    // Everything written (without a device).
    QByteArray take();
    // Hands the rest to the device; false when a write to it failed (its
    // errorString() says why), in which case later records were dropped.
    bool finish();

private:
    void separate()
    {
        if (!m_atRecordStart) {
            *room(1) = m_separator;
            ++m_size;
        }
        m_atRecordStart = false;
    }
    // Where the next count bytes go, with at least that much room.
    char *room(int count)
    {
        if (m_size + count > m_bytes.size())
            grow(count);
        return m_data + m_size;
    }
    void grow(int count);
    void append(const char *bytes, int count);
    void unseparatedText(const QString &field);
    void quoted(const QString &field);
    void handOn();

    QIODevice *m_device = nullptr;
    bool m_failed = false;
    QByteArray m_bytes; // m_size of them written, the rest room
    char *m_data = nullptr;
    int m_size = 0;
    bool m_atRecordStart = true;
    char m_separator = ',';
};

} // namespace app
} // namespace host
} // namespace orv
