#include "host/app/core/alarmcsv/AlarmWorkbookReader.h"

#include "host/app/core/text/Utf8Text.h"

#include <QCoreApplication>
#include <QMap>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <zip.h>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmWorkbook)
};

// As a table may have: a part that unpacks to more is no alarm spreadsheet (and
// may be made to fill the memory or the time).
constexpr qint64 largestPart = std::numeric_limits<int>::max() / 2;
// The columns a sheet has, A to XFD.
constexpr int sheetColumns = 16384;

// "_x000D_" and the like: how a workbook writes characters XML cannot hold.
QString unescaped(const QString &text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('_') && i + 6 < text.size() &&
            text.at(i + 1) == QLatin1Char('x') && text.at(i + 6) == QLatin1Char('_')) {
            bool hex = false;
            const ushort unit = text.mid(i + 2, 4).toUShort(&hex, 16);
            if (hex) {
                result.append(QChar(unit));
                i += 6;
                continue;
            }
        }
        result.append(text.at(i));
    }
    return result;
}

// The column (from 1) of a reference such as "AB12"; 0 when it has none.
int columnOf(QStringView reference)
{
    // A to Z, AA to ZZ and so on: base 26 without a zero digit.
    constexpr int alphabet = 26;
    int column = 0;
    for (const QChar c : reference) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            break;
        column = column * alphabet + (c.unicode() - 'A' + 1);
        if (column > sheetColumns)
            return sheetColumns + 1;
    }
    return column;
}

QStringView localName(QStringView qualified)
{
    return qualified.mid(qualified.indexOf(QLatin1Char(':')) + 1);
}

// The path in the container of a relationship's target from xl/.
QString partPath(const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}
} // namespace

struct AlarmWorkbookReader::Zip {
    zip_t *archive = nullptr;
    ~Zip()
    {
        if (archive)
            zip_discard(archive);
    }
};

// A part of the container as an XML stream, unpacked into one buffer
// first: the reader then parses it in one go instead of stopping at the end
// of every block unpacked and starting the last token again.
class XmlPart {
public:
    XmlPart(zip_t *archive, const QString &path)
    {
        zip_file_t *file = zip_fopen(archive, path.toUtf8().constData(), 0);
        if (!file)
            return;
        m_open = true;
        unpack(file);
        zip_fclose(file);
        // The parts use one namespace each; resolving them costs a sheet's
        // reading a good share of its time.
        m_xml.setNamespaceProcessing(false);
        if (m_fault.isEmpty())
            m_xml.addData(m_bytes);
    }
    XmlPart(const XmlPart &) = delete;
    XmlPart &operator=(const XmlPart &) = delete;

    bool isOpen() const { return m_open; }
    QXmlStreamReader::TokenType next()
    {
        if (!m_fault.isEmpty())
            return QXmlStreamReader::Invalid;
        return m_xml.readNext();
    }
    QXmlStreamReader &xml() { return m_xml; }
    // The element's name without its namespace's prefix.
    QStringView name() const { return localName(m_xml.qualifiedName()); }
    // Why the part could not be read, after next() said Invalid.
    QString fault() const
    {
        if (!m_fault.isEmpty())
            return m_fault;
        return Text::tr("not valid XML at line %1: %2")
            .arg(m_xml.lineNumber())
            .arg(m_xml.errorString());
    }
    // The text of the element begun, its children's texts but those under
    // the phonetic runs ("rPh") joined, up to its end.
    bool elementText(QString &text)
    {
        int depth = 1;
        int phonetic = 0;
        // Emptied, not cleared: its room serves the next cell.
        text.truncate(0);
        while (depth > 0) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                if (name() == QLatin1String("rPh"))
                    phonetic = depth;
                break;
            case QXmlStreamReader::EndElement:
                if (depth == phonetic)
                    phonetic = 0;
                --depth;
                break;
            case QXmlStreamReader::Characters:
                if (!phonetic)
                    text += m_xml.text();
                break;
            case QXmlStreamReader::Invalid:
            case QXmlStreamReader::EndDocument:
                return false;
            default:
                break;
            }
        }
        return true;
    }

private:
    // The buffer grows with what unpacks, never beyond largestPart. The size
    // the container claims is not taken for it: a small file could claim a
    // gigabyte.
    void unpack(zip_file_t *file)
    {
        constexpr int block = 1 << 20;
        for (;;) {
            const int at = m_bytes.size();
            if (at > largestPart) {
                m_fault = Text::tr("it unpacks to more than %1 bytes").arg(largestPart);
                return;
            }
            m_bytes.resize(at + block);
            const zip_int64_t read = zip_fread(file, m_bytes.data() + at, block);
            if (read < 0) {
                m_fault = QString::fromUtf8(zip_file_strerror(file));
                return;
            }
            m_bytes.resize(at + static_cast<int>(read));
            if (read == 0)
                return;
        }
    }

    bool m_open = false;
    QByteArray m_bytes;
    QXmlStreamReader m_xml;
    QString m_fault;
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
    struct Sheet {
        QString name;
        QString relation;
    };
    QVector<Sheet> sheets;
    {
        XmlPart book(archive, QStringLiteral("xl/workbook.xml"));
        if (!book.isOpen()) {
            error = Text::tr("not a workbook: it has no part xl/workbook.xml");
            return false;
        }
        QXmlStreamReader::TokenType token;
        while ((token = book.next()) != QXmlStreamReader::EndDocument) {
            if (token == QXmlStreamReader::Invalid) {
                error = Text::tr("xl/workbook.xml: %1").arg(book.fault());
                return false;
            }
            if (token == QXmlStreamReader::StartElement && book.name() == QLatin1String("sheet")) {
                Sheet sheet;
                for (const QXmlStreamAttribute &attribute : book.xml().attributes()) {
                    const QStringView name = localName(attribute.qualifiedName());
                    if (name == QLatin1String("name"))
                        sheet.name = attribute.value().toString();
                    else if (name == QLatin1String("id"))
                        sheet.relation = attribute.value().toString();
                }
                sheets.append(sheet);
            }
        }
    }
    if (sheets.isEmpty()) {
        error = Text::tr("the workbook has no sheet");
        return false;
    }
    QMap<QString, QString> targets;
    QString stringsPath;
    {
        XmlPart relations(archive, QStringLiteral("xl/_rels/workbook.xml.rels"));
        QXmlStreamReader::TokenType token;
        while (relations.isOpen() && (token = relations.next()) != QXmlStreamReader::EndDocument) {
            if (token == QXmlStreamReader::Invalid) {
                error = Text::tr("xl/_rels/workbook.xml.rels: %1").arg(relations.fault());
                return false;
            }
            if (token != QXmlStreamReader::StartElement ||
                relations.name() != QLatin1String("Relationship"))
                continue;
            const QXmlStreamAttributes attributes = relations.xml().attributes();
            const QString target = partPath(attributes.value(QLatin1String("Target")).toString());
            targets.insert(attributes.value(QLatin1String("Id")).toString(), target);
            if (attributes.value(QLatin1String("Type")).endsWith(QLatin1String("/sharedStrings")))
                stringsPath = target;
        }
    }
    Sheet chosen = sheets.first();
    for (const Sheet &sheet : sheets)
        if (sheet.name.compare(wanted, Qt::CaseInsensitive) == 0) {
            chosen = sheet;
            break;
        }
    m_sheetName = chosen.name;
    m_sheetPath = targets.value(chosen.relation);
    if (m_sheetPath.isEmpty()) {
        error = Text::tr("the workbook does not say where its sheet \"%1\" is").arg(chosen.name);
        return false;
    }
    return stringsPath.isEmpty() || sharedStrings(stringsPath, error);
}

bool AlarmWorkbookReader::sharedStrings(const QString &path, QString &error)
{
    XmlPart part(m_zip->archive, path);
    if (!part.isOpen())
        return true;
    QXmlStreamReader::TokenType token;
    QString text;
    while ((token = part.next()) != QXmlStreamReader::EndDocument) {
        if (token == QXmlStreamReader::StartElement && part.name() == QLatin1String("si")) {
            if (!part.elementText(text))
                token = QXmlStreamReader::Invalid;
            else
                m_strings.push_back(unescaped(text).toStdString());
        }
        if (token == QXmlStreamReader::Invalid) {
            error = QStringLiteral("%1: %2").arg(path, part.fault());
            return false;
        }
    }
    return true;
}

bool AlarmWorkbookReader::readRows(const RowHandler &row, QString &error)
{
    XmlPart part(m_zip->archive, m_sheetPath);
    if (!part.isOpen()) {
        error = Text::tr("the workbook lacks its sheet \"%1\" (%2)").arg(m_sheetName, m_sheetPath);
        return false;
    }
    const auto fail = [&](const QString &what) {
        error = Text::tr("the sheet \"%1\": %2").arg(m_sheetName, what);
        return false;
    };
    // Every row's cells in the same strings, emptied between rows: a sheet
    // of many thousand rows allocates them once.
    std::vector<std::string> cells;
    int used = 0; // the columns of the row so far
    int line = 0;
    int column = 0;
    QString value;
    QXmlStreamReader::TokenType token;
    while ((token = part.next()) != QXmlStreamReader::EndDocument) {
        if (token == QXmlStreamReader::Invalid)
            return fail(part.fault());
        if (token == QXmlStreamReader::EndElement && part.name() == QLatin1String("row")) {
            int count = used;
            while (count > 0 && cells[static_cast<std::size_t>(count) - 1].empty())
                --count;
            if (count > 0)
                row(line, cells.data(), count);
            for (int i = 0; i < used; ++i)
                cells[static_cast<std::size_t>(i)].clear();
            used = 0;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView element = part.name();
        const bool isRow = element == QLatin1String("row");
        if (!isRow && element != QLatin1String("c"))
            continue;
        const QXmlStreamAttributes attributes = part.xml().attributes();
        if (isRow) {
            const QStringView number = attributes.value(QLatin1String("r"));
            line = number.isEmpty() ? line + 1 : number.toInt();
            column = 0;
            for (int i = 0; i < used; ++i)
                cells[static_cast<std::size_t>(i)].clear();
            used = 0;
            continue;
        }
        const QStringView reference = attributes.value(QLatin1String("r"));
        column = reference.isEmpty() ? column + 1 : columnOf(reference);
        if (column < 1 || column > sheetColumns)
            return fail(Text::tr("the cell \"%1\" is beyond the sheet's columns")
                            .arg(reference.toString()));
        const QStringView type = attributes.value(QLatin1String("t"));
        value.truncate(0);
        // The value and, for an inline string, its text; a formula's own
        // text is not what the cell shows.
        int depth = 1;
        while (depth > 0) {
            token = part.next();
            if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
                return fail(part.fault());
            if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::StartElement) {
                const QStringView name = part.name();
                if (name == QLatin1String("v") || name == QLatin1String("is")) {
                    if (!part.elementText(value))
                        return fail(part.fault());
                } else {
                    ++depth;
                }
            }
        }
        if (static_cast<int>(cells.size()) < column)
            cells.resize(static_cast<std::size_t>(column));
        used = std::max(used, column);
        std::string &cell = cells[static_cast<std::size_t>(column - 1)];
        if (type == QLatin1String("s")) {
            bool number = false;
            const int index = value.toInt(&number);
            if (!number || index < 0 || index >= static_cast<int>(m_strings.size()))
                return fail(Text::tr("the cell %1 names the shared string \"%2\", which the "
                                     "workbook does not have")
                                .arg(reference.toString(), value));
            cell = m_strings[static_cast<std::size_t>(index)];
        } else if (type == QLatin1String("inlineStr")) {
            assignUtf8(cell, unescaped(value));
        } else if (type == QLatin1String("b")) {
            cell = value == QLatin1String("1") ? "true" : "false";
        } else {
            assignUtf8(cell, value);
        }
    }
    return true;
}

} // namespace app
} // namespace host
} // namespace orv
