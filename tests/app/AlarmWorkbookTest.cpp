// Alarm settings in workbooks (.xlsx): the export reads back as changing
// nothing, and a workbook as spreadsheets write it (shared or inline
// strings, numbers, booleans, the sheet among others) imports with the
// table's checks, its faults placed by sheet and cell.

#include "AppTesting.h"
#include "WorkbookParts.h"
#include "host/app/core/alarmcsv/AlarmCsv.h"
#include "host/app/core/alarmcsv/AlarmCsvFile.h"
#include "host/app/core/project/ProjectJson.h"

using namespace apptest;

namespace {

// Takes alarm settings through .xlsx workbooks in both directions: an exported project must import
// again without a change, and handmade workbooks must give fixed changes or problems. row writes a
// sheet row from short cell marks, with columnLetters naming its cells, and the data functions
// pack such rows into workbooks. The tests import these against the sample project, so the
// expected changes depend on the sample's values. A problem within the table leaves notATable
// false, while one that stops the workbook from being read sets it.
QByteArray columnLetters(int column)
{
    QByteArray letters;
    // Letters count from 1 to 26 with no zero, hence the 1 taken off before each division. For 28,
    // 27 % 26 gives B and 27 / 26 leaves 1, which gives A: AB.
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(static_cast<char>('A' + (rest - 1) % 26));
    return letters;
}

// A sheet row: each cell an inline string, or "#5" a number, "?1" a
// boolean, "$2" the shared string 2, "" no cell.
QByteArray row(int line, const QList<QByteArray> &cells)
{
    // Texts go in without escaping, which lets a test pass an entity reference such as &v; but
    // means that a plain text must not contain markup.
    QByteArray xml = "<row r=\"" + QByteArray::number(line) + "\">";
    for (int i = 0; i < cells.size(); ++i) {
        const QByteArray &cell = cells.at(i);
        // The column still counts on, so later cells keep their letters: in a row of seven with
        // the third to sixth empty, the last is G.
        if (cell.isEmpty())
            continue;
        const QByteArray reference = columnLetters(i + 1) + QByteArray::number(line);
        const QByteArray rest = cell.mid(1);
        if (cell.startsWith('#'))
            xml += "<c r=\"" + reference + "\"><v>" + rest + "</v></c>";
        else if (cell.startsWith('?'))
            xml += "<c r=\"" + reference + "\" t=\"b\"><v>" + rest + "</v></c>";
        else if (cell.startsWith('$'))
            xml += "<c r=\"" + reference + "\" t=\"s\"><v>" + rest + "</v></c>";
        else
            xml += "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t>" + cell + "</t></is></c>";
    }
    return xml + "</row>";
}

// The order fixes the letters in the expected faults: limit is column D and priority column E. The
// length of these names also enters the column expected for the sheet that is no XML.
const QList<QByteArray> header{"variable", "alarm", "enabled", "limit", "priority", "area"};

} // namespace

class AlarmWorkbookTest : public QObject {
    Q_OBJECT

private slots:
    void exportReadsBackUnchanged()
    {
        const Project project = apptest::sampleProject();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("alarms.xlsx"));
        QString error;
        QVERIFY2(AlarmCsvFile::exportAlarms(path, project, {}, error), qPrintable(error));
        QByteArray bytes;
        QVERIFY(AlarmCsvFile::read(path, bytes, error));
        // The import is compared with the very project that was exported, so a value altered on
        // the way would show as a change.
        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, bytes, "a.xlsx");
        QCOMPARE(import.problems, QStringList());
        QVERIFY(import.changes.isEmpty());
        QVERIFY(import.everyColumn);
        // Texts that a table writes with an apostrophe are texts here.
        Project formulas = project;
        formulas.variables[0].properties.putString("Alarming:HiHi:Name", "=1+1");
        formulas.variables[0].properties.putString("Alarming:Hi:Name", "'=2");
        // Characters XML cannot hold, and a text that looks like the form
        // the workbook writes them in.
        formulas.variables[0].properties.putString("Alarming:Lo:Description",
                                                   "a\x01b\r\nc_x0041_d_x00");
        // An XML parser turns a raw carriage return and line feed into a line feed alone, and
        // _x0041_ written as it stands would read back as A. Both have to be escaped for the text
        // to return unchanged.
        QVERIFY2(AlarmCsvFile::exportAlarms(path, formulas, {0}, error), qPrintable(error));
        QVERIFY(AlarmCsvFile::read(path, bytes, error));
        // The round trip alone would not show how a text is stored, so the part itself is
        // searched: a leading equals sign must stay text and not become a formula element.
        const QByteArray sheet = partOf(bytes, QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(sheet.contains("<t>=1+1</t>"));
        QVERIFY(sheet.contains("<t>'=2</t>"));
        QVERIFY(!sheet.contains("<f>"));
        QVERIFY(AlarmCsv::importAlarms(formulas, bytes, "a.xlsx").changes.isEmpty());
        // The counterpart against the project without these texts shows that the import does find
        // differences, and that the empty result before it means equality.
        QVERIFY(!AlarmCsv::importAlarms(project, bytes, "a.xlsx").changes.isEmpty());
    }

    // Numbers whose 16 significant digits round, at the 15 the page shows,
    // to another number than the stored value does.
    void numbersReadBackUnchanged_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<double>("value");
        // At 15 digits the value is 445.387194054801, but at 16 it is 445.3871940548015, which
        // rounds on to 445.387194054802. A file that kept 16 digits would thus seem to hold a
        // changed limit.
        QTest::newRow("limit") << QByteArray("Alarming:HiHi:Limit") << 445.38719405480145;
        // The property holds a fraction and the row's name gives the percentage, so the value also
        // passes through a factor of 100.
        QTest::newRow("deadband, 18.405399970282453 %")
            << QByteArray("Alarming:HiHi:Deadband") << 0.18405399970282454;
        QTest::newRow("change") << QByteArray("Alarming:ROC:ROCChange") << 381.20423768821246;
    }
    void numbersReadBackUnchanged()
    {
        QFETCH(QByteArray, key);
        QFETCH(double, value);
        Project project = apptest::sampleProject();
        RefPropertySet &properties = project.variables[0].properties;
        properties.putDouble(key.toStdString(), value);
        properties.putUInt("Alarming:ROC:ROCTime", 5);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("alarms.xlsx"));
        QString error;
        QVERIFY2(AlarmCsvFile::exportAlarms(path, project, {0}, error), qPrintable(error));
        QByteArray bytes;
        QVERIFY(AlarmCsvFile::read(path, bytes, error));
        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, bytes, "a.xlsx");
        QCOMPARE(import.problems, QStringList());
        // Comparing the settings rather than the count makes a failure print what changed; first()
        // must not be called on an empty list.
        QCOMPARE(import.changes.isEmpty() ? QStringList() : import.changes.first().settings,
                 QStringList());
    }

    // What a workbook cannot hold is not exported, and the file stays.
    void unwritableIsNotExported()
    {
        // One description over the limit is enough to refuse the whole export, and the error has
        // to name the variable, the alarm and both lengths.
        Project project = apptest::sampleProject();
        project.variables[0].properties.putString("Alarming:HiHi:Description",
                                                  std::string(40000, 'x'));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("alarms.xlsx"));
        QString error;
        QVERIFY(!AlarmCsvFile::exportAlarms(path, project, {}, error));
        QVERIFY2(error.contains(QStringLiteral("variable \"TankLevel\", alarm HiHi: the "
                                               "description has 40000 characters, more than "
                                               "the 32767 a workbook's cell holds")),
                 qPrintable(error));
        // The folder was empty before, so a file here could only be a partly written export.
        QVERIFY(!QFile::exists(path));
    }

    void importsWhatSpreadsheetsWrite_data()
    {
        QTest::addColumn<QByteArray>("workbook");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<QStringList>("settings");
        // Indexes count from 0, so $2 is TankLevel, joined from two runs of text with the phonetic
        // rPh text left out, and $7 is North with an escaped carriage return at its end.
        const QByteArray strings = "<si><t>variable</t></si><si><t>alarm</t></si>"
                                   "<si><r><t>Tank</t></r><r><t>Level</t></r>"
                                   "<rPh><t>x</t></rPh></si><si><t>HiHi</t></si>"
                                   "<si><t>enabled</t></si><si><t>limit</t></si>"
                                   "<si><t>area</t></si><si><t>North_x000D_</t></si>";
        // The sheet is not called Alarms but is the only one. The limit 9.5E1 reads as 95 and
        // gives no change, so just enabled and area are listed; the columns differ from header,
        // with area in E.
        QTest::newRow("shared strings, numbers, booleans")
            << workbookOf({{"Sheet1", row(1, {"$0", "$1", "$4", "$5", "$6"}) +
                                          row(2, {"$2", "$3", "?0", "#9.5E1", "$7"})}},
                          strings)
            << QStringList()
            << QStringList{"HI_HI: enabled true -> false", "HI_HI: area \"Tank farm\" -> "
                                                           "\"North\r\""};
        // The sheet is found by name whatever its case, although another comes first. Its header
        // stands in row 2 and row 3 has no cells, so neither the first row nor an unbroken table
        // may be assumed.
        QTest::newRow("inline strings, empty rows and cells, a later sheet named alike")
            << workbookOf({{"Notes", row(1, {"x"})},
                           {"ALARMS",
                            row(2, header) + row(3, {}) +
                                row(4, {"TankLevel", "Hi", "true", "#85", "#601", "Tank farm"})}})
            << QStringList() << QStringList{"HI: priority 600 -> 601"};
        // Reading goes on after a fault, and one row can give two. Row 6 ends after two cells and
        // is faulted for its variable only, not for the missing fields, whereas a seventh cell in
        // row 7 is one too many.
        QTest::newRow("faults by sheet and cell")
            << workbookOf(
                   {{"Alarms", row(1, header) + row(5, {"TankLevel", "Hi", "?1", "high", "#6000"}) +
                                   row(6, {"Tank", "Hi"}) +
                                   row(7, {"TankLevel", "Lo", "", "", "", "", "x"})}})
            << QStringList{"t.xlsx:Alarms!D5: \"limit\": expected a number with a decimal "
                           "point, found \"high\"",
                           "t.xlsx:Alarms!E5: value out of range: the priority 6000 is outside "
                           "0 to 1000",
                           "t.xlsx:Alarms!A6: unknown variable \"Tank\"",
                           "t.xlsx:Alarms!G7: expected 6 fields, as in the header row, found 7"}
            << QStringList();
        // A missing column has no cell of its own, so the fault is placed just after the last
        // header cell, B1.
        QTest::newRow("a header without the alarm")
            << workbookOf({{"Alarms", row(1, {"variable", "priority"})}})
            << QStringList{"t.xlsx:Alarms!C1: the header row lacks the column \"alarm\""}
            << QStringList();
        QTest::newRow("an empty sheet")
            << workbookOf({{"Alarms", QByteArray()}})
            << QStringList{"t.xlsx:Alarms!A1: the sheet is empty: expected a header row"}
            << QStringList();
    }

    // The project is only compared with, and the changes come back in the result. The name passed
    // in serves as the start of each problem's place.
    void importsWhatSpreadsheetsWrite()
    {
        QFETCH(QByteArray, workbook);
        QFETCH(QStringList, settings);
        Project project = apptest::sampleProject();
        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, workbook, "t.xlsx");
        QTEST(import.problems, "problems");
        QVERIFY(!import.notATable);
        // Each data row that expects settings changes one alarm of one variable, so they all
        // belong to a single change.
        QCOMPARE(import.changes.size(), settings.isEmpty() ? 0 : 1);
        if (!settings.isEmpty())
            QCOMPARE(import.changes.first().settings, settings);
    }

    void noWorkbook_data()
    {
        QTest::addColumn<QByteArray>("workbook");
        QTest::addColumn<QString>("problem");
        // A zip archive is found through a record of at least 22 bytes at its end. Cutting off 30
        // removes it, so the container is refused before a part is looked for.
        QByteArray cut = workbookOf({{"Alarms", row(1, header)}});
        cut.chop(30);
        QTest::newRow("a cut container") << cut << "t.xlsx: not a workbook: Not a zip archive";
        // This container opens properly, which separates a zip archive of another kind from a
        // broken one.
        QTest::newRow("no workbook part")
            << zipOf({{"content.xml", "<x/>"}})
            << "t.xlsx: not a workbook: it has no part xl/workbook.xml";
        // The open row meets the end tag of sheetData. The whole sheet is on one line, so the
        // column counts everything before it and moves when header or the text of workbookOf
        // changes.
        QTest::newRow("a sheet that is no XML")
            << workbookOf({{"Alarms", row(1, header) + "<row>"}})
            << "t.xlsx: the sheet \"Alarms\": not valid XML at line 1, column 435: "
               "mismatched tag";
        // Entities a document type declares could expand to far more than
        // the part: no part of a workbook declares one.
        QTest::newRow("a sheet that declares a document type")
            << workbookOf({{"Alarms", row(1, {"&v;", "alarm"})}}, QByteArray(),
                          "<!DOCTYPE worksheet [<!ENTITY v \"variable\">]>")
            << "t.xlsx: the sheet \"Alarms\": it declares a document type at line 1, which a "
               "workbook's part never has";
        // Unpacked whole by one library, or by the container's, which says what is wrong.
        QByteArray damaged = workbookOf({{"Alarms", row(1, header).repeated(200)}});
        // The first match is the name in the part's own header, which its packed data follows; the
        // archive's directory repeats the name only at the end. The 200 repeated rows make the
        // data long enough to reach.
        const int sheetAt = damaged.indexOf("xl/worksheets/sheet1.xml");
        // An exclusive or with a value other than zero is sure to change the byte, whatever the
        // packing wrote there.
        damaged[sheetAt + 200] = static_cast<char>(damaged[sheetAt + 200] ^ 0x55);
        QTest::newRow("a damaged sheet")
            << damaged << "t.xlsx: the sheet \"Alarms\": Zlib error: data error";
        // The table holds one string, so $0 is found and $7 is not. Unlike a bad value in a cell,
        // this stops the reading, and the place is given in the reader's words.
        QTest::newRow("a shared string it has not")
            << workbookOf({{"Alarms", row(1, {"$0", "$7"})}}, "<si><t>variable</t></si>")
            << "t.xlsx: the sheet \"Alarms\": the cell B1 names the shared string \"7\", which "
               "the workbook does not have";
    }

    void noWorkbook()
    {
        QFETCH(QByteArray, workbook);
        const AlarmCsv::Import import =
            AlarmCsv::importAlarms(apptest::sampleProject(), workbook, "t.xlsx");
        // Joined with line breaks, a second problem would make the text differ, so this also
        // checks that the refusal is the only one reported.
        QTEST(import.problems.join(QLatin1Char('\n')), "problem");
        QVERIFY(import.notATable);
    }
};

// The class is declared in this source file, so its moc output has to be included after it. The
// tests need no window, hence the main function without a GUI.
QTEST_GUILESS_MAIN(AlarmWorkbookTest)
#include "AlarmWorkbookTest.moc"
