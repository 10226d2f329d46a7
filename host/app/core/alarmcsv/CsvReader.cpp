/*
 * Splits CSV bytes into records whose cells are views, either into the held bytes or, where a
 * quoted field had doubled quotes, into strings kept in m_unquoted. start() sets the cursor, then
 * next() yields a record at a time, and read() gathers them all. Fields go through plainField()
 * first; what it refuses is read again by field(), which passes quoted ones to quotedField().
 * These share the cursor, line and column, which must advance together for faults to be placed
 * rightly. The views last until forgetCells() or another start().
 */
#include "host/app/core/alarmcsv/CsvReader.h"

#include "host/app/core/alarmcsv/CsvTable.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstring>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CsvTable)
};

const char bom[] = "\xEF\xBB\xBF";

bool isAscii(char byte)
{
    return (static_cast<unsigned char>(byte) & 0x80) == 0;
}

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// What a byte means to a field outside quotes, looked up rather than tested
// case by case.
enum ByteKind : unsigned char { kindEnd = 1, kindQuote = 2, kindNul = 4, kindNotAscii = 8 };
// Separator and line ends share kindEnd, as a field stops at either. The other kinds are separate
// bits, so one byte can gather several of them; a plain character has kind 0.
constexpr std::array<unsigned char, 256> byteKindTable(char separator)
{
    std::array<unsigned char, 256> kinds{};
    kinds[static_cast<unsigned char>(separator)] = kindEnd;
    kinds[static_cast<unsigned char>('\n')] = kindEnd;
    kinds[static_cast<unsigned char>('\r')] = kindEnd;
    kinds[static_cast<unsigned char>('"')] = kindQuote;
    kinds[0] = kindNul;
    for (int byte = 0x80; byte < 0x100; ++byte)
        kinds[static_cast<std::size_t>(byte)] = kindNotAscii;
    return kinds;
}
constexpr std::array<unsigned char, 256> commaKinds = byteKindTable(',');
constexpr std::array<unsigned char, 256> semicolonKinds = byteKindTable(';');
constexpr std::array<unsigned char, 256> tabKinds = byteKindTable('\t');

// Where the field outside quotes that begins at from ends; seen gathers the
// kinds of its bytes. Pointers, not members: the loop is over every byte of
// the file.
inline const char *fieldEnd(const unsigned char *kinds, const char *from, const char *end,
                            unsigned char &seen)
{
    for (; from != end; ++from) {
        const unsigned char kind = kinds[static_cast<unsigned char>(*from)];
        if (kind & kindEnd)
            break;
        // The ending byte breaks out before this, so seen stays 0 for a field of plain ASCII, an
        // empty one included.
        seen |= kind;
    }
    return from;
}

// Columns count characters: every byte but a UTF-8 continuation byte.
int charactersIn(const char *from, const char *to)
{
    int count = 0;
    for (; from != to; ++from)
        count += !isContinuationByte(*from);
    return count;
}

bool holdsNul(std::string_view text)
{
    return std::memchr(text.data(), '\0', text.size()) != nullptr;
}

// The decoder puts U+FFFD for bytes it cannot read, so encoding again gives other bytes than the
// given ones. A genuine U+FFFD comes back unchanged and passes. Decoding goes through textOf()
// because a leading mark would otherwise be dropped and the text wrongly refused.
bool isUtf8(std::string_view text)
{
    const QByteArray bytes = QByteArray::fromRawData(text.data(), static_cast<int>(text.size()));
    return CsvReader::textOf(text).toUtf8() == bytes;
}
} // namespace

CsvReader::CsvReader() : m_kinds(commaKinds.data())
{
}

// The kinds decide where a field stops and m_separator whether another one follows, so the two
// change together.
void CsvReader::setSeparator(char separator)
{
    m_separator = separator;
    m_kinds = separator == ';'    ? semicolonKinds.data()
              : separator == '\t' ? tabKinds.data()
                                  : commaKinds.data();
}

QString CsvReader::textOf(std::string_view utf8)
{
    const int size = static_cast<int>(utf8.size());
    if (utf8.size() >= 3 && std::memcmp(utf8.data(), bom, 3) == 0) {
        // The decoder drops one leading mark only: give it one of its own.
        QByteArray marked(bom);
        marked.append(utf8.data(), size);
        return QString::fromUtf8(marked);
    }
    return QString::fromUtf8(utf8.data(), size);
}

QString CsvReader::Cell::toString() const
{
    const int size = static_cast<int>(text.size());
    return ascii ? QString::fromLatin1(text.data(), size) : textOf(text);
}

bool CsvReader::fail(CsvTable::Error &error, int line, int column, const QString &what) const
{
    error = CsvTable::Error{line, column, what};
    return false;
}

bool CsvReader::failNotUtf8(CsvTable::Error &error, int line, int column) const
{
    fail(error, line, column, Text::tr("the field is not valid UTF-8"));
    // Set after fail(), which replaces the whole error.
    error.notUtf8 = true;
    return false;
}

// Room for as many rows as there are lines, each as wide as the first, as
// far as the bytes can hold such cells.
void CsvReader::reserve(int firstRowCells)
{
    // The line count is only an estimate: empty lines and line ends within quotes count too. The
    // byte bound keeps a wide first row from claiming too much: 1000 lines of 20 cells in 30000
    // bytes reserve 15001 cells, not 20000.
    m_rows.reserve(m_lineCount);
    m_cells.reserve(std::min(m_lineCount * static_cast<std::size_t>(firstRowCells),
                             static_cast<std::size_t>(m_bytes.size()) / 2 + 1));
}

// Most fields are plain ASCII without quotes: read here, in the loop over the
// fields; anything else is left to field().
inline bool CsvReader::plainField(Cell &cell)
{
    // Both refusals come before the cell or the cursor is changed, so field() can start over at
    // the same byte.
    if (m_at != m_end && *m_at == '"')
        return false;
    unsigned char seen = 0;
    const char *const at = fieldEnd(m_kinds, m_at, m_end, seen);
    if (seen != 0)
        return false;
    cell.text = std::string_view(m_at, static_cast<std::size_t>(at - m_at));
    cell.column = m_column;
    cell.ascii = true;
    m_column += static_cast<int>(at - m_at);
    m_at = at;
    return true;
}

bool CsvReader::field(Cell &cell, CsvTable::Error &error)
{
    cell.column = m_column;
    if (m_at != m_end && *m_at == '"')
        return quotedField(cell, error);
    const char *const start = m_at;
    unsigned char seen = 0;
    const char *const at = fieldEnd(m_kinds, start, m_end, seen);
    m_at = at;
    const bool ascii = (seen & kindNotAscii) == 0;
    // Tested before the other kinds, so a stray quote is the fault reported even when the field
    // also holds a NUL. The column counts characters: for é" beginning at column 5 it is 6, though
    // é takes two bytes.
    if (seen & kindQuote) {
        const char *const found = static_cast<const char *>(std::memchr(start, '"', at - start));
        return fail(error, m_line, m_column + charactersIn(start, found),
                    Text::tr("a quote inside a field that does not begin with one"));
    }
    m_column += ascii ? static_cast<int>(at - start) : charactersIn(start, at);
    cell.text = std::string_view(start, static_cast<std::size_t>(at - start));
    cell.ascii = ascii;
    // The settings are C strings to the page.
    if (seen & kindNul)
        return fail(error, m_line, cell.column, Text::tr("the field holds a NUL character"));
    if (!ascii && !isUtf8(cell.text))
        return failNotUtf8(error, m_line, cell.column);
    return true;
}

// Without doubled quotes the cell is a view between the quotes. For "a""b" the first quote found
// is followed by another, so own begins as a and gets one quote; the next round appends b and
// meets the closing quote, giving a"b.
bool CsvReader::quotedField(Cell &cell, CsvTable::Error &error)
{
    const int startLine = m_line;
    ++m_at;
    ++m_column;
    const char *const start = m_at;
    std::string *own = nullptr; // once a doubled quote was seen
    bool ascii = true;
    const char *quote = nullptr;
    for (;;) {
        quote = static_cast<const char *>(std::memchr(m_at, '"', m_end - m_at));
        if (!quote)
            return fail(error, startLine, cell.column, Text::tr("a quoted field that never ends"));
        // Line ends are allowed within quotes and stay in the text, so line and column are
        // followed byte by byte here.
        for (const char *byte = m_at; byte != quote; ++byte) {
            if (*byte == '\n') {
                ++m_line;
                m_column = 1;
            } else if (!isContinuationByte(*byte)) {
                ++m_column;
            }
            ascii = ascii && isAscii(*byte);
        }
        if (own)
            own->append(m_at, quote);
        m_at = quote + 1;
        ++m_column;
        if (m_at == m_end || *m_at != '"')
            break;
        if (!own)
            own = &m_unquoted.emplace_back(start, quote);
        own->push_back('"');
        ++m_at;
        ++m_column;
    }
    // For "a"b at column 1 the fault is at column 4, where the b stands.
    if (m_at != m_end && !endsField(*m_at))
        return fail(error, m_line, m_column, Text::tr("text after the closing quote of a field"));
    cell.text = own ? std::string_view(*own)
                    : std::string_view(start, static_cast<std::size_t>(quote - start));
    cell.ascii = ascii;
    // Placed at the opening quote's line, since m_line may by now be several lines further.
    if (holdsNul(cell.text))
        return fail(error, startLine, cell.column, Text::tr("the field holds a NUL character"));
    if (!ascii && !isUtf8(cell.text))
        return failNotUtf8(error, startLine, cell.column);
    return true;
}

// False leaves the rows before the fault in m_rows.
bool CsvReader::read(const QByteArray &bytes, CsvTable::Error &error)
{
    start(bytes);
    Row row;
    Next step;
    while ((step = next(row, error)) == Next::Record) {
        // The width to reserve for is known only once the first record is read.
        if (m_rows.empty())
            reserve(row.count);
        m_rows.push_back(row);
    }
    return step == Next::End;
}

void CsvReader::start(const QByteArray &bytes)
{
    m_bytes = bytes;
    forgetCells();
    m_rows.clear();
    m_at = m_bytes.constData();
    m_end = m_at + m_bytes.size();
    m_line = 1;
    m_column = 1;
    // The mark is stepped over without counting a column, so the first field is still at column 1.
    if (m_bytes.startsWith(bom))
        m_at += 3;
    // Begins at 1 for a last line without a line feed; a table that ends in one counts one too
    // many, which only reserves a spare row.
    m_lineCount = 1;
    for (const char *at = m_at;
         (at = static_cast<const char *>(std::memchr(at, '\n', m_end - at))) != nullptr; ++at)
        ++m_lineCount;
}

// Goes to the next line feed whatever the quotes, and leaves m_column alone, so it belongs at the
// start of a line.
void CsvReader::skipLine()
{
    const char *const end = static_cast<const char *>(std::memchr(m_at, '\n', m_end - m_at));
    m_at = end ? end + 1 : m_end;
    ++m_line;
}

// Ends the views into m_unquoted and makes the first of earlier rows meaningless, but leaves the
// cursor, so next() carries on behind them.
void CsvReader::forgetCells()
{
    m_cells.clear();
    m_unquoted.clear();
}

CsvReader::Next CsvReader::next(Row &row, CsvTable::Error &error)
{
    while (m_at != m_end) {
        row.line = m_line;
        // An empty line gives no record, but is still counted by lineEnd().
        if (*m_at == '\n' || *m_at == '\r') {
            if (!lineEnd(error))
                return Next::Fault;
            continue;
        }
        // An index rather than a pointer, so it holds when m_cells grows.
        row.first = static_cast<int>(m_cells.size());
        // One cell more than the limit is stored, the rest only counted: with a limit of 3, a
        // record of 6 fields stores 4 and has a count of 6. Whoever walks the cells must therefore
        // not go as far as count without regard to the limit.
        const std::size_t keep = m_cells.size() + static_cast<std::size_t>(m_fieldLimit) + 1;
        int beyond = 0;
        for (;;) {
            // Read in place: a copy of a cell just written stalls the processor.
            if (m_cells.size() < keep) {
                Cell &cell = m_cells.emplace_back();
                if (!plainField(cell) && !field(cell, error))
                    return Next::Fault;
            } else {
                // Fields beyond are still parsed, as their faults count and their quotes may span
                // lines; only the strings they added are dropped again.
                const std::size_t unquoted = m_unquoted.size();
                if (!plainField(m_beyond) && !field(m_beyond, error))
                    return Next::Fault;
                m_unquoted.resize(unquoted);
                ++beyond;
            }
            // After a separator another field is always read, so a, at the end of a line is two
            // cells, the second empty.
            if (m_at == m_end || *m_at != m_separator)
                break;
            ++m_at;
            ++m_column;
        }
        row.count = static_cast<int>(m_cells.size()) - row.first + beyond;
        // Taken before lineEnd() puts the column back to 1.
        row.endColumn = m_column;
        return lineEnd(error) ? Next::Record : Next::Fault;
    }
    return Next::End;
}

// Over the line end after a record; false on a carriage return alone.
bool CsvReader::lineEnd(CsvTable::Error &error)
{
    // The last record needs no line end.
    if (m_at == m_end)
        return true;
    if (*m_at == '\r') {
        const int crLine = m_line;
        // Kept from before the step, so that the fault points at the carriage return itself.
        const int crColumn = m_column;
        ++m_at;
        ++m_column;
        if (m_at == m_end || *m_at != '\n')
            return fail(error, crLine, crColumn, Text::tr("a carriage return without a line feed"));
    }
    ++m_at;
    ++m_line;
    m_column = 1;
    return true;
}

} // namespace app
} // namespace host
} // namespace orv
