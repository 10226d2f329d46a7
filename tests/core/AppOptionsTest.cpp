// The command line as a user types it.

#include "host/app/core/runtime/AppOptions.h"

#include <QtTest/QtTest>

using orv::host::app::AppOptions;

// Table-driven tests: Qt Test runs each test slot once per row of the slot named the same with
// _data added. Columns are found by name and type at run time, so a renamed column has to be
// changed in the QFETCH and QTEST calls too.
class AppOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("plugins");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("screenshots");
        QTest::addColumn<bool>("mode");
        // Each value fills the next column in order, and a string literal arrives as a QString. An
        // empty command line is valid and leaves every compared option empty or false.
        QTest::newRow("nothing") << QStringList() << true << ""
                                 << ""
                                 << ""
                                 << "" << false;
        QTest::newRow("project") << QStringList{"p.json"} << true << "p.json"
                                 << ""
                                 << ""
                                 << "" << false;
        // The project comes last here, after a flag without a value and three options with one, so
        // "p.json" must not be taken as the value of "--screenshot".
        QTest::newRow("everything") << QStringList{"--plugins", "/pl",          "--lang", "de",
                                                   "--mode",    "--screenshot", "/s",     "p.json"}
                                    << true << "p.json"
                                    << "/pl"
                                    << "de"
                                    << "/s" << true;
        // For rows with valid set to false, the values after it only fill the columns; parse()
        // returns before comparing them.
        QTest::newRow("two projects") << QStringList{"a.json", "b.json"} << false << ""
                                      << ""
                                      << ""
                                      << "" << false;
        QTest::newRow("unknown option") << QStringList{"--colour"} << false << ""
                                        << ""
                                        << ""
                                        << "" << false;
        // The option is known, but its value is missing at the end of the line.
        QTest::newRow("folder missing") << QStringList{"--screenshot"} << false << ""
                                        << ""
                                        << ""
                                        << "" << false;
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        AppOptions options;
        QString error;
        // The program name goes in front because the parser is given the whole argument list, as a
        // process receives it.
        QCOMPARE(AppOptions::parse(QStringList{"alarming-host"} + arguments, options, error),
                 valid);
        // Success and an empty error must go together: a refusal has to come with a message, and
        // an accepted line must leave none.
        QCOMPARE(error.isEmpty(), valid);
        if (!valid)
            return;
        // QTEST compares the value with the current row's column of that name.
        QTEST(options.projectPath, "project");
        QTEST(options.pluginFolder, "plugins");
        QTEST(options.language, "language");
        QTEST(options.screenshotFolder, "screenshots");
        QTEST(options.modeFlag, "mode");
    }

    // The report's and the check's own options, and where they do not go.
    void toolOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<bool>("strict");
        // The second file is the report's target. Its upper-case ending is accepted, and the path
        // is kept as typed.
        QTest::newRow("report") << QStringList{"--report", "p.json", "out.PDF"} << true << "out.PDF"
                                << QStringList() << false;
        // "--area" may be repeated and may follow the files. An empty value counts as an entry, so
        // the list is "A" and "", in that order.
        QTest::newRow("report, areas")
            << QStringList{"--report", "p.json", "o.html", "--area", "A", "--area", ""} << true
            << "o.html" << QStringList{"A", ""} << false;
        QTest::newRow("report of another kind")
            << QStringList{"--report", "p.json", "o.txt"} << false << "" << QStringList() << false;
        QTest::newRow("report without its file")
            << QStringList{"--report", "p.json"} << false << "" << QStringList() << false;
        // "--area" is refused even though "--check" with its project is otherwise a complete
        // command.
        QTest::newRow("area without report") << QStringList{"--check", "p.json", "--area", "A"}
                                             << false << "" << QStringList() << false;
        // The flag may stand between "--check" and the project without being taken for the file.
        QTest::newRow("strict check")
            << QStringList{"--check", "--strict", "p.json"} << true << "" << QStringList() << true;
        QTest::newRow("strict without check")
            << QStringList{"--export-alarms", "--strict", "p.json", "o.csv"} << false << ""
            << QStringList() << false;
        // Two tools in one call are refused, even with both files that a report needs.
        QTest::newRow("report and check") << QStringList{"--report", "--check", "p.json", "o.pdf"}
                                          << false << "" << QStringList() << false;
    }

    void toolOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        AppOptions options;
        QString error;
        QCOMPARE(AppOptions::parse(QStringList{"alarming-host"} + arguments, options, error),
                 valid);
        QCOMPARE(error.isEmpty(), valid);
        if (!valid)
            return;
        QTEST(options.reportPath, "report");
        QTEST(options.areas, "areas");
        QTEST(options.strict, "strict");
        // No row here asks for an export, so a report's target must not end up in the CSV path.
        QCOMPARE(options.csvPath, QString());
    }

    void csvDialect_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::addColumn<char>("separator");
        // Shared by the export rows, which append the dialect after the files.
        const QStringList exportArguments{"--export-alarms", "p.json", "t.csv"};
        QTest::newRow("default") << exportArguments << "" << ',';
        QTest::newRow("german") << exportArguments + QStringList{"--csv-dialect", "german"} << ""
                                << ';';
        // The form with an equals sign must work like the one with two separate arguments.
        QTest::newRow("standard") << exportArguments + QStringList{"--csv-dialect=standard"} << ""
                                  << ',';
        // The expected error is the full message, so any change of its wording has to be made here
        // as well. The separator stays a comma after the refusal.
        QTest::newRow("unknown") << exportArguments + QStringList{"--csv-dialect", "excel"}
                                 << "--csv-dialect takes \"standard\" or \"german\", not "
                                    "\"excel\"."
                                 << ',';
        // "german" is a known dialect, yet the import refuses it and the separator remains a
        // comma.
        QTest::newRow("with an import")
            << QStringList{"--import-alarms", "p.json", "t.csv", "--csv-dialect", "german"}
            << "--csv-dialect goes with --export-alarms only." << ',';
    }

    // Unlike the other two tests, this one goes on after a refusal, so it also pins down what the
    // options hold then.
    void csvDialect()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QFETCH(char, separator);
        AppOptions options;
        QString said;
        QCOMPARE(AppOptions::parse(QStringList{"alarming-host"} + arguments, options, said),
                 error.isEmpty());
        QCOMPARE(said, error);
        QCOMPARE(options.csvDialect.separator, separator);
        // Both dialect fields must change together: ';' needs a decimal comma, while ',' needs it
        // off, since a comma cannot both separate fields and mark decimals without ambiguity.
        QCOMPARE(options.csvDialect.decimalComma, separator == ';');
    }
};

// Supplies main(). The moc output is included after it because the Q_OBJECT class is defined in
// this source file and must be complete by then.
QTEST_MAIN(AppOptionsTest)
#include "AppOptionsTest.moc"
