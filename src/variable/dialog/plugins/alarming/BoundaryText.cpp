#include "BoundaryText.h"

#include <QByteArray>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {
// Bytes on the stack for a text of up to a third as many UTF-16 units: none
// takes more than three bytes (a surrogate pair two units, four bytes).
constexpr int stackBytes = 256;

bool startsWithByteOrderMark(const char *bytes, int size)
{
    return size >= 3 && bytes[0] == '\xEF' && bytes[1] == '\xBB' && bytes[2] == '\xBF';
}
} // namespace

QString fromUtf8Bytes(const char *bytes, int size)
{
    // fromUtf8 drops one leading mark: the leading ones are added back as
    // characters, each one mark's three bytes.
    int marks = 0;
    while (startsWithByteOrderMark(bytes + 3 * marks, size - 3 * marks))
        ++marks;
    if (marks == 0)
        return QString::fromUtf8(bytes, size);
    return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(bytes + 3 * marks, size - 3 * marks);
}

tesk::DLLString toDLLString(const QString &text)
{
    const int length = text.size();
    // A store converts two dozen texts, mostly short ones: encoded here they
    // need no QByteArray of their own on the way to the task allocator.
    if (3 * length >= stackBytes)
        return tesk::DLLString(text.toUtf8().constData());
    char bytes[stackBytes];
    char *out = bytes;
    const QChar *units = text.constData();
    int i = 0;
    // Most texts are ASCII throughout or up to a few letters.
    while (i < length && units[i].unicode() < 0x80)
        *out++ = static_cast<char>(units[i++].unicode());
    for (; i < length; ++i) {
        const char32_t unit = units[i].unicode();
        if (unit < 0x80) {
            *out++ = static_cast<char>(unit);
        } else if (unit < 0x800) {
            *out++ = static_cast<char>(0xC0 | (unit >> 6));
            *out++ = static_cast<char>(0x80 | (unit & 0x3F));
        } else if (QChar::isHighSurrogate(unit) && i + 1 < length &&
                   units[i + 1].isLowSurrogate()) {
            const char32_t point = QChar::surrogateToUcs4(units[i], units[i + 1]);
            ++i;
            *out++ = static_cast<char>(0xF0 | (point >> 18));
            *out++ = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (point & 0x3F));
        } else if (QChar::isSurrogate(unit)) {
            *out++ = '?';
        } else {
            *out++ = static_cast<char>(0xE0 | (unit >> 12));
            *out++ = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    *out = '\0';
    return tesk::DLLString(bytes);
}

void assignDLLString(QString &target, const tesk::DLLString &text)
{
    const char *bytes = text.c_str();
    const int size = static_cast<int>(text.size());
    for (int i = 0; i < size; ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
            target = fromUtf8Bytes(bytes, size);
            return;
        }
    // ASCII reads the same as Latin-1, one character a byte.
    target.resize(size);
    QChar *characters = target.data();
    for (int i = 0; i < size; ++i)
        characters[i] = QLatin1Char(bytes[i]);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
