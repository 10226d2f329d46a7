// Alarm spreadsheets as spreadsheets of other languages and programs write them:
// the separator, decimal mark, encoding and booleans are recognised by the
// header row, a table may hold only some columns, and what cannot be read
// has one message that names the cause.

#include "AppTesting.h"
#include "host/app/core/alarmcsv/AlarmCsv.h"
#include "host/app/core/alarmcsv/CsvDialect.h"
#include "host/app/core/alarmcsv/ImportSummary.h"
#include "host/app/core/project/ProjectJson.h"

using namespace apptest;

namespace {

// Checks how alarm tables in many written forms are read, without any window. The tests take the
// sample project's standard or German export, alter its bytes, and pass them to
// AlarmCsv::importAlarms(), which returns the problems, the changes and whether every column was
// present. The data slots list the forms and the slot of the same name judges each one: accepted
// dialects must yield identical changes, refused tables one exact message with line and column.
// The byte helper here re-encodes a UTF-8 table as UTF-16 in either byte order, with or without
// its mark.
QByteArray utf16(const QByteArray &utf8, bool bigEndian, bool mark)
{
    // A QString holds UTF-16 units, so a character outside the basic plane is already a pair here
    // and the loop writes both halves in turn.
    const QString text = QString::fromUtf8(utf8);
    QByteArray bytes;
    // The mark is U+FEFF in the chosen byte order: FE FF for big-endian, FF FE for little-endian.
    if (mark)
        bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        // For "T", U+0054, big-endian gives 00 54 and little-endian 54 00.
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

// The UTF-8 byte-order mark. It is three bytes long, which is why the tests cut it off an export
// with mid(3).
const QByteArray mark = "\xEF\xBB\xBF";

} // namespace

class AlarmSheetDialectTest : public QObject {
    Q_OBJECT

private slots:
    // Each form of the sample's export with the HiHi limit of TankLevel
    // and its enabled flag edited: the same two changes.
    void dialectsRead_data()
    {
        QTest::addColumn<QByteArray>("table");
        const Project project = apptest::sampleProject();
        const QByteArray standard = AlarmCsv::exportAlarms(project);
        const QByteArray oldRow = "TankLevel,Double,HiHi,true,Tank overflow,95,";
        QByteArray edited = standard;
        // A replace() that finds nothing leaves the bytes as they are without complaint. This
        // check makes a changed sample fail here and not as a puzzling difference in every row.
        QVERIFY(edited.contains(oldRow));
        edited.replace(oldRow, "TankLevel,Double,HiHi,false,Tank overflow,97.5,");
        QByteArray german = AlarmCsv::exportAlarms(project, {}, nullptr, CsvDialect::german());
        const QByteArray oldGerman = "TankLevel;Double;HiHi;true;Tank overflow;95;";
        QVERIFY(german.contains(oldGerman));
        german.replace(oldGerman, "TankLevel;Double;HiHi;false;Tank overflow;97,5;");

        QTest::newRow("comma, UTF-8 with a mark") << edited;
        // Without the mark, the encoding has to be recognised as UTF-8 from the content.
        QTest::newRow("UTF-8 without a mark") << edited.mid(3);
        QTest::newRow("semicolon, decimal comma") << german;
        // Works on a copy, since replace() changes the array it is called on and german is needed
        // again below. Semicolons with a decimal point show that the decimal mark is not tied to
        // the separator.
        QTest::newRow("semicolon, decimal point") << QByteArray(german).replace("97,5;", "97.5;");
        // Swaps every comma, which is right as long as no text or number in the sample's export
        // contains one.
        QTest::newRow("tab") << QByteArray(edited).replace(',', '\t');
        QTest::newRow("sep= first line") << "sep=;\r\n" + german.mid(3);
        // Combines three things: the mark stands before the sep= line, the lines of that prefix
        // end in a bare line feed, and an empty line comes before the header row.
        QTest::newRow("sep= after a mark, then an empty line")
            << mark + "sep=\t\n\n" + QByteArray(edited).mid(3).replace(',', '\t');
        // The UTF-8 mark is removed first; utf16() writes the one that belongs to the new
        // encoding.
        QTest::newRow("UTF-16 LE") << utf16(edited.mid(3), false, true);
        QTest::newRow("UTF-16 BE") << utf16(german.mid(3), true, true);
        // The English and German spellings of false and the digit. The word also names the row, so
        // a failure shows which spelling was not understood.
        for (const char *const word : {"FALSE", "FALSCH", "falsch", "0"})
            QTest::newRow(word) << QByteArray(edited).replace(",HiHi,false,",
                                                              QByteArray(",HiHi,") + word + ',');
        // Other spellings of a value that is already true must not count as a change, so the
        // result is still the two edits of the HiHi row.
        QTest::newRow("TRUE, WAHR and 1 for what is true")
            << QByteArray(edited)
                   .replace("Tank high,85,1,,,,,,600,Manual,Tank farm,Level of tank T1 in "
                            "percent,true",
                            "Tank high,85,1,,,,,,600,Manual,Tank farm,Level of tank T1 in "
                            "percent,TRUE")
                   .replace(",Lo,true,", ",Lo,WAHR,")
                   .replace(",LoLo,true,", ",LoLo,1,");
    }

    void dialectsRead()
    {
        QFETCH(QByteArray, table);
        // The last argument is the name that problems start with, as in "d.csv:2:11:".
        const AlarmCsv::Import import =
            AlarmCsv::importAlarms(apptest::sampleProject(), table, "d.csv");
        // Comparing with an empty list, and not just testing for emptiness, makes a failure print
        // the problems.
        QCOMPARE(import.problems, QStringList());
        QCOMPARE(import.changes.size(), 1);
        // Tables call the alarm HiHi, the reported changes HI_HI. The order is that of the
        // columns: enabled, then limit.
        QCOMPARE(import.changes.first().settings,
                 (QStringList{"HI_HI: enabled true -> false", "HI_HI: limit 95 -> 97.5"}));
        QVERIFY(import.everyColumn);
    }

    // The German export is the standard one with semicolons and decimal
    // commas, and reads back as changing nothing.
    void germanExportRoundTrips()
    {
        const Project project = apptest::sampleProject();
        const QByteArray german =
            AlarmCsv::exportAlarms(project, {}, nullptr, CsvDialect::german());
        QVERIFY(german.startsWith(mark));
        QVERIFY(german.contains("PumpSpeed;Int16;Hi;true;Pump overspeed;1450;2;"));
        QByteArray standard = AlarmCsv::exportAlarms(project);
        // Holds while the sample has whole numbers only: a limit of 95.25 would be 95,25 in one
        // table and 95.25 in the other, and swapping separators would not make them equal. The
        // fraction is therefore tested on its own below.
        QCOMPARE(QByteArray(german).replace(';', ','), standard);
        Project fractions = project;
        fractions.variables[0].properties.putDouble("Alarming:HiHi:Limit", 95.25);
        // The {0} restricts the export to the first variable; an empty list, as above, means all
        // of them.
        QVERIFY(AlarmCsv::exportAlarms(fractions, {0}, nullptr, CsvDialect::german())
                    .contains(";HiHi;true;Tank overflow;95,25;1;"));
        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, german, "g.csv");
        QCOMPARE(import.problems, QStringList());
        QVERIFY(import.changes.isEmpty());
    }

    void unrecognisedTables_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("problem");
        const QByteArray standard = AlarmCsv::exportAlarms(apptest::sampleProject());
        // The rows below start from the table without its mark and add the one damage each is
        // about.
        const QByteArray body = standard.mid(3);
        QTest::newRow("UTF-16 without a mark")
            << utf16(body, false, false)
            << "d.csv:1:1: the file is UTF-16 (little-endian) without a byte-order mark: save it "
               "as UTF-8, or as UTF-16 with the mark";
        QTest::newRow("UTF-16 BE without a mark")
            << utf16(body, true, false)
            << "d.csv:1:1: the file is UTF-16 (big-endian) without a byte-order mark: save it as "
               "UTF-8, or as UTF-16 with the mark";
        // Two bytes for each unit and two for the mark make an even length; one byte less leaves
        // half a unit at the end.
        QTest::newRow("UTF-16 cut in a character")
            << utf16(body, false, true).chopped(1)
            << "d.csv:1:1: the file is UTF-16, but ends in the middle of a character";
        QTest::newRow("UTF-16 with half a pair")
            << utf16(body, false, true) + "\x3D\xD8"
            << "d.csv:19:1: the file is UTF-16, but holds half of a character pair";
        // The literal is split after \xE4 because a hexadecimal escape takes all the hexadecimal
        // digits that follow, and the "c" of the next part would be one. The single byte E4 is a
        // letter in Windows-1252 but no complete character in UTF-8.
        QTest::newRow("Windows-1252")
            << QByteArray(body).replace("Tank farm", "Tankfl\xE4"
                                                     "che")
            << "d.csv:2:63: not UTF-8: it looks like Windows-1252 at line 2; save the table as "
               "UTF-8 (\"CSV UTF-8\" in the spreadsheet)";
        // The bytes EF BB BF, taken as three Windows-1252 characters and saved as UTF-8, become
        // two bytes each: C3 AF, C2 BB and C2 BF.
        QTest::newRow("a mark read as Windows-1252")
            << "\xC3\xAF\xC2\xBB\xC2\xBF" + body
            << QString::fromUtf8(
                   "d.csv:1:1: the header row begins with \"\xC3\xAF\xC2\xBB\xC2\xBF\", "
                   "a UTF-8 byte-order mark read as Windows-1252: the spreadsheet "
                   "opened the table in the wrong character set, so its texts are "
                   "altered. Open the exported table as UTF-8 and save it again");
        // The altered mark has slipped inside the quotes of the first column name, and must still
        // be recognised there.
        QTest::newRow("a mark read as Windows-1252, quoted")
            << QByteArray("\"\xC3\xAF\xC2\xBB\xC2\xBFvariable\",alarm\r\n")
            << QString::fromUtf8(
                   "d.csv:1:1: the header row begins with \"\xC3\xAF\xC2\xBB\xC2\xBF\", "
                   "a UTF-8 byte-order mark read as Windows-1252: the spreadsheet "
                   "opened the table in the wrong character set, so its texts are "
                   "altered. Open the exported table as UTF-8 and save it again");
        QTest::newRow("sep= against the header")
            << "sep=,\n" + QByteArray(body).replace(',', ';')
            << "d.csv:2:1: the first line says sep=,, but the header row is separated by "
               "semicolons";
        // Here the table below is a good one with commas; the first line alone is enough for the
        // refusal.
        QTest::newRow("sep= of another separator")
            << "sep=|\n" + body
            << "d.csv:1:1: the first line asks for the separator \"|\": an alarm spreadsheet is "
               "separated by commas, semicolons or tabs";
        QTest::newRow("another separator")
            << QByteArray(body).replace(',', '|')
            << "d.csv:1:1: the header row names the columns, but separates them by neither "
               "commas, semicolons nor tabs";
    }

    void unrecognisedTables()
    {
        QFETCH(QByteArray, table);
        const AlarmCsv::Import import =
            AlarmCsv::importAlarms(apptest::sampleProject(), table, "d.csv");
        // Joins the whole list, so a second problem besides the expected one would fail the
        // comparison.
        QTEST(import.problems.join(QLatin1Char('\n')), "problem");
        // Sets these refusals apart: the file could not be taken as an alarm table at all, and
        // nothing may be offered for import.
        QVERIFY(import.notATable);
        QVERIFY(import.changes.isEmpty());
    }

    // The common bulk edit: a table of the alarms and one setting changes
    // that setting only, and says which columns it read.
    void someColumns_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<QStringList>("settings");
        // The columns may come in any order. The Hi row repeats the 600 the sample already has, so
        // HiHi alone is reported.
        QTest::newRow("priority")
            << QByteArray("alarm;variable;priority\r\nHiHi;TankLevel;901\r\nHi;TankLevel;600\r\n")
            << QStringList() << QStringList{"HI_HI: priority 900 -> 901"};
        // Column names are accepted with capitals, and 85,5 is read as 85.5 in a table separated
        // by tabs.
        QTest::newRow("limit with a decimal comma, data type checked")
            << QByteArray("Variable\tData Type\tAlarm\tLimit\nTankLevel\tDouble\tHi\t85,5\n")
            << QStringList() << QStringList{"HI: limit 85 -> 85.5"};
        // The data type is compared with the variable's and not imported. "TankLevel," takes ten
        // characters, so the wrong field starts at column 11.
        QTest::newRow("a wrong data type")
            << QByteArray("variable,data type,alarm,area\nTankLevel,Int16,Hi,x\n")
            << QStringList{"d.csv:2:11: the variable \"TankLevel\" is of the data type Double, "
                           "not \"Int16\""}
            << QStringList();
        // The header has 17 characters, and the missing column is reported just behind them, at
        // 18.
        QTest::newRow("no alarm column")
            << QByteArray("variable,priority\nTankLevel,5\n")
            << QStringList{"d.csv:1:18: the header row lacks the column \"alarm\""}
            << QStringList();
        QTest::newRow("no variable column")
            << QByteArray("alarm;priority\nHi;5\n")
            << QStringList{"d.csv:1:15: the header row lacks the column \"variable\""}
            << QStringList();
        // "TankLevel,ROC," takes 14 characters, so the field that must be empty starts at column
        // 15.
        QTest::newRow("a setting the alarm has not")
            << QByteArray("variable,alarm,limit\nTankLevel,ROC,5\n")
            << QStringList{"d.csv:2:15: the alarm ROC has no \"limit\": leave the field empty"}
            << QStringList();
    }

    void someColumns()
    {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, settings);
        Project project = apptest::sampleProject();
        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, table, "d.csv");
        QTEST(import.problems, "problems");
        // The faulty rows end here; what follows applies changes, and they have none.
        if (!import.problems.isEmpty())
            return;
        QCOMPARE(import.changes.size(), 1);
        QCOMPARE(import.changes.first().settings, settings);
        QVERIFY(!import.everyColumn);
        const QByteArray before = AlarmCsv::exportAlarms(project);
        // Changes the local project in place, hence the export taken before it.
        AlarmCsv::apply(project, import);
        // Every other line of the export stays as it was.
        const QList<QByteArray> was = before.split('\n');
        const QList<QByteArray> now = AlarmCsv::exportAlarms(project).split('\n');
        // Must come before the loop, which reads both lists with the same index.
        QCOMPARE(now.size(), was.size());
        int differing = 0;
        // Each unequal pair adds one. A row of the export is one alarm, so one changed setting may
        // alter one line and no more.
        for (int i = 0; i < was.size(); ++i)
            differing += was.at(i) != now.at(i);
        QCOMPARE(differing, 1);
    }

    void summaryNamesTheColumnsRead()
    {
        // One short table gives each part of the summary in its order: headline, columns read,
        // variable, setting.
        const AlarmCsv::Import import = AlarmCsv::importAlarms(
            apptest::sampleProject(), "variable;alarm;priority\r\nTankLevel;HiHi;901\r\n", "d.csv");
        QCOMPARE(ImportSummary::text(import),
                 QStringLiteral("1 setting(s) change in 1 variable(s).\n"
                                "Read the columns variable, alarm, priority; the other settings "
                                "stay as they are.\n"
                                "TankLevel\n"
                                "  HI_HI: priority 900 -> 901\n"));
        // With all columns present the sentence about columns left out would say nothing, so it
        // has to be missing.
        const AlarmCsv::Import whole = AlarmCsv::importAlarms(
            apptest::sampleProject(), AlarmCsv::exportAlarms(apptest::sampleProject()), "d.csv");
        QVERIFY(!ImportSummary::text(whole).contains(QStringLiteral("Read the columns")));
    }
};

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(AlarmSheetDialectTest)
#include "AlarmSheetDialectTest.moc"
