// The exported tables and workbooks through real spreadsheets: LibreOffice
// (headless) opens them, saves them in its own format and back, and the
// import reads them as changing only what the spreadsheet itself changed;
// openpyxl reads the workbook's types, frozen header and validation, and
// writes a workbook that the import takes.

#include "AppTesting.h"
#include "host/app/core/alarmcsv/AlarmCsv.h"
#include "host/app/core/alarmcsv/AlarmCsvFile.h"
#include "host/app/core/project/ProjectJson.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace apptest;

namespace {

// The sample with texts a spreadsheet reads as something else, a text that
// a spreadsheet would run, and some outside ASCII.
Project tricky()
{
    Project project;
    ProjectJson::ReadError error;
    const bool read = ProjectJson::read(SampleProject::builtIn(), project, error);
    Q_ASSERT(read);
    RefPropertySet &properties = project.variables[0].properties;
    properties.putString("Alarming:HiHi:Description", "00123");
    properties.putDouble("Alarming:HiHi:Limit", 95.25);
    properties.putString("Alarming:Hi:Area", "1/2");
    properties.putString("Alarming:Lo:Name", "=1+1");
    properties.putString("Alarming:LoLo:Name", "F\xC3\xBCllstand \xE2\x82\xAC");
    return project;
}

bool run(const QString &program, const QStringList &arguments, QString &output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool done = process.waitForFinished(120000);
    output = QString::fromLocal8Bit(process.readAll());
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

class SpreadsheetRoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void throughLibreOffice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("openFilter");  // how LibreOffice reads the export
        QTest::addColumn<QString>("saveFilter");  // how it saves it again
        QTest::addColumn<QStringList>("changes"); // patterns of what the import finds
        QTest::addColumn<QString>("problem");     // or the one fault
        // A text of digits becomes a number, a text it takes for a date a
        // date, written as its locale writes dates.
        QTest::newRow("table") << "alarms.csv" << false << "CSV:44,34,76,1"
                               << "csv:Text - txt - csv (StarCalc):44,34,76,1"
                               << QStringList{"HI_HI: description \"00123\" -> \"123\"",
                                              "HI: area \"1/2\" -> \"\\d+/\\d+/\\d+\""}
                               << QString();
        // German dates are written with points: 1/2 stays a text.
        QTest::newRow("table for German") << "alarms.csv" << true << "CSV:59,34,76,1,,1031"
                                          << "csv:Text - txt - csv (StarCalc):59,34,76,1,,1031"
                                          << QStringList{"HI_HI: description \"00123\" -> "
                                                         "\"123\""}
                                          << QString();
        // A workbook's texts are texts.
        QTest::newRow("workbook") << "alarms.xlsx" << false << QString() << "xlsx" << QStringList()
                                  << QString();
        // Without being told, LibreOffice reads the table as Windows-1252.
        QTest::newRow("table, LibreOffice's defaults")
            << "alarms.csv" << false << QString() << "csv:Text - txt - csv (StarCalc):44,34,76,1"
            << QStringList()
            << "the header row begins with \"\xC3\xAF\xC2\xBB\xC2\xBF\", a UTF-8 byte-order mark "
               "read as Windows-1252";
    }

    void throughLibreOffice()
    {
        QFETCH(QString, name);
        QFETCH(bool, german);
        QFETCH(QString, openFilter);
        QFETCH(QString, saveFilter);
        QFETCH(QStringList, changes);
        QFETCH(QString, problem);
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        QTemporaryDir dir;
        const Project project = tricky();
        const QString exported = dir.filePath(name);
        QString error;
        QVERIFY2(AlarmCsvFile::exportAlarms(exported, project, {}, error,
                                            german ? CsvDialect::german() : CsvDialect()),
                 qPrintable(error));
        // A profile of its own: no other LibreOffice, and no user's settings.
        const QString profile =
            QStringLiteral("-env:UserInstallation=") +
            QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString();
        QStringList toOwn{profile, QStringLiteral("--headless")};
        if (!openFilter.isEmpty())
            toOwn << QStringLiteral("--infilter=") + openFilter;
        toOwn << QStringLiteral("--convert-to") << QStringLiteral("ods")
              << QStringLiteral("--outdir") << dir.filePath(QStringLiteral("own")) << exported;
        QString said;
        QVERIFY2(run(soffice, toOwn, said), qPrintable(said));
        const QString own =
            dir.filePath(QStringLiteral("own/") + QFileInfo(name).completeBaseName() + ".ods");
        QVERIFY2(QFile::exists(own), qPrintable(said));
        QVERIFY2(
            run(soffice,
                {profile, QStringLiteral("--headless"), QStringLiteral("--convert-to"), saveFilter,
                 QStringLiteral("--outdir"), dir.filePath(QStringLiteral("back")), own},
                said),
            qPrintable(said));
        QByteArray back;
        QVERIFY2(AlarmCsvFile::read(dir.filePath(QStringLiteral("back/") + name), back, error),
                 qPrintable(error + said));

        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, back, "back");
        if (!problem.isEmpty()) {
            QCOMPARE(import.problems.size(), 1);
            QVERIFY2(import.problems.first().contains(problem),
                     qPrintable(import.problems.first()));
            return;
        }
        QCOMPARE(import.problems, QStringList());
        QStringList found;
        for (const AlarmCsv::VariableChange &change : import.changes)
            found += change.settings;
        QCOMPARE(found.size(), changes.size());
        for (int i = 0; i < changes.size(); ++i)
            QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(changes.at(i)))
                         .match(found.at(i))
                         .hasMatch(),
                     qPrintable(found.at(i)));
    }

    void throughOpenpyxl()
    {
        const QString python = QStringLiteral("/usr/bin/python3");
        QString said;
        if (!run(python, {QStringLiteral("-c"), QStringLiteral("import openpyxl")}, said))
            QSKIP("Python's openpyxl is not installed");
        QTemporaryDir dir;
        const Project project = tricky();
        const QString exported = dir.filePath(QStringLiteral("alarms.xlsx"));
        QString error;
        QVERIFY2(AlarmCsvFile::exportAlarms(exported, project, {}, error), qPrintable(error));
        const QString written = dir.filePath(QStringLiteral("edited.xlsx"));
        // Reads the export as a spreadsheet's user sees it, then writes a
        // workbook of its own: a sheet of notes first, then the alarms of
        // some columns, with shared strings, numbers and booleans.
        const QString script = QStringLiteral(R"(
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
assert sheet.title == "Alarms", sheet.title
assert len(book.worksheets) == 1
header = [cell.value for cell in sheet[1]]
assert header[:3] == ["variable", "data type", "alarm"], header
rows = {(row[0].value, row[2].value): row for row in sheet.iter_rows(min_row=2)}
hihi = rows[("TankLevel", "HiHi")]
assert hihi[3].data_type == "b" and hihi[3].value is True, hihi[3].value
assert hihi[5].data_type == "n" and hihi[5].value == 95.25, hihi[5].value
assert hihi[12].value == 900 and hihi[15].value == "00123", hihi[15].value
assert rows[("TankLevel", "Lo")][4].value == "=1+1"
assert rows[("TankLevel", "Lo")][4].data_type == "s"
bits = rows[("DriveStatus", "BitArray")]
assert bits[11].data_type == "s" and bits[11].value == "0x000000ff", bits[11].value
assert sheet.freeze_panes == "A2", sheet.freeze_panes
assert sheet.column_dimensions["P"].width > sheet.column_dimensions["C"].width
rules = {str(rule.sqref): rule for rule in sheet.data_validations.dataValidation}
assert rules["N2:N18"].type == "list" and rules["N2:N18"].formula1 == '"Auto,Manual"'
assert rules["J2:J18"].type == "list"
assert rules["J2:J18"].formula1 == '"Any,All,None,High,Low"', rules["J2:J18"].formula1
def rule(cells):
    return rules[cells].type, str(rules[cells].formula1), str(rules[cells].formula2)
assert rule("M2:M18") == ("whole", "0", "1000"), rule("M2:M18")
assert rule("G2:G18") == ("decimal", "0", "100"), rule("G2:G18")

out = openpyxl.Workbook()
out.active.title = "Notes"
out.active["A1"] = "what changes"
alarms = out.create_sheet("alarms")
alarms.append(["Variable", "Alarm", "Enabled", "Priority", "Description"])
alarms.append(["TankLevel", "HiHi", False, 901, "00123"])
alarms.append(["PumpRunning", "Boolean", True, 500, "Pump P1 is not running"])
out.save(sys.argv[2])
)");
        QVERIFY2(run(python, {QStringLiteral("-c"), script, exported, written}, said),
                 qPrintable(said));
        QByteArray bytes;
        QVERIFY(AlarmCsvFile::read(written, bytes, error));
        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, bytes, "edited.xlsx");
        QCOMPARE(import.problems, QStringList());
        QCOMPARE(import.columns,
                 (QStringList{"variable", "alarm", "enabled", "priority", "description"}));
        QCOMPARE(import.changes.size(), 1);
        QCOMPARE(import.changes.first().settings,
                 (QStringList{"HI_HI: enabled true -> false", "HI_HI: priority 900 -> 901"}));
    }
};

QTEST_GUILESS_MAIN(SpreadsheetRoundTripTest)
#include "SpreadsheetRoundTripTest.moc"
