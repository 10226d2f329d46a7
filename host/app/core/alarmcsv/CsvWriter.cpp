#include "host/app/core/alarmcsv/CsvWriter.h"

#include <QIODevice>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace orv {
namespace host {
namespace app {

namespace {
// Large enough that a write costs little beside the formatting, small enough
// to stay in the second-level cache.
constexpr int blockSize = 128 * 1024;

// Nonzero when one of the four UTF-16 units in units is unit: the classic
// test for a zero lane, on units XOR unit.
std::uint64_t anyUnit(std::uint64_t units, char16_t unit)
{
    constexpr std::uint64_t ones = 0x0001000100010001u;
    constexpr std::uint64_t highs = 0x8000800080008000u;
    const std::uint64_t lanes = units ^ (unit * ones);
    return (lanes - ones) & ~lanes & highs;
}
} // namespace

CsvWriter::CsvWriter(QByteArray start) : m_bytes(std::move(start)), m_size(m_bytes.size())
{
    m_data = m_bytes.data();
}

CsvWriter::CsvWriter(QIODevice &device, QByteArray start) : CsvWriter(std::move(start))
{
    m_device = &device;
    const int size = m_size;
    grow(blockSize);
    m_size = size;
}

void CsvWriter::grow(int count)
{
    // Doubling, as far as a byte array can hold; beyond it, what Qt does.
    constexpr qint64 largest = std::numeric_limits<int>::max() - 64;
    const qint64 needed = qint64(m_size) + count;
    if (needed > largest)
        throw std::bad_alloc();
    m_bytes.resize(
        static_cast<int>(std::min(largest, std::max(needed, 2 * qint64(m_size) + 4096))));
    m_data = m_bytes.data();
}

void CsvWriter::append(const char *bytes, int count)
{
    std::memcpy(room(count), bytes, static_cast<std::size_t>(count));
    m_size += count;
}

void CsvWriter::plain(QLatin1String field)
{
    separate();
    append(field.data(), field.size());
}

void CsvWriter::text(const QString &field)
{
    separate();
    unseparatedText(field);
}

CsvWriter::Written CsvWriter::textAt(const QString &field)
{
    separate();
    const int begin = m_size;
    unseparatedText(field);
    return {begin, m_size - begin};
}

void CsvWriter::again(Written field)
{
    Q_ASSERT(!m_device && field.begin + field.size <= m_size);
    separate();
    // After room(): it may move the bytes.
    char *to = room(field.size);
    std::memcpy(to, m_data + field.begin, static_cast<std::size_t>(field.size));
    m_size += field.size;
}

void CsvWriter::unseparatedText(const QString &field)
{
    // Most fields are short ASCII without a character to quote: copied as
    // they are, without a UTF-8 copy of their own.
    // Four characters at a time in one 64-bit word, without a branch per
    // character; a field that needs more is written again.
    const int size = field.size();
    char *to = room(size);
    const QChar *from = field.constData();
    const auto separator = static_cast<char16_t>(m_separator);
    std::uint64_t special = 0;
    int i = 0;
    // The packing below takes the first unit from the word's low bits.
    constexpr bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    for (; littleEndian && i + 4 <= size; i += 4) {
        std::uint64_t units;
        std::memcpy(&units, from + i, sizeof units);
        special |= (units & 0xFF80FF80FF80FF80u) | anyUnit(units, ',') | anyUnit(units, '"') |
                   anyUnit(units, '\n') | anyUnit(units, '\r') | anyUnit(units, separator);
        // The low bytes of the four units, side by side.
        std::uint64_t low = units & 0x00FF00FF00FF00FFu;
        low = (low | (low >> 8)) & 0x0000FFFF0000FFFFu;
        low = (low | (low >> 16)) & 0x00000000FFFFFFFFu;
        const std::uint32_t bytes = static_cast<std::uint32_t>(low);
        std::memcpy(to + i, &bytes, sizeof bytes);
    }
    for (; i < size; ++i) {
        const char16_t unit = from[i].unicode();
        special |= unsigned(unit >= 0x80) | unsigned(unit == ',') | unsigned(unit == '"') |
                   unsigned(unit == '\n') | unsigned(unit == '\r') | unsigned(unit == separator);
        to[i] = static_cast<char>(unit);
    }
    if (special)
        return quoted(field);
    m_size += size;
}

void CsvWriter::quoted(const QString &field)
{
    const QByteArray text = field.toUtf8();
    int quotes = 0;
    bool special = false;
    for (char byte : text) {
        quotes += byte == '"';
        special = special || byte == ',' || byte == m_separator || byte == '\n' || byte == '\r';
    }
    if (quotes == 0 && !special) {
        append(text.constData(), text.size());
        return;
    }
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

void CsvWriter::endRecord()
{
    append("\r\n", 2);
    m_atRecordStart = true;
    if (m_device && m_size >= blockSize)
        handOn();
}

void CsvWriter::records(const QByteArray &bytes)
{
    if (m_device && m_size + bytes.size() > blockSize) {
        handOn();
        if (bytes.size() >= blockSize) {
            if (!m_failed)
                m_failed = m_device->write(bytes) != bytes.size();
            return;
        }
    }
    append(bytes.constData(), bytes.size());
}

void CsvWriter::handOn()
{
    if (!m_failed && m_size > 0)
        m_failed = m_device->write(m_data, m_size) != m_size;
    m_size = 0;
}

bool CsvWriter::finish()
{
    handOn();
    return !m_failed;
}

QByteArray CsvWriter::take()
{
    m_bytes.resize(m_size);
    m_data = nullptr;
    m_size = 0;
    m_atRecordStart = true;
    return std::move(m_bytes);
}

} // namespace app
} // namespace host
} // namespace orv
