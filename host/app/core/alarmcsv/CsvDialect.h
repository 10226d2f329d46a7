#pragma once

#include <QByteArray>
#include <QString>

#include <QStringView>

namespace orv {
namespace host {
namespace app {

// How a table's fields are separated and its numbers written: the comma and
// decimal point of the program's own tables, or what a spreadsheet of
// another language writes (a semicolon or tab, a decimal comma).
struct CsvDialect {
    char separator = ',';
    bool decimalComma = false;

    // Comma, decimal point: what the program writes unless asked otherwise.
    static CsvDialect standard() { return CsvDialect(); }
    // Semicolon, decimal comma: what a spreadsheet in German opens as a table.
    static CsvDialect german() { return CsvDialect{';', true}; }
    // The dialect of the command line's name ("standard", "german"); false
    // for another name.
    static bool fromName(const QString &name, CsvDialect &dialect);
};

// A table's bytes, recognised by its header row, whose column names are
// known: the encoding (UTF-8 with or without a byte-order mark, UTF-16 with
// one), an optional "sep=" first line, and the separator.
namespace CsvDialectRecognition {

struct Recognised {
    QByteArray utf8;            // the table in UTF-8, every line where it was
    bool skipFirstLine = false; // the "sep=" line
    CsvDialect dialect;
    // Set when the table cannot be read as any dialect: the one cause, at
    // a line of the file.
    QString fault;
    int faultLine = 1;
};

// knownColumn tells whether a header field (trimmed) names a column.
Recognised recognise(const QByteArray &bytes, bool (*knownColumn)(QStringView name));

// The message for bytes that are not UTF-8 at the line (from 1) of the
// table: names Windows-1252 when its bytes look like it.
QString notUtf8(const QByteArray &table, int line);

} // namespace CsvDialectRecognition

} // namespace app
} // namespace host
} // namespace orv
