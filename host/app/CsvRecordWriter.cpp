/*
 * Builds CSV records in one growing byte array. The array is kept larger than its content: m_size
 * counts the bytes written, and m_data points into the array for direct writes. Fields are added
 * one by one, endRecord() closes each record, and take() hands over the result.
 */
#include "host/app/CsvRecordWriter.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace orv {
namespace host {
namespace app {

CsvRecordWriter::CsvRecordWriter(QByteArray start)
    : m_bytes(std::move(start)), m_size(m_bytes.size())
{
    // data() detaches the array, so writing through the pointer leaves other copies of start
    // alone.
    m_data = m_bytes.data();
}

void CsvRecordWriter::grow(int count)
{
    // Doubling, as far as a byte array can hold; beyond it, what Qt does.
    constexpr qint64 largest = std::numeric_limits<int>::max() - 64;
    const qint64 needed = qint64(m_size) + count;
    if (needed > largest)
        throw std::bad_alloc();
    // With 10000 bytes written and 100 more needed, the array grows to 24096. Resizing may move
    // the bytes, so m_data is fetched again.
    m_bytes.resize(
        static_cast<int>(std::min(largest, std::max(needed, 2 * qint64(m_size) + 4096))));
    m_data = m_bytes.data();
}

void CsvRecordWriter::append(const char *bytes, int count)
{
    std::memcpy(room(count), bytes, static_cast<std::size_t>(count));
    m_size += count;
}

void CsvRecordWriter::plain(QLatin1String field)
{
    // Nothing is checked or quoted here: the field must be ASCII without commas, quotes or line
    // ends.
    separate();
    append(field.data(), field.size());
}

void CsvRecordWriter::text(const QString &field)
{
    separate();
    // Most fields are short ASCII without a character to quote: copied as
    // they are, without a UTF-8 copy of their own.
    const int size = field.size();
    char *to = room(size);
    const QChar *from = field.constData();
    for (int i = 0; i < size; ++i) {
        const char16_t unit = from[i].unicode();
        // m_size has not moved yet, so quoted() writes over the part copied so far.
        if (unit >= 0x80 || unit == ',' || unit == '"' || unit == '\n' || unit == '\r')
            return quoted(field);
        to[i] = static_cast<char>(unit);
    }
    m_size += size;
}

void CsvRecordWriter::quoted(const QString &field)
{
    const QByteArray text = field.toUtf8();
    int quotes = 0;
    bool special = false;
    for (char byte : text) {
        quotes += byte == '"';
        special = special || byte == ',' || byte == '\n' || byte == '\r';
    }
    if (quotes == 0 && !special) {
        append(text.constData(), text.size());
        return;
    }
    // The two extra bytes are the enclosing quotes: a"b has 3 bytes and 1 quote and takes 6, as
    // "a""b".
    char *to = room(text.size() + quotes + 2);
    *to++ = '"';
    for (char byte : text) {
        if (byte == '"')
            *to++ = '"';
        *to++ = byte;
    }
    *to++ = '"';
    m_size += text.size() + quotes + 2;
}

void CsvRecordWriter::endRecord()
{
    append("\r\n", 2);
    m_atRecordStart = true;
}

QByteArray CsvRecordWriter::take()
{
    // Cuts off the spare room beyond the bytes written.
    m_bytes.resize(m_size);
    m_data = nullptr;
    m_size = 0;
    m_atRecordStart = true;
    return std::move(m_bytes);
}

} // namespace app
} // namespace host
} // namespace orv
