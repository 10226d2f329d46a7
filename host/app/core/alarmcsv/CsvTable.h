#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace orv {
namespace host {
namespace app {

// Comma-separated values as RFC 4180 has them, in UTF-8 with a byte-order
// mark: a field holding a comma, a quote or a line break is quoted, a quote
// in it doubled; records end with CR LF. Reading also takes LF alone, a file
// without the mark and without a last line end, and skips empty lines.
namespace CsvTable {

struct Field {
    QString text;
    int column = 0; // of the field's first character, from 1
};

struct Record {
    int line = 0; // where the record starts, from 1
    QVector<Field> fields;
    int endColumn = 0; // just after its last field
};

struct Error {
    int line = 0;
    int column = 0;
    QString what;
    bool notUtf8 = false; // the fault is bytes that are not UTF-8
};

// False with the first fault when bytes are not such a table.
[[nodiscard]] bool read(const QByteArray &bytes, QVector<Record> &records, Error &error);

// The byte-order mark, to begin a file with.
QByteArray byteOrderMark();
// One record, with its line end.
void appendRecord(QByteArray &out, const QStringList &fields);

} // namespace CsvTable

} // namespace app
} // namespace host
} // namespace orv
