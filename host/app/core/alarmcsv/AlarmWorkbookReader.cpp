#include "host/app/core/alarmcsv/AlarmWorkbookReader.h"

#include "host/app/core/alarmcsv/AlarmWorkbookXml.h"
#include "host/app/core/alarmcsv/OrderedBlocks.h"
#include "host/app/core/runtime/ReadingThreads.h"

#include <QCoreApplication>
#include <QMap>
#include <QVector>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <zip.h>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmWorkbook)
};

using Handler = AlarmWorkbookXml::Handler;

// The columns a sheet has, A to XFD.
constexpr int sheetColumns = 16384;

// "_x000D_" and the like: how a workbook writes characters XML cannot hold.
// Rare, so through a QString, whose units the forms name.
void unescape(std::string &text)
{
    if (text.find("_x") == std::string::npos)
        return;
    const QString units = QString::fromStdString(text);
    QString result;
    result.reserve(units.size());
    for (int i = 0; i < units.size(); ++i) {
        if (units.at(i) == QLatin1Char('_') && i + 6 < units.size() &&
            units.at(i + 1) == QLatin1Char('x') && units.at(i + 6) == QLatin1Char('_')) {
            bool hex = false;
            const ushort unit = units.mid(i + 2, 4).toUShort(&hex, 16);
            if (hex) {
                result.append(QChar(unit));
                i += 6;
                continue;
            }
        }
        result.append(units.at(i));
    }
    text = result.toStdString();
}

// The column (from 1) of a reference such as "AB12"; 0 when it has none.
int columnOf(std::string_view reference)
{
    // A to Z, AA to ZZ and so on: base 26 without a zero digit.
    constexpr int alphabet = 26;
    int column = 0;
    for (const char c : reference) {
        if (c < 'A' || c > 'Z')
            break;
        column = column * alphabet + (c - 'A' + 1);
        if (column > sheetColumns)
            return sheetColumns + 1;
    }
    return column;
}

bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A whole number in a text, spaces around it allowed, as a shared string's
// index and a row's number are written.
bool numberOf(std::string_view text, int &number)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const char *end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number);
    return !text.empty() && read.ec == std::errc() && read.ptr == end;
}

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

QString textOf(const char *utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// The path in the container of a relationship's target from xl/.
QString partPath(const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

// The text of an element, its children's texts but those under the
// phonetic runs ("rPh") joined; begin() at its start, then every start and
// end within it and its own end, until end() says it ended.
class ElementText {
public:
    void begin(std::string &text)
    {
        m_text = &text;
        // Emptied, not cleared: its room serves the next cell.
        text.clear();
        m_depth = 1;
        m_phonetic = 0;
    }
    bool isOpen() const { return m_depth > 0; }
    void start(std::string_view name)
    {
        ++m_depth;
        if (!m_phonetic && name == "rPh")
            m_phonetic = m_depth;
    }
    // Whether the element ended.
    bool end()
    {
        if (m_depth == m_phonetic)
            m_phonetic = 0;
        return --m_depth == 0;
    }
    void text(std::string_view piece)
    {
        if (!m_phonetic)
            m_text->append(piece);
    }

private:
    std::string *m_text = nullptr;
    int m_depth = 0;
    int m_phonetic = 0;
};

// The sheets' names and relationships in xl/workbook.xml.
class SheetList : public Handler {
public:
    struct Sheet {
        QString name;
        QString relation;
    };
    QVector<Sheet> sheets;

    bool start(std::string_view name, const char **attributes) override
    {
        if (name != "sheet")
            return true;
        Sheet sheet;
        for (const char **at = attributes; *at; at += 2) {
            const std::string_view attribute = AlarmWorkbookXml::localName(*at);
            if (attribute == "name")
                sheet.name = QString::fromUtf8(at[1]);
            else if (attribute == "id")
                sheet.relation = QString::fromUtf8(at[1]);
        }
        sheets.append(sheet);
        return true;
    }
    bool end(std::string_view) override { return true; }
    bool text(std::string_view) override { return true; }
};

// The parts by relationship in xl/_rels/workbook.xml.rels, and the shared
// strings' part.
class Relationships : public Handler {
public:
    QMap<QString, QString> targets;
    QString stringsPath;

    bool start(std::string_view name, const char **attributes) override
    {
        if (name != "Relationship")
            return true;
        const QString target = partPath(textOf(AlarmWorkbookXml::attribute(attributes, "Target")));
        targets.insert(textOf(AlarmWorkbookXml::attribute(attributes, "Id")), target);
        const char *type = AlarmWorkbookXml::attribute(attributes, "Type");
        if (type && endsWith(type, "/sharedStrings"))
            stringsPath = target;
        return true;
    }
    bool end(std::string_view) override { return true; }
    bool text(std::string_view) override { return true; }
};

// The shared strings' texts ("si"), UTF-8, in order.
class SharedStrings : public Handler {
public:
    explicit SharedStrings(std::vector<std::string> &strings) : m_strings(strings) {}

    bool start(std::string_view name, const char **) override
    {
        if (m_item.isOpen())
            m_item.start(name);
        else if (name == "si")
            m_item.begin(m_text);
        return true;
    }
    bool end(std::string_view) override
    {
        if (m_item.isOpen() && m_item.end()) {
            unescape(m_text);
            m_strings.push_back(m_text);
        }
        return true;
    }
    bool text(std::string_view piece) override
    {
        if (m_item.isOpen())
            m_item.text(piece);
        return true;
    }

private:
    std::vector<std::string> &m_strings;
    ElementText m_item;
    std::string m_text;
};

// The rows of a sheet, each handed on at its end: the cells' values and,
// for an inline string, its text; a formula's own text is not what the cell
// shows.
class SheetRows : public Handler {
public:
    // A range after the first starts unanchored: its rows without a number
    // count on from the range's start, whose row the range before tells.
    SheetRows(const std::vector<std::string> &strings, const AlarmWorkbookReader::RowHandler &row,
              bool anchored = true)
        : m_strings(strings), m_row(row), m_anchored(anchored)
    {
    }

    // Whether the lines given are the sheet's, not counted from the start.
    bool anchored() const { return m_anchored; }
    // The line of the last row begun (empty or not).
    int line() const { return m_line; }

    bool start(std::string_view name, const char **attributes) override
    {
        if (m_cellDepth > 0) {
            ++m_cellDepth;
            if (m_value.isOpen())
                m_value.start(name);
            else if (name == "v" || name == "is")
                m_value.begin(m_text);
            return true;
        }
        if (name == "row") {
            int number = 0;
            const char *r = AlarmWorkbookXml::attribute(attributes, "r");
            m_line = !r ? m_line + 1 : numberOf(r, number) ? number : 0;
            m_anchored = m_anchored || r != nullptr;
            m_column = 0;
            clearRow();
            return true;
        }
        if (name != "c")
            return true;
        const char *reference = AlarmWorkbookXml::attribute(attributes, "r");
        m_column = !reference ? m_column + 1 : columnOf(reference);
        m_reference = reference ? reference : "";
        if (m_column < 1 || m_column > sheetColumns) {
            fault = Text::tr("the cell \"%1\" is beyond the sheet's columns")
                        .arg(QString::fromStdString(m_reference));
            return false;
        }
        const char *type = AlarmWorkbookXml::attribute(attributes, "t");
        m_type = !type                                 ? Type::Other
                 : std::strcmp(type, "s") == 0         ? Type::Shared
                 : std::strcmp(type, "inlineStr") == 0 ? Type::Inline
                 : std::strcmp(type, "b") == 0         ? Type::Boolean
                                                       : Type::Other;
        m_text.clear();
        m_cellDepth = 1;
        return true;
    }

    bool end(std::string_view name) override
    {
        if (m_cellDepth > 0) {
            if (m_value.isOpen())
                m_value.end();
            return --m_cellDepth > 0 || cell();
        }
        if (name == "row") {
            int count = m_used;
            while (count > 0 && m_cells[static_cast<std::size_t>(count) - 1].empty())
                --count;
            if (count > 0)
                m_row(m_line, m_cells.data(), count);
            clearRow();
        }
        return true;
    }

    bool text(std::string_view piece) override
    {
        if (m_value.isOpen())
            m_value.text(piece);
        return true;
    }

private:
    enum class Type { Shared, Inline, Boolean, Other };

    // The cell ended: its value at its column.
    bool cell()
    {
        if (static_cast<int>(m_cells.size()) < m_column)
            m_cells.resize(static_cast<std::size_t>(m_column));
        m_used = std::max(m_used, m_column);
        std::string &cell = m_cells[static_cast<std::size_t>(m_column - 1)];
        switch (m_type) {
        case Type::Shared: {
            int index = 0;
            if (!numberOf(m_text, index) || index < 0 ||
                index >= static_cast<int>(m_strings.size())) {
                fault =
                    Text::tr("the cell %1 names the shared string \"%2\", which the "
                             "workbook does not have")
                        .arg(QString::fromStdString(m_reference), QString::fromStdString(m_text));
                return false;
            }
            cell = m_strings[static_cast<std::size_t>(index)];
            break;
        }
        case Type::Inline:
            unescape(m_text);
            cell = m_text;
            break;
        case Type::Boolean:
            cell = m_text == "1" ? "true" : "false";
            break;
        case Type::Other:
            cell = m_text;
            break;
        }
        return true;
    }

    void clearRow()
    {
        for (int i = 0; i < m_used; ++i)
            m_cells[static_cast<std::size_t>(i)].clear();
        m_used = 0;
    }

    const std::vector<std::string> &m_strings;
    const AlarmWorkbookReader::RowHandler &m_row;
    bool m_anchored;
    // Every row's cells in the same strings, emptied between rows: a sheet
    // of many thousand rows allocates them once.
    std::vector<std::string> m_cells;
    int m_used = 0; // the columns of the row so far
    int m_line = 0;
    int m_column = 0;
    std::string m_reference;
    Type m_type = Type::Other;
    int m_cellDepth = 0; // within the cell begun
    ElementText m_value;
    std::string m_text;
};
// The rows a range of the sheet handed on, kept until the ranges before are
// taken: their cells one after the other, and where each row's are. The
// cells are handed on from here, not copied again.
struct RangeRows {
    struct Row {
        int line;
        bool counted; // from the range's start
        std::size_t firstCell;
        int count;
    };
    std::vector<std::string> cells;
    std::vector<Row> rows;
    bool anchored = false;
    int lastLine = 0;
    AlarmWorkbookXml::Outcome outcome = AlarmWorkbookXml::Outcome::Parsed;
    QString fault;

    void add(int line, bool counted, const std::string *given, int count)
    {
        rows.push_back(Row{line, counted, cells.size(), count});
        cells.insert(cells.end(), given, given + count);
    }
};

// Hands the ranges' rows on in order, their lines counted on where the
// range did not know them.
class RangeTaker {
public:
    explicit RangeTaker(const AlarmWorkbookReader::RowHandler &row) : m_row(row) {}

    // False when the reading stops here.
    bool take(const RangeRows &range)
    {
        if (range.outcome == AlarmWorkbookXml::Outcome::Unsure)
            return false;
        const int base = m_line;
        for (const RangeRows::Row &row : range.rows) {
            m_row(row.counted ? base + row.line : row.line, range.cells.data() + row.firstCell,
                  row.count);
            ++m_taken;
        }
        m_line = range.anchored ? range.lastLine : base + range.lastLine;
        return range.outcome == AlarmWorkbookXml::Outcome::Parsed;
    }
    // The rows handed on.
    int taken() const { return m_taken; }

private:
    const AlarmWorkbookReader::RowHandler &m_row;
    int m_line = 0;
    int m_taken = 0;
};
} // namespace

struct AlarmWorkbookReader::Zip {
    zip_t *archive = nullptr;
    ~Zip()
    {
        if (archive)
            zip_discard(archive);
    }
};

AlarmWorkbookReader::AlarmWorkbookReader() = default;
AlarmWorkbookReader::~AlarmWorkbookReader() = default;

bool AlarmWorkbookReader::isWorkbook(const QByteArray &bytes)
{
    return bytes.startsWith("PK\x03\x04");
}

bool AlarmWorkbookReader::open(const QByteArray &bytes, const QString &wanted, QString &error)
{
    m_bytes = bytes;
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *source = zip_source_buffer_create(
        m_bytes.constData(), static_cast<zip_uint64_t>(m_bytes.size()), 0, &zipError);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr;
    if (!archive) {
        error =
            Text::tr("not a workbook: %1").arg(QString::fromUtf8(zip_error_strerror(&zipError)));
        if (source)
            zip_source_free(source);
        zip_error_fini(&zipError);
        return false;
    }
    zip_error_fini(&zipError);
    m_zip = std::make_unique<Zip>();
    m_zip->archive = archive;

    // The sheets by name, and the parts by relationship.
    SheetList list;
    {
        AlarmWorkbookXml book(archive, QStringLiteral("xl/workbook.xml"));
        if (!book.isOpen()) {
            error = Text::tr("not a workbook: it has no part xl/workbook.xml");
            return false;
        }
        QString fault;
        if (!book.parse(list, fault)) {
            error = Text::tr("xl/workbook.xml: %1").arg(fault);
            return false;
        }
    }
    if (list.sheets.isEmpty()) {
        error = Text::tr("the workbook has no sheet");
        return false;
    }
    Relationships relationships;
    {
        AlarmWorkbookXml part(archive, QStringLiteral("xl/_rels/workbook.xml.rels"));
        QString fault;
        if (part.isOpen() && !part.parse(relationships, fault)) {
            error = Text::tr("xl/_rels/workbook.xml.rels: %1").arg(fault);
            return false;
        }
    }
    SheetList::Sheet chosen = list.sheets.first();
    for (const SheetList::Sheet &sheet : list.sheets)
        if (sheet.name.compare(wanted, Qt::CaseInsensitive) == 0) {
            chosen = sheet;
            break;
        }
    m_sheetName = chosen.name;
    m_sheetPath = relationships.targets.value(chosen.relation);
    if (m_sheetPath.isEmpty()) {
        error = Text::tr("the workbook does not say where its sheet \"%1\" is").arg(chosen.name);
        return false;
    }
    return relationships.stringsPath.isEmpty() || sharedStrings(relationships.stringsPath, error);
}

bool AlarmWorkbookReader::sharedStrings(const QString &path, QString &error)
{
    AlarmWorkbookXml part(m_zip->archive, path);
    if (!part.isOpen())
        return true;
    SharedStrings strings(m_strings);
    QString fault;
    if (!part.parse(strings, fault)) {
        error = QStringLiteral("%1: %2").arg(path, fault);
        return false;
    }
    return true;
}

bool AlarmWorkbookReader::readRows(const RowHandler &row, QString &error)
{
    AlarmWorkbookXml part(m_zip->archive, m_sheetPath);
    if (!part.isOpen()) {
        error = Text::tr("the workbook lacks its sheet \"%1\" (%2)").arg(m_sheetName, m_sheetPath);
        return false;
    }
    // A large sheet in ranges of rows, each parsed on a thread of its own:
    // expat's pass over the XML is most of the import's time.
    const unsigned threads = readingThreads();
    const std::vector<AlarmWorkbookXml::Range> ranges =
        part.cut("row", 2 * static_cast<int>(threads), m_rangeBytes);
    QString fault;
    int taken = 0;
    if (ranges.size() > 1) {
        struct Idle {};
        RangeTaker taker(row);
        bool taking = true;
        makeInOrder<Idle, RangeRows>(
            ranges.size(), threads, 2 * std::size_t(threads),
            [&](Idle &, std::size_t index) {
                RangeRows result;
                const SheetRows *sheet = nullptr;
                const RowHandler collect = [&](int line, const std::string *cells, int count) {
                    result.add(line, !sheet->anchored(), cells, count);
                };
                SheetRows rows(m_strings, collect, index == 0);
                sheet = &rows;
                result.outcome = part.parseRange(ranges[index], rows, result.fault);
                result.anchored = rows.anchored();
                result.lastLine = rows.line();
                return result;
            },
            [&](RangeRows &&range) {
                if (!taking)
                    return;
                taking = taker.take(range);
                if (!taking && range.outcome == AlarmWorkbookXml::Outcome::Refused)
                    fault = range.fault;
            });
        if (taking)
            return true;
        if (!fault.isEmpty()) {
            error = Text::tr("the sheet \"%1\": %2").arg(m_sheetName, fault);
            return false;
        }
        // Not XML as cut: one parser over the whole sheet tells why and where
        // (or that a cut was in a comment), the rows already handed on skipped.
        taken = taker.taken();
    }
    int skipped = 0;
    const RowHandler rest = [&](int line, const std::string *cells, int count) {
        if (skipped < taken)
            ++skipped;
        else
            row(line, cells, count);
    };
    SheetRows rows(m_strings, taken > 0 ? rest : row);
    if (!part.parse(rows, fault)) {
        error = Text::tr("the sheet \"%1\": %2").arg(m_sheetName, fault);
        return false;
    }
    return true;
}

} // namespace app
} // namespace host
} // namespace orv
