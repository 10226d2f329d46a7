#pragma once

#include <QByteArray>
#include <QString>

#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace orv {
namespace host {
namespace app {

namespace CsvTable {
struct Error;
}

// A table in CsvTable's format, read without a string per field: each cell
// is a view of the file's bytes (of the table's own copy for a quoted field
// with doubled quotes), checked as CsvTable::read checks it, with the same
// faults at the same places.
class CsvReader {
public:
    struct Cell {
        std::string_view text; // UTF-8, without quotes
        int column = 0;        // of the field's first character, from 1
        bool ascii = true;
        QString toString() const;
    };
    struct Row {
        int line = 0;      // where the record starts, from 1
        int first = 0;     // its first cell's index
        int count = 0;     // of its fields, kept or not
        int endColumn = 0; // just after its last field
    };

    CsvReader();
    CsvReader(const CsvReader &) = delete;
    CsvReader &operator=(const CsvReader &) = delete;

    // The whole table: false with the first fault when bytes are not such a
    // table.
    [[nodiscard]] bool read(const QByteArray &bytes, CsvTable::Error &error);
    const std::vector<Row> &rows() const { return m_rows; }

    // Or record by record, with the same faults: start(), then next() until
    // it says End or Fault. A record's cells join those before it until
    // forgetCells(), so a table of any size needs the cells of one record.
    enum class Next { Record, End, Fault };
    void start(const QByteArray &bytes);
    // Skips the first line (a spreadsheet's "sep=" line), after start().
    void skipLine();
    Next next(Row &row, CsvTable::Error &error);
    void forgetCells();
    // As many records as the table can have at most; known after start().
    std::size_t lineCount() const { return m_lineCount; }
    // The table's bytes, the mark included.
    std::size_t byteCount() const { return static_cast<std::size_t>(m_bytes.size()); }
    // A record keeps the cells of its first limit fields and of one more,
    // which shows where it goes beyond; the fields after those are read and
    // checked as any other, but not kept. So a record of any length holds
    // no more cells than a valid one. No limit until one is set.
    void setFieldLimit(int limit) { m_fieldLimit = limit; }
    // The byte between fields: a comma unless set before start().
    void setSeparator(char separator);

    // The text of UTF-8 bytes. A leading U+FEFF is a character of the text:
    // QString::fromUtf8 would drop it as a byte-order mark.
    static QString textOf(std::string_view utf8);

    const Cell &cell(const Row &row, int index) const { return m_cells[row.first + index]; }

private:
    void reserve(int firstRowCells);
    bool plainField(Cell &cell);
    bool field(Cell &cell, CsvTable::Error &error);
    bool quotedField(Cell &cell, CsvTable::Error &error);
    bool lineEnd(CsvTable::Error &error);
    bool fail(CsvTable::Error &error, int line, int column, const QString &what) const;
    bool failNotUtf8(CsvTable::Error &error, int line, int column) const;
    bool endsField(char byte) const { return byte == m_separator || byte == '\n' || byte == '\r'; }

    QByteArray m_bytes; // what the views see
    std::deque<std::string> m_unquoted;
    std::vector<Cell> m_cells;
    Cell m_beyond; // each field after the kept ones in turn
    std::vector<Row> m_rows;
    int m_fieldLimit = std::numeric_limits<int>::max();
    char m_separator = ',';
    const unsigned char *m_kinds; // byte kinds for the separator
    // Where the reading is.
    const char *m_at = nullptr;
    const char *m_end = nullptr;
    int m_line = 1;
    int m_column = 1;
    std::size_t m_lineCount = 0;
};

} // namespace app
} // namespace host
} // namespace orv
