/*
 * Reads CSV bytes into records and writes records back as CSV. read() drives a Reader that walks
 * the bytes once, field by field, and keeps the line and column so that a fault can be reported
 * where it stands. The first fault ends the reading, and the caller's records are then left as
 * they were. On the writing side, appendRecord() quotes a field only if it holds a comma, a quote
 * or a line end, and ends each record with CR LF.
 */
#include "host/app/CsvTable.h"

#include <QCoreApplication>

#include <cstring>
#include <utility>

namespace orv {
namespace host {
namespace app {
namespace CsvTable {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CsvTable)
};

const char bom[] = "\xEF\xBB\xBF";

bool isAscii(char byte)
{
    return (static_cast<unsigned char>(byte) & 0x80) == 0;
}

// Bytes of the form 10xxxxxx, which in UTF-8 follow the first byte of a character.
bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Walks the bytes, counting lines and columns in characters.
class Reader {
public:
    // Keeps a reference, so the bytes must outlive the reader. A leading byte order mark is
    // skipped without counting as a column.
    explicit Reader(const QByteArray &bytes) : bytes(bytes)
    {
        if (bytes.startsWith(bom))
            at = 3;
    }

    bool atEnd() const { return at >= bytes.size(); }
    char peek() const { return bytes.at(at); }
    // Like peek(), needs atEnd() to be false. Continuation bytes leave the column alone, so a
    // two-byte character such as é moves it by one.
    char next()
    {
        const char byte = bytes.at(at++);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if (!isContinuationByte(byte)) {
            ++column;
        }
        return byte;
    }
    int line = 1;
    int column = 1;

    bool fail(Error &error, int failLine, int failColumn, const QString &what) const
    {
        error = Error{failLine, failColumn, what};
        return false;
    }

    // One field, up to (not over) the comma or line end after it.
    bool field(Field &out, Error &error)
    {
        // Kept from the start of the field, since faults that concern the whole field are reported
        // there and not where the reader has got to.
        out.column = column;
        const int startLine = line;
        QByteArray text;
        bool ascii = true;
        if (!atEnd() && peek() == '"') {
            next();
            for (;;) {
                // Commas and line ends are content inside quotes, so a missing closing quote runs
                // on to the end of the bytes. The opening position is the useful one to report.
                if (atEnd())
                    return fail(error, startLine, out.column,
                                Text::tr("a quoted field that never ends"));
                const char byte = next();
                ascii = ascii && isAscii(byte);
                if (byte != '"') {
                    text += byte;
                    continue;
                }
                // A doubled quote stands for one: after "a"" the field holds a" and goes on. A
                // single quote closes the field.
                if (!atEnd() && peek() == '"') {
                    text += next();
                    continue;
                }
                break;
            }
            if (!atEnd() && peek() != ',' && peek() != '\n' && peek() != '\r')
                return fail(error, line, column,
                            Text::tr("text after the closing quote of a field"));
        } else {
            const int start = at;
            // An empty field ends at once with start equal to at, and gives an empty text.
            while (!atEnd() && peek() != ',' && peek() != '\n' && peek() != '\r') {
                if (peek() == '"')
                    return fail(error, line, column,
                                Text::tr("a quote inside a field that does not begin with one"));
                ascii = ascii && isAscii(peek());
                next();
            }
            // ASCII is its own UTF-8 and Latin-1: no copy of the bytes first.
            if (ascii) {
                if (std::memchr(bytes.constData() + start, '\0', at - start))
                    return fail(error, startLine, out.column,
                                Text::tr("the field holds a NUL character"));
                out.text = QString::fromLatin1(bytes.constData() + start, at - start);
                return true;
            }
            text = bytes.mid(start, at - start);
        }
        // The settings are C strings to the page.
        if (text.contains('\0'))
            return fail(error, startLine, out.column, Text::tr("the field holds a NUL character"));
        if (ascii) {
            out.text = QString::fromLatin1(text);
            return true;
        }
        out.text = QString::fromUtf8(text);
        // fromUtf8() puts replacement characters in place of invalid bytes instead of failing.
        // Converting back and comparing finds those, while a replacement character that was really
        // in the file passes.
        if (out.text.toUtf8() != text)
            return fail(error, startLine, out.column, Text::tr("the field is not valid UTF-8"));
        return true;
    }

    // Over the line end after a record; false on a carriage return alone.
    bool lineEnd(Error &error)
    {
        // Expects the reader at a line feed, a carriage return or the end, where field() leaves it
        // unless a comma follows. The last record needs no line end.
        if (atEnd())
            return true;
        if (peek() == '\r') {
            // Saved before next() moves on, so that the fault points at the carriage return
            // itself.
            const int crLine = line;
            const int crColumn = column;
            next();
            if (atEnd() || peek() != '\n')
                return fail(error, crLine, crColumn,
                            Text::tr("a carriage return without a line feed"));
        }
        next();
        return true;
    }

private:
    const QByteArray &bytes;
    int at = 0;
};
} // namespace

bool read(const QByteArray &bytes, QVector<Record> &records, Error &error)
{
    QVector<Record> result;
    Reader reader(bytes);
    // The field count of the last record read, used to reserve room for the next one, as the rows
    // of a table tend to be equally long.
    int fieldsBefore = 0;
    while (!reader.atEnd()) {
        Record record;
        record.fields.reserve(fieldsBefore);
        record.line = reader.line;
        // An empty line gives no record, but its line end still counts, so later records keep
        // their true line numbers.
        if (reader.peek() == '\n' || reader.peek() == '\r') {
            if (!reader.lineEnd(error))
                return false;
            continue;
        }
        for (;;) {
            Field field;
            if (!reader.field(field, error))
                return false;
            record.fields.append(std::move(field));
            // After a comma another field is always read, even at the end of the bytes: "a," gives
            // two fields, the second one empty.
            if (reader.atEnd() || reader.peek() != ',')
                break;
            reader.next();
        }
        // The column just after the last field: for ab,c the second field starts at column 4 and
        // this is 5.
        record.endColumn = reader.column;
        if (!reader.lineEnd(error))
            return false;
        fieldsBefore = record.fields.size();
        result.append(std::move(record));
    }
    // Assigned only now, so a fault further up leaves the caller's records untouched.
    records = std::move(result);
    return true;
}

QByteArray byteOrderMark()
{
    return QByteArray(bom);
}

namespace {
// Most fields are short ASCII without a character to quote: those are copied
// as they are, without a UTF-8 copy of their own.
bool isPlainAscii(const QString &field)
{
    for (const QChar c : field) {
        const char16_t unit = c.unicode();
        if (unit >= 0x80 || unit == ',' || unit == '"' || unit == '\n' || unit == '\r')
            return false;
    }
    return true;
}

void appendField(QByteArray &out, const QString &field)
{
    if (isPlainAscii(field)) {
        // ASCII takes one byte per character, so the final size is known and the array is resized
        // once.
        const int at = out.size();
        out.resize(at + field.size());
        char *to = out.data() + at;
        for (const QChar c : field)
            *to++ = static_cast<char>(c.unicode());
        return;
    }
    // Text that is merely not ASCII also gets here. Its bytes in UTF-8 are all 0x80 or above, so
    // none can be mistaken for a comma, quote or line end.
    const QByteArray text = field.toUtf8();
    int quotes = 0;
    bool special = false;
    for (char byte : text) {
        quotes += byte == '"';
        special = special || byte == ',' || byte == '\n' || byte == '\r';
    }
    if (quotes == 0 && !special) {
        out += text;
        return;
    }
    out += '"';
    if (quotes == 0) {
        out += text;
    } else {
        // Each quote inside is doubled, as field() expects: a"b becomes "a""b".
        for (char byte : text) {
            if (byte == '"')
                out += '"';
            out += byte;
        }
    }
    out += '"';
}
} // namespace

void appendRecord(QByteArray &out, const QString *fields, int count)
{
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += ',';
        appendField(out, fields[i]);
    }
    out += "\r\n";
}

void appendRecord(QByteArray &out, const QStringList &fields)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        appendField(out, fields.at(i));
    }
    out += "\r\n";
}

} // namespace CsvTable
} // namespace app
} // namespace host
} // namespace orv
