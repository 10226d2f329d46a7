// The modes for scripts as a script runs them: a process without a display,
// its exit status, what it prints, and what it leaves in the files.

#include "AppTesting.h"

#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace apptest;

// These tests start the host executable as a child process and judge it by exit status, captured
// output and the files left behind. QtTest calls init() before every test and every data row,
// which sets up the sample project and removes the CSV, so a row can edit the project in place.
// Most tests go through run(), which blocks until the child ends; the one that must act while the
// child is working handles its own process. In the cases here 0 means done, 1 means problems found
// in the data, and 2 means the request could not be carried out.
class CommandLineToolsTest : public QObject {
    Q_OBJECT

private:
    // Shared by all tests and deleted with the test object, so a file that init() does not remove
    // or rewrite is still there for the next test.
    QTemporaryDir dir;
    QString project;
    QString csv;

    // The status stays -1 when the child did not start, crashed or ran too long, which matches
    // none of the statuses expected here.
    struct Result {
        int status = -1;
        QString out;
        QString err;
    };

    // Waiting comes before reading: QProcess collects both channels while it waits, so a child
    // with much output does not stall on a full pipe.
    Result run(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables a run from a desktop session behaves like one from a plain
        // script, where Qt is told of no display and no platform plugin.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ALARMING_HOST_EXECUTABLE), arguments);
        Result result;
        // The exit code has a meaning only after a normal exit, so a crash or a timeout returns
        // early with both texts empty.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.status = process.exitCode();
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

private slots:
    void init()
    {
        project = writeSample(dir);
        csv = dir.filePath(QStringLiteral("alarms.csv"));
        // A table read later in a test must then come from that test's own export.
        QFile::remove(csv);
    }

    // Each row swaps one fragment of the project's text for another. An empty message means that
    // the row expects no exact wording.
    void check_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("clean") << QByteArray() << QByteArray() << 0 << QString();
        // The limit of HI goes from 85 to 99, which puts it above HI_HI and breaks the required
        // order.
        QTest::newRow("levels out of order")
            << QByteArray("\"value\": 85.0") << QByteArray("\"value\": 99.0") << 1
            << "sample.json: variable \"TankLevel\": Alarm levels should be HI_HI > HI > LO > "
               "LO_LO.\n";
        QTest::newRow("priority the page changes")
            << QByteArray("\"value\": 700") << QByteArray("\"value\": 7000") << 1
            << "sample.json: variable \"PumpSpeed\": the priority 7000 of the alarm HI is "
               "outside 0 to 1000: the page shows 1000\n";
        // Without its "variables" key the file cannot be read as a project, which gives 2 and not
        // the 1 of a readable project with problems.
        QTest::newRow("unreadable")
            << QByteArray("\"variables\"") << QByteArray("\"vars\"") << 2 << QString();
    }

    void check()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, message);
        QByteArray text = readAll(project);
        // The replacement changes every match, so a fragment should occur once in the sample if
        // the row expects a single line of output.
        writeAll(project, text.replace(from, to));
        const Result result = run({QStringLiteral("--check"), project});
        QTEST(result.status, "status");
        // Exact wording is compared where the row gives it, and a clean project must print
        // nothing. Otherwise only the leading path and colon are checked.
        if (!message.isEmpty())
            QCOMPARE(result.err, dir.path() + QLatin1Char('/') + message);
        else if (result.status == 0)
            QCOMPARE(result.err, QString());
        else
            QVERIFY(result.err.startsWith(project + QLatin1Char(':')));
    }

    // Advice is printed after the problems; alone it leaves the status 0,
    // unless --strict.
    void checkAdvice()
    {
        QByteArray text = readAll(project);
        writeAll(project, text.replace("\"value\": 255", "\"value\": 0"));
        const QString line =
            project + QStringLiteral(": variable \"DriveStatus\": advice zero-mask: the "
                                     "alarm BitArray selects no bit (select mask 0): it "
                                     "can never raise\n");
        Result result = run({QStringLiteral("--check"), project});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.err, line);
        // Both runs must print the same line, so --strict changes the status but not the output.
        result = run({QStringLiteral("--check"), QStringLiteral("--strict"), project});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, line);
    }

    // Without a display: the PDF is laid out on Qt's offscreen platform.
    void report_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("start"); // of the file written
        QTest::addColumn<QString>("message");
        QTest::newRow("PDF") << "r.pdf" << QStringList() << 0 << QByteArray("%PDF-") << QString();
        QTest::newRow("HTML, one area") << "r.html" << QStringList{"--area", "Recipes"} << 0
                                        << QByteArray("<!DOCTYPE html>") << QString();
        // An empty start marks the rows that must fail without leaving a file.
        QTest::newRow("an area no alarm has")
            << "r.pdf" << QStringList{"--area", "Nowhere"} << 2 << QByteArray()
            << "sample.json: No alarm has the area \"Nowhere\".\n";
        // The %1 is filled in by report(), since the output path lies in a temporary folder whose
        // name differs from run to run.
        QTest::newRow("neither HTML nor PDF")
            << "r.txt" << QStringList() << 2 << QByteArray()
            << "alarming-host: --report writes .html or .pdf files; \"%1\" is neither.\n"
               "Try 'alarming-host --help'.\n";
    }

    void report()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, start);
        QFETCH(QString, message);
        const QString out = dir.filePath(file);
        // Two rows use r.pdf: without this, the file from the "PDF" row would still exist when "an
        // area no alarm has" checks that none was written.
        QFile::remove(out);
        const Result result = run(QStringList{QStringLiteral("--report"), project, out} + options);
        QTEST(result.status, "status");
        if (start.isEmpty()) {
            QVERIFY(!QFile::exists(out));
            // Qt Gui may warn first of the environment (XDG_RUNTIME_DIR).
            const QString expected = message.contains(QLatin1String("%1"))
                                         ? message.arg(out)
                                         : dir.path() + QLatin1Char('/') + message;
            QVERIFY2(result.err.endsWith(expected), qPrintable(result.err));
        } else {
            QVERIFY2(readAll(out).startsWith(start), qPrintable(result.err));
        }
    }

    // Export, edit, import: a dry run and a faulty table leave the project
    // as it was; a clean one is saved, and checks clean.
    void exportEditImport()
    {
        QCOMPARE(run({QStringLiteral("--export-alarms"), project, csv}).status, 0);
        const QByteArray original = readAll(project);
        QByteArray table = readAll(csv);
        // The first three bytes are the UTF-8 byte order mark. The escape ends before the v
        // because v is no hex digit.
        QVERIFY(table.startsWith("\xEF\xBB\xBFvariable,data type,alarm,"));

        Result result = run({QStringLiteral("--import-alarms"), project, csv});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QStringLiteral("The table changes nothing.\n"));
        QCOMPARE(readAll(project), original);

        // The replacement works in place, so each edit starts from a copy and table stays the
        // export as first written.
        writeAll(csv, QByteArray(table).replace(",Tank high,85,", ",Tank high,87,"));
        result =
            run({QStringLiteral("--import-alarms"), project, csv, QStringLiteral("--dry-run")});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QStringLiteral("1 setting(s) change in 1 variable(s).\nTankLevel\n"
                                            "  HI: limit 85 -> 87\n"));
        QCOMPARE(readAll(project), original);

        // One good edit and one bad one together show that a fault holds back the whole table, not
        // just its own row.
        writeAll(csv, QByteArray(table)
                          .replace(",Tank high,85,", ",Tank high,87,")
                          .replace(",Tank low,15,", ",Tank low,x,"));
        result = run({QStringLiteral("--import-alarms"), project, csv});
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.startsWith(csv + QStringLiteral(":4:")), qPrintable(result.err));
        QVERIFY(
            result.err.endsWith(QStringLiteral("Nothing imported: the table has 1 fault(s).\n")));
        QCOMPARE(readAll(project), original);

        writeAll(csv, QByteArray(table).replace(",Tank high,85,", ",Tank high,87,"));
        result = run({QStringLiteral("--import-alarms"), project, csv});
        QCOMPARE(result.status, 0);
        QVERIFY(result.out.endsWith(QStringLiteral("Saved ") + project + QLatin1Char('\n')));
        QVERIFY(readAll(project) != original);
        QCOMPARE(run({QStringLiteral("--export-alarms"), project, csv}).status, 0);
        QVERIFY(readAll(csv).contains(",Tank high,87,"));
        QCOMPARE(run({QStringLiteral("--check"), project}).status, 0);
    }

    // Another program saves the project while the import reads its table:
    // the import must not write its older copy over that save. The table comes
    // through a pipe, so the change lands after the project was read and
    // before the table is complete.
    void importKeepsAProjectChangedMeanwhile()
    {
        QCOMPARE(run({QStringLiteral("--export-alarms"), project, csv}).status, 0);
        const QByteArray table = readAll(csv).replace(",Tank high,85,", ",Tank high,87,");
        const QString pipe = dir.filePath(QStringLiteral("table.pipe"));
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);

        // run() would block until the child ends, but here the project must change while the child
        // is still running.
        QProcess process;
        process.start(QStringLiteral(ALARMING_HOST_EXECUTABLE),
                      {QStringLiteral("--import-alarms"), project, pipe});
        // The import opens the pipe only after it has read the project.
        int descriptor = -1;
        QElapsedTimer waited;
        waited.start();
        // A non-blocking open for writing fails as long as nobody has the pipe open for reading,
        // so success shows that the child has reached its table. The loop also gives up when the
        // child ends or after 60 seconds.
        while (descriptor < 0 && process.state() != QProcess::NotRunning &&
               !waited.hasExpired(60000)) {
            descriptor = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (descriptor < 0)
                QTest::qWait(10);
        }
        QVERIFY(descriptor >= 0);
        // An added newline leaves the JSON's meaning alone but changes the bytes, so the final
        // comparison can tell this copy from the import's.
        const QByteArray theirs = readAll(project) + '\n';
        writeAll(project, theirs);
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        // In blocking mode the write waits for room in the pipe, so even a table larger than its
        // buffer goes out whole. The child sees the end of the table only once the descriptor is
        // closed.
        QCOMPARE(::write(descriptor, table.constData(), std::size_t(table.size())),
                 ssize_t(table.size()));
        ::close(descriptor);
        QVERIFY(process.waitForFinished(60000));

        QCOMPARE(process.exitCode(), 2);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.startsWith(project + QStringLiteral(": not saved: the project was changed")),
                 qPrintable(err));
        QCOMPARE(readAll(project), theirs);
    }

    void unwritableOrUnreadable_data()
    {
        // P and . stand for the project and its folder, because QtTest calls a data function
        // before init() has set project for the test.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("export into a folder") << QStringList{"--export-alarms", "P", "."} << 2;
        QTest::newRow("import of a missing table")
            << QStringList{"--import-alarms", "P", "none.csv"} << 2;
        QTest::newRow("missing table argument") << QStringList{"--export-alarms", "P"} << 2;
        QTest::newRow("two modes") << QStringList{"--check", "--export-alarms", "P", "x.csv"} << 2;
        QTest::newRow("dry run alone") << QStringList{"--dry-run", "P"} << 2;
    }

    void unwritableOrUnreadable()
    {
        QFETCH(QStringList, arguments);
        // The anchors limit the match to a whole argument; an unanchored dot pattern would also
        // hit the one in none.csv.
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^P$")), project);
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^\\.$")), dir.path());
        const Result result = run(arguments);
        QTEST(result.status, "status");
        // The wording is left open: a failure only has to say something on the error channel.
        QVERIFY(!result.err.isEmpty());
    }

    void helpNamesTheModes()
    {
        const Result result = run({QStringLiteral("--help")});
        QCOMPARE(result.status, 0);
        for (const char *option : {"--check", "--export-alarms", "--import-alarms", "--dry-run"})
            QVERIFY2(result.out.contains(QLatin1String(option)), option);
    }
};

// The test itself needs no display either, but QProcess and qWait() rely on the application object
// this macro creates.
QTEST_GUILESS_MAIN(CommandLineToolsTest)
#include "CommandLineToolsTest.moc"
