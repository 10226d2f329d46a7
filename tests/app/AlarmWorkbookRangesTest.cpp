// A large sheet is parsed in ranges of rows on several threads: what the
// rows hand on, and every fault with its place, read as one parser of the
// whole sheet reads them, wherever the sheet is cut and whatever stops a cut.

#include "WorkbookParts.h"
#include "host/app/core/alarmcsv/AlarmWorkbookReader.h"
#include "host/app/core/alarmcsv/AlarmWorkbookXml.h"

#include <QtTest>

#include <climits>
#include <string>

using namespace apptest;
using orv::host::app::AlarmWorkbookReader;
using orv::host::app::AlarmWorkbookXml;

namespace {

// Reads the same generated .xlsx sheet twice, once as a single range and once in ranges of 64
// bytes, and requires the same rows and the same outcome from both. sheetOf writes the sheet's
// XML, workbookWith packs it with the parts that lead a reader to it, and readAll turns a reading
// into a list of strings that ends with the outcome. rangesOf asks the XML layer where it cuts, so
// that a sheet left whole by mistake is noticed. The expected places of faults depend on the exact
// text sheetOf writes.
const QByteArray mainSpace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// A workbook of one sheet "Alarms" whose part is sheet, and shared strings
// "s0" to "s9".
QByteArray workbookWith(const QByteArray &sheet)
{
    // The closing tag is added where the part is packed. Valid indexes are 0 to 9, which is why
    // the tests name 10 and 12 for strings that are not there.
    QByteArray strings = "<?xml version=\"1.0\"?><sst xmlns=\"" + mainSpace + "\">";
    for (int i = 0; i < 10; ++i)
        strings += "<si><t>s" + QByteArray::number(i) + "</t></si>";
    // A reader follows names from part to part: the sheet's r:id rId1 is the Id of a relationship,
    // whose Target is the sheet's part. They must stay in step with each other and with the path
    // rangesOf opens.
    return zipOf({
        {"xl/workbook.xml",
         "<workbook xmlns=\"" + mainSpace +
             "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
             "<sheets><sheet name=\"Alarms\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/sharedStrings.xml", strings + "</sst>"},
        {"xl/worksheets/sheet1.xml", sheet},
    });
}

// Rows 1 to count, each on a line of its own, with an inline string, a
// number, a boolean and a shared string; with the prefix given to every
// element, and what special gives for a row put in its place.
QByteArray sheetOf(int count, const QByteArray &prefix = QByteArray(),
                   const QMap<int, QByteArray> &special = {})
{
    const QByteArray p = prefix.isEmpty() ? QByteArray() : prefix + ":";
    const QByteArray space = prefix.isEmpty() ? "xmlns" : "xmlns:" + prefix;
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<" + p +
                     "worksheet " + space + "=\"" + mainSpace + "\">\n<" + p +
                     "dimension ref=\"A1:D9\"/>\n<" + p + "sheetData>\n";
    for (int line = 1; line <= count; ++line) {
        // The text goes in as given, without the prefix, so it suits sheets that have none. A line
        // break inside it pushes the later rows down by a further line.
        if (special.contains(line)) {
            xml += special.value(line) + "\n";
            continue;
        }
        // Row 7 gives v7, 7.5, the boolean 1 and the shared string 7; row 150 gives v150, 150.5, 0
        // and 0. The remainder by ten keeps the index within the shared strings.
        const QByteArray n = QByteArray::number(line);
        xml += "<" + p + "row r=\"" + n + "\"><" + p + "c r=\"A" + n + "\" t=\"inlineStr\"><" + p +
               "is><" + p + "t>v" + n + "</" + p + "t></" + p + "is></" + p + "c><" + p +
               "c r=\"B" + n + "\"><" + p + "v>" + n + ".5</" + p + "v></" + p + "c><" + p +
               "c r=\"C" + n + "\" t=\"b\"><" + p + "v>" + QByteArray::number(line % 2) + "</" + p +
               "v></" + p + "c><" + p + "c r=\"D" + n + "\" t=\"s\"><" + p + "v>" +
               QByteArray::number(line % 10) + "</" + p + "v></" + p + "c></" + p + "row>\n";
    }
    // The last range runs to the end of the part, so it has to get through markup that holds no
    // rows.
    return xml + "</" + p + "sheetData>\n<" + p + "pageMargins left=\"0.7\"/>\n</" + p +
           "worksheet>\n";
}

// What a reader hands on, row by row, and its fault.
QStringList readAll(const QByteArray &workbook, int rangeBytes)
{
    AlarmWorkbookReader reader;
    reader.setRangeBytes(rangeBytes);
    QString error;
    QStringList seen;
    // The single entry matches no expected outcome, so a workbook that fails to open cannot pass
    // for one without rows.
    if (!reader.open(workbook, QStringLiteral("Alarms"), error))
        return {QStringLiteral("not open: ") + error};
    // The callback appends to seen without a lock, so it relies on rows being handed on one at a
    // time, however many threads parse them.
    const bool read = reader.readRows(
        [&](int line, const std::string *cells, int count) {
            QStringList texts;
            for (int i = 0; i < count; ++i)
                texts.append(QString::fromStdString(cells[i]));
            seen.append(QString::number(line) + QLatin1Char(':') + texts.join(QLatin1Char('|')));
        },
        error);
    // The outcome follows the rows handed on before it, so comparing two lists also compares how
    // far each reading got before a fault.
    seen.append(read ? QStringLiteral("read") : QStringLiteral("fault: ") + error);
    return seen;
}

// The sheet's ranges as the reader would cut them into at least 64 bytes.
std::vector<AlarmWorkbookXml::Range> rangesOf(const QByteArray &workbook, QByteArray &part)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads the bytes of workbook in place, so
    // they must outlive the archive.
    zip_source_t *source = zip_source_buffer_create(
        workbook.constData(), static_cast<zip_uint64_t>(workbook.size()), 0, &error);
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    std::vector<AlarmWorkbookXml::Range> ranges;
    if (archive) {
        AlarmWorkbookXml xml(archive, QStringLiteral("xl/worksheets/sheet1.xml"));
        ranges = xml.cut("row", 16, 64);
        zip_discard(archive);
    }
    zip_error_fini(&error);
    // Ranges are byte offsets into the unpacked part, so the caller needs those bytes to see what
    // stands at a cut.
    part = partOf(workbook, QStringLiteral("xl/worksheets/sheet1.xml"));
    return ranges;
}

} // namespace

// rangesReadAsOneParser compares two readings with each other, which would also pass if both
// misread a row alike; rowsOfRanges therefore checks rows against fixed texts.
class AlarmWorkbookRangesTest : public QObject {
    Q_OBJECT

private slots:
    // The column cut says whether more than one range is expected, and last is the final entry
    // readAll should give.
    void rangesReadAsOneParser_data()
    {
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("last");

        QTest::newRow("rows only") << sheetOf(200) << true << "read";
        // The row tag carries the prefix here, so a search for the bare name after the bracket
        // would find no place to cut.
        QTest::newRow("a namespace prefix") << sheetOf(200, "x") << true << "read";
        QByteArray counted = sheetOf(200);
        // Rows without a number count on from the row before, an empty one
        // too, across the cuts.
        counted.replace(QByteArray("<row r=\""), QByteArray("<row/><row s=\""));
        // Each line now holds an empty row and a filled one, so line n gives the rows 2n - 1 and
        // 2n, and v100 stands in row 200. A range cannot tell its first number without the rows
        // before it.
        QTest::newRow("rows without numbers") << counted << true << "read";
        QTest::newRow("a bad shared string late")
            << sheetOf(200, QByteArray(),
                       {{170, "<row r=\"170\"><c r=\"A170\" t=\"s\"><v>12</v></c></row>"}})
            << true
            << "fault: the sheet \"Alarms\": the cell A170 names the shared string \"12\", "
               "which the workbook does not have";
        // XFD, the 16384th column, is the last a sheet has, so XFE is the first beyond it.
        QTest::newRow("a cell beyond the columns late")
            << sheetOf(200, QByteArray(), {{150, "<row r=\"150\"><c r=\"XFE150\"/></row>"}}) << true
            << "fault: the sheet \"Alarms\": the cell \"XFE150\" is beyond the sheet's columns";
        QTest::newRow("no XML late")
            << sheetOf(200, QByteArray(), {{160, "<row r=\"160\">\n  <c r=\"A160\"></x></row>"}})
            << true
            << "fault: the sheet \"Alarms\": not valid XML at line 165, column 17: "
               "mismatched tag";
        QTest::newRow("an unclosed row late")
            << sheetOf(200, QByteArray(), {{120, "<row r=\"120\">"}}) << true
            << "fault: the sheet \"Alarms\": not valid XML at line 205, column 3: "
               "mismatched tag";
        // The range with row 190 may fail before the one with row 40 is through: what counts is
        // the order in the sheet, not in time.
        QTest::newRow("the cell's fault before the XML's")
            << sheetOf(200, QByteArray(),
                       {{40, "<row r=\"40\"><c r=\"A40\" t=\"s\"><v>10</v></c></row>"},
                        {190, "<row r=\"190\"><x></row>"}})
            << true
            << "fault: the sheet \"Alarms\": the cell A40 names the shared string \"10\", "
               "which the workbook does not have";
        QTest::newRow("the XML's fault before the cell's")
            << sheetOf(200, QByteArray(),
                       {{40, "<row r=\"40\"><x></row>"},
                        {190, "<row r=\"190\"><c r=\"A190\" t=\"s\"><v>10</v></c></row>"}})
            << true
            << "fault: the sheet \"Alarms\": not valid XML at line 44, column 18: "
               "mismatched tag";
        // Rows in a comment, CDATA or a processing instruction are none: a
        // cut before them is no cut.
        QMap<int, QByteArray> hidden;
        // These 80 rows hold a plain number each, so the text replaced at row 139 occurs once. At
        // some 42 bytes a row, many places to cut at 64 bytes fall inside the block.
        for (int line = 60; line < 140; ++line)
            hidden.insert(line, "<row r=\"" + QByteArray::number(line) + "\"><c r=\"A" +
                                    QByteArray::number(line) + "\"><v>1</v></c></row>");
        QByteArray commented = sheetOf(200, QByteArray(), hidden);
        commented.replace("<row r=\"60\">", "<!-- <row r=\"60\">");
        commented.replace("<c r=\"A139\"><v>1</v></c></row>",
                          "<c r=\"A139\"><v>1</v></c></row> -->");
        QTest::newRow("rows in a comment") << commented << true << "read";
        // Row 60 is a real row here, and the markup of rows 60 to 139 is the text of its one cell.
        QByteArray data = sheetOf(200, QByteArray(), hidden);
        data.replace("<row r=\"60\">",
                     "<row r=\"60\"><c r=\"A60\" t=\"inlineStr\"><is><t><![CDATA[<row r=\"60\">");
        data.replace("<c r=\"A139\"><v>1</v></c></row>",
                     "<c r=\"A139\"><v>1</v></c></row>]]></t></is></c></row>");
        QTest::newRow("rows in CDATA") << data << true << "read";
        QByteArray instruction = sheetOf(200, QByteArray(), hidden);
        instruction.replace("<row r=\"60\">", "<?note <row r=\"60\">");
        instruction.replace("<c r=\"A139\"><v>1</v></c></row>",
                            "<c r=\"A139\"><v>1</v></c></row> ?>");
        QTest::newRow("rows in a processing instruction") << instruction << true << "read";
        // The comment swallows the rest of the sheet, and the fault is placed where it opens.
        // Later rows look well formed to a range of their own, yet must not be handed on.
        QByteArray unclosed = sheetOf(200);
        unclosed.replace("<row r=\"100\">", "<!-- <row r=\"100\">");
        QTest::newRow("a comment that never ends")
            << unclosed << true
            << "fault: the sheet \"Alarms\": not valid XML at line 104, column 1: "
               "unclosed token";
        // Another encoding than the ranges would read: not cut.
        QByteArray latin = sheetOf(200);
        latin.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
        // The byte is an e with an acute accent in Latin-1, but no valid UTF-8 before a bracket,
        // so a reader that ignored the declaration would fail on row 7.
        latin.replace("<t>v7</t>", "<t>v\xe9</t>");
        QTest::newRow("Latin-1") << latin << false << "read";
    }

    void rangesReadAsOneParser()
    {
        QFETCH(QByteArray, sheet);
        QFETCH(bool, cut);
        QFETCH(QString, last);
        const QByteArray workbook = workbookWith(sheet);

        QByteArray part;
        const std::vector<AlarmWorkbookXml::Range> ranges = rangesOf(workbook, part);
        // An uncut sheet would trivially agree with itself in the comparison of readings, so the
        // number of ranges is checked first.
        QCOMPARE(ranges.size() > 1, cut);
        QCOMPARE(ranges.front().begin, 0);
        QCOMPARE(ranges.back().end, part.size());
        // A gap between ranges would lose text and an overlap would read it twice; a start
        // anywhere but at a row's tag would leave a parser inside an element.
        for (std::size_t i = 1; i < ranges.size(); ++i) {
            QCOMPARE(ranges[i].begin, ranges[i - 1].end);
            const QByteArray start = part.mid(ranges[i].begin, 7);
            QVERIFY2(start.startsWith("<row") || start.startsWith("<x:row"), start.constData());
        }

        // INT_MAX keeps the sheet in one range, the reading that the cut one is measured against.
        const QStringList whole = readAll(workbook, INT_MAX);
        QCOMPARE(whole.last(), last);
        QCOMPARE(readAll(workbook, 64), whole);
    }

    // Each row's cells and its line as the sheet gives them.
    void rowsOfRanges()
    {
        QByteArray sheet = sheetOf(200);
        // Row 150 becomes empty and its cells move to a row without a number, which counts as 151.
        // The next row is numbered 151 itself, so that line is handed on twice.
        sheet.replace("<row r=\"150\">", "<row r=\"150\"/><row>");
        const QStringList rows = readAll(workbookWith(sheet), 64);
        // These are 200 rows with cells and the outcome; the empty row 150 is not handed on.
        QCOMPARE(rows.size(), 201);
        QCOMPARE(rows.at(0), QStringLiteral("1:v1|1.5|true|s1"));
        QCOMPARE(rows.at(148), QStringLiteral("149:v149|149.5|true|s9"));
        QCOMPARE(rows.at(149), QStringLiteral("151:v150|150.5|false|s0"));
        QCOMPARE(rows.at(199), QStringLiteral("200:v200|200.5|false|s0"));
    }
};

QTEST_GUILESS_MAIN(AlarmWorkbookRangesTest)
#include "AlarmWorkbookRangesTest.moc"
