// The modes for scripts as a script runs them: a process without a display,
// its exit status, what it prints, and what it leaves in the files.

#include "host/app/core/runtime/CommandLineTools.h"
#include "CoreTesting.h"
#include "host/app/core/alarms/AlarmProfiles.h"
#include "host/app/core/files/SafeSave.h"

#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <utility>
#include <vector>

using namespace apptest;

// Runs the built host program as a child process on a sample project in a temporary folder, then
// compares its exit status, its output and the bytes left in the files. init() empties the folder
// and writes a new sample before each test row, so rows may spoil the files freely. run() is the
// usual way to start the program; given strace options it also leaves a trace, which syncedClose()
// reads to find the call a fault has to hit, and leftovers() then tells what the save left behind.
// runMeasured() starts the program a second way, to learn its memory use. One test calls runTool()
// in its own process instead, since its hook into the save would not reach a child.
class CommandLineToolsTest : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole test object, so whatever a test leaves stays until init()
    // removes it. It is also the working directory that run() gives the child, which is why rows
    // can name files relatively.
    QTemporaryDir dir;
    QString project;
    QString csv;

    // The status stays -1, with both texts empty, when the program did not start, did not end in
    // time or was ended by a signal. The test of a killed save relies on this value.
    struct Result {
        int status = -1;
        QString out;
        QString err;
    };

    // The host run with arguments, its standard error written to errPath:
    // its exit status and its own largest resident size in KiB.
    static std::pair<int, long> runMeasured(const QStringList &arguments, const QString &errPath)
    {
        // argv and envp below hold bare pointers into the byte arrays of words and variables. Both
        // vectors are therefore filled completely before pointers are taken, and must live
        // unchanged until posix_spawn() has returned.
        std::vector<QByteArray> words{QByteArray(ALARMING_HOST_EXECUTABLE)};
        for (const QString &argument : arguments)
            words.push_back(QFile::encodeName(argument));
        std::vector<char *> argv;
        for (QByteArray &word : words)
            argv.push_back(word.data());
        // posix_spawn() is given no count: it finds the end of the arguments, and of the
        // environment below, by the null pointer.
        argv.push_back(nullptr);
        // Under AddressSanitizer, the program's own memory rather than the
        // blocks the sanitizer keeps back after they are freed; quick enough
        // for millions of faults (the options mean nothing without it).
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The options are appended to those already set, because the sanitizer lets a later option
        // override an earlier one. The leading colon is a separator and does no harm when nothing
        // was set before.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":quarantine_size_mb=0:fast_unwind_on_malloc=1:"
                                              "detect_leaks=0"));
        std::vector<QByteArray> variables;
        for (const QString &variable : environment.toStringList())
            variables.push_back(variable.toLocal8Bit());
        std::vector<char *> envp;
        for (QByteArray &variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        // The child's output goes straight to files, so no pipe can fill up while this process
        // only waits. O_TRUNC matters because the same errPath is used for two runs: without it
        // the end of a longer first text could remain behind the second.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, QFile::encodeName(errPath).constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t child = -1;
        const int spawned =
            posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        // wait4() reports the usage of this one child. getrusage() for children would give the
        // maximum over those that have ended, so an earlier, larger run would hide the size of
        // this one.
        rusage usage{};
        // The order of the conditions matters: after a failed spawn, child may still be -1, and
        // waiting for -1 means waiting for whichever child ends next. A program that did not start
        // or did not exit by itself gives the status -1, which no caller expects, so the size 0
        // beside it is not used.
        if (spawned != 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status))
            return {-1, 0};
        return {WEXITSTATUS(status), usage.ru_maxrss};
    }

    // Run in the test's folder; with strace options, under strace, which
    // then writes the main thread's calls that the tests look at or make fail
    // to trace.txt (and injects the faults the options name).
    Result run(const QStringList &arguments, const QStringList &strace = {},
               const QString &standardOutput = QString(), const QByteArray &input = QByteArray())
    {
        // The environment is built anew for each run. Without the display variables the program
        // behaves the same on a developer's desktop as on a machine with no screen, and an
        // inherited platform choice cannot hide that it needs one.
        QProcessEnvironment environment =
            strace.isEmpty() ? QProcessEnvironment::systemEnvironment() : tracedEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir.path());
        // With the output sent to a file or device, nothing arrives on the pipe, and the out text
        // of the result stays empty.
        if (!standardOutput.isEmpty())
            process.setStandardOutputFile(standardOutput);
        // Since -f is not given, strace leaves other threads alone: they are neither listed nor
        // hit by an injected fault. This keeps the count of close() calls in syncedClose() in step
        // with the count strace itself uses for "when=".
        if (strace.isEmpty())
            process.start(QStringLiteral(ALARMING_HOST_EXECUTABLE), arguments);
        else
            process.start(
                QStringLiteral("strace"),
                QStringList{QStringLiteral("-qq"), QStringLiteral("-o"),
                            dir.filePath(QStringLiteral("trace.txt")), QStringLiteral("-e"),
                            QStringLiteral("trace=close,fdatasync,fsync,rename,renameat,"
                                           "renameat2")} +
                    strace + QStringList{QStringLiteral(ALARMING_HOST_EXECUTABLE)} + arguments);
        // The input is queued and the channel closed after it, so a program that reads its
        // standard input sees an end. With the default empty input it sees the end at once rather
        // than waiting for the timeout.
        process.write(input);
        process.closeWriteChannel();
        Result result;
        // The limit of two minutes turns a program that hangs, for example on opening a pipe
        // without a writer, into a failed comparison of the status instead of a test that never
        // ends.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.status = process.exitCode();
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // The leak checker of a sanitizer build cannot work under strace.
    static QProcessEnvironment tracedEnvironment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The separator is added just where there is something to separate: "a=1" becomes
        // "a=1:detect_leaks=0", and an empty value becomes "detect_leaks=0".
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
        return environment;
    }

    static bool canTrace()
    {
        // Having strace installed is not enough, since a container or a kernel setting can forbid
        // tracing. A trial run on the command "true" shows whether it works; strace passes on the
        // exit status of what it runs, so 0 means both succeeded.
        return !QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty() &&
               QProcess::execute(QStringLiteral("strace"),
                                 {QStringLiteral("-qq"), QStringLiteral("-o"),
                                  QStringLiteral("/dev/null"), QStringLiteral("true")}) == 0;
    }

    // In the last run under strace: which close() of the main thread,
    // counted from 1, closed the file last synced with fdatasync() (the new
    // file of a save), and whether it failed by injection.
    struct SyncedClose {
        // Stays -1 when no close() of the synced file was found in the trace.
        int number = -1;
        bool injected = false;
    };
    SyncedClose syncedClose() const
    {
        // Reads the trace once from top to bottom. For the lines close(3), fdatasync(5), close(4),
        // close(5) the result is number 3: three closes were counted, and the third has the
        // descriptor that was synced.
        SyncedClose found;
        int closes = 0;
        QString synced;
        // The pattern takes the call's name and its descriptor from the start of the line. The
        // renames and fsync, which the trace also lists, do not match and so do not disturb the
        // count.
        const QRegularExpression call(QStringLiteral("^(close|fdatasync)\\((\\d+)\\)"));
        const QString trace = QString::fromUtf8(readAll(dir.filePath(QStringLiteral("trace.txt"))));
        for (const QString &line : trace.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = call.match(line);
            if (!match.hasMatch())
                continue;
            if (match.captured(1) == QLatin1String("fdatasync")) {
                // A later fdatasync() replaces what was found before, so the last synced file
                // wins. The count of closes is not reset, because strace counts for "when=" from
                // the start of the program.
                synced = match.captured(2);
                found = SyncedClose();
                continue;
            }
            ++closes;
            // Descriptor numbers are used again after a close, so just the first close after the
            // sync belongs to the new file; a later close of the same number is some other file.
            // Before any sync, synced is empty and equals no number.
            if (match.captured(2) == synced && found.number < 0) {
                found.number = closes;
                // strace marks a call it made fail at the end of its line. This shows whether the
                // fault landed on the intended close or on a neighbour.
                found.injected = line.endsWith(QLatin1String("(INJECTED)"));
            }
        }
        return found;
    }

    // What the folder holds besides the project, the table and the trace:
    // every test starts in an empty folder.
    QStringList leftovers() const
    {
        // Hidden and System are needed for the list to be complete: plain Files would pass over
        // names that begin with a dot, and over pipes and dangling links.
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("sample.json"));
        names.removeAll(QStringLiteral("alarms.csv"));
        names.removeAll(QStringLiteral("trace.txt"));
        return names;
    }

    // The exported table with one limit changed, so that an import saves.
    QByteArray changedTable()
    {
        // This exports into csv and leaves the unchanged export there; the edited table is just
        // returned. A caller that wants to import it has to write it to csv first. An empty result
        // means the export failed.
        if (run({QStringLiteral("--export-alarms"), project, csv}).status != 0)
            return QByteArray();
        // The alarm's name and the commas around the number make the match precise, so another 85
        // in the table is not touched.
        return readAll(csv).replace(",Tank high,85,", ",Tank high,87,");
    }

private slots:
    // Qt Test calls this before each test function and again before each of its data rows, so no
    // row sees what another one wrote.
    void init()
    {
        QDir folder(dir.path());
        // The filter is the one leftovers() uses, so pipes, links and hidden files of an earlier
        // test go too; otherwise they would be counted as remains of the next save.
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
            folder.remove(name);
        project = writeSample(dir);
        csv = dir.filePath(QStringLiteral("alarms.csv"));
        QFile::remove(csv);
    }

    // Each row replaces one piece of the sample's text before the check. The statuses are 0 for a
    // project without problems, 1 for one with problems and 2 for one that cannot be read. An
    // empty message means that the wording is not compared.
    void check_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("clean") << QByteArray() << QByteArray() << 0 << QString();
        QTest::newRow("levels out of order")
            << QByteArray("\"value\": 85.0") << QByteArray("\"value\": 99.0") << 1
            << "sample.json: variable \"TankLevel\": Alarm levels should be HI_HI > HI > LO > "
               "LO_LO.\n";
        QTest::newRow("priority the page changes")
            << QByteArray("\"value\": 700") << QByteArray("\"value\": 7000") << 1
            << "sample.json: variable \"PumpSpeed\": the priority 7000 of the alarm HI is "
               "outside 0 to 1000: the page shows 1000\n";
        // The doubled backslash puts the six characters of the JSON escape into the file, not a
        // NUL byte. The file therefore stays valid JSON, and the NUL appears only once the name
        // has been read.
        QTest::newRow("text the boundary cuts")
            << QByteArray("\"Tank high\"") << QByteArray("\"Tank\\u0000 high\"") << 1
            << "sample.json: variable \"TankLevel\": the alarm HI: the name holds a NUL "
               "character: the page shows and stores only the text before it\n";
        QTest::newRow("unreadable")
            << QByteArray("\"variables\"") << QByteArray("\"vars\"") << 2 << QString();
    }

    // A given message must be the entire error output, so a second, unexpected problem fails the
    // row as well. Without a message, status 0 demands silence, and any other status just a line
    // that begins with the project's path.
    void check()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, message);
        QByteArray text = readAll(project);
        writeAll(project, text.replace(from, to));
        const Result result = run({QStringLiteral("--check"), project});
        QTEST(result.status, "status");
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
        // Clearing the select mask gives a project with advice but no problem. Both runs must
        // print the same line, so the option changes the status and not the report.
        QByteArray text = readAll(project);
        writeAll(project, text.replace("\"value\": 255", "\"value\": 0"));
        const QString line =
            project + QStringLiteral(": variable \"DriveStatus\": advice zero-mask: the "
                                     "alarm BitArray selects no bit (select mask 0): it "
                                     "can never raise\n");
        Result result = run({QStringLiteral("--check"), project});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.err, line);
        result = run({QStringLiteral("--check"), QStringLiteral("--strict"), project});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, line);
    }

    // Without a display: the PDF is laid out on Qt's offscreen platform.
    void report_data()
    {
        // A row with an empty start expects that no file is written. The "%1" in a message stands
        // for the output path and also marks the row whose arguments are wrong in themselves,
        // which report() treats differently.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("start"); // of the file written
        QTest::addColumn<QString>("message");
        QTest::newRow("PDF") << "r.pdf" << QStringList() << 0 << QByteArray("%PDF-") << QString();
        QTest::newRow("HTML, one area") << "r.html" << QStringList{"--area", "Recipes"} << 0
                                        << QByteArray("<!DOCTYPE html>") << QString();
        QTest::newRow("an area no alarm has")
            << "r.pdf" << QStringList{"--area", "Nowhere"} << 2 << QByteArray()
            << "sample.json: No alarm has the area \"Nowhere\".\n";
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
        // The output file must not exist beforehand, since its absence after the run is what
        // proves a refusal.
        const QString out = dir.filePath(file);
        QFile::remove(out);
        const Result result = run(QStringList{QStringLiteral("--report"), project, out} + options);
        // The same test can be built for either of two programs, told apart by the name of the
        // executable. The messages in the rows are written for alarming-host, so the name is
        // exchanged where the other program prints it.
        const QString program = QFileInfo(QStringLiteral(ALARMING_HOST_EXECUTABLE)).fileName();
        // The row with the wrong file ending is left out of this branch because both programs
        // refuse it alike, before it matters who can write reports.
        if (program != QLatin1String("alarming-host") && !message.contains(QLatin1String("%1"))) {
            // The command-line program lays out no fonts: it refuses, and says who writes reports.
            QCOMPARE(result.status, 2);
            QVERIFY2(result.err.startsWith(program + QStringLiteral(": ")) &&
                         result.err.contains(QStringLiteral("alarming-host ")),
                     qPrintable(result.err));
            QVERIFY(!QFile::exists(out));
            return;
        }
        QTEST(result.status, "status");
        if (start.isEmpty()) {
            QVERIFY(!QFile::exists(out));
            // Qt Gui may warn first of the environment (XDG_RUNTIME_DIR).
            const QString expected =
                message.contains(QLatin1String("%1"))
                    ? message.arg(out).replace(QLatin1String("alarming-host"), program)
                    : dir.path() + QLatin1Char('/') + message;
            QVERIFY2(result.err.endsWith(expected), qPrintable(result.err));
        } else {
            QVERIFY2(readAll(out).startsWith(start), qPrintable(result.err));
        }
    }

    // A table for a spreadsheet in German, edited there, imports back.
    void germanExportImports()
    {
        QCOMPARE(run({QStringLiteral("--export-alarms"), project, csv,
                      QStringLiteral("--csv-dialect"), QStringLiteral("german")})
                     .status,
                 0);
        // This dialect separates the columns with semicolons, which frees the comma for decimals.
        // The byte-order mark at the start is part of what is expected of both dialects.
        const QByteArray table = readAll(csv);
        QVERIFY(table.startsWith("\xEF\xBB\xBFvariable;data type;alarm;"));
        // The edit is typed as a German spreadsheet would save it. The import below is given no
        // dialect, so it has to recognise the separator from the table and read "87,5" as 87.5,
        // which the summary then shows with a point.
        writeAll(csv, QByteArray(table).replace(";Tank high;85;", ";Tank high;87,5;"));
        const Result result = run({QStringLiteral("--import-alarms"), project, csv});
        QCOMPARE(result.status, 0);
        QVERIFY2(result.out.startsWith(QStringLiteral("1 setting(s) change in 1 variable(s).\n"
                                                      "TankLevel\n  HI: limit 85 -> 87.5\n")),
                 qPrintable(result.out + result.err));
    }

    // Export, edit, import: a dry run and a faulty table leave the project
    // as it was; a clean one is saved, and checks clean.
    void exportEditImport()
    {
        QCOMPARE(run({QStringLiteral("--export-alarms"), project, csv}).status, 0);
        const QByteArray original = readAll(project);
        // This stays the unedited export. QByteArray::replace() changes its object in place, so
        // each step below edits a copy and starts again from the same table.
        QByteArray table = readAll(csv);
        QVERIFY(table.startsWith("\xEF\xBB\xBFvariable,data type,alarm,"));

        // An export imported without edits must be recognised as no change, and the project must
        // keep its exact bytes, not merely the same meaning.
        Result result = run({QStringLiteral("--import-alarms"), project, csv});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QStringLiteral("The table changes nothing.\n"));
        QCOMPARE(readAll(project), original);

        writeAll(csv, QByteArray(table).replace(",Tank high,85,", ",Tank high,87,"));
        result =
            run({QStringLiteral("--import-alarms"), project, csv, QStringLiteral("--dry-run")});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QStringLiteral("1 setting(s) change in 1 variable(s).\nTankLevel\n"
                                            "  HI: limit 85 -> 87\n"));
        QCOMPARE(readAll(project), original);

        // One good edit stands beside one faulty one. The import has to refuse both: if it saved
        // the good row, the comparison of the project's bytes below would fail.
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
        // A second export reads the limit back out of the saved project, which shows that the
        // value itself arrived and not just that the file differs.
        QCOMPARE(run({QStringLiteral("--export-alarms"), project, csv}).status, 0);
        QVERIFY(readAll(csv).contains(",Tank high,87,"));
        QCOMPARE(run({QStringLiteral("--check"), project}).status, 0);
    }

    // Another program saves the project while the import reads its table:
    // the import must not write its older copy over that save. strace holds
    // the import once it has opened the table, and so read the project,
    // while the project changes.
    void importKeepsAProjectChangedMeanwhile()
    {
        // run() cannot be used here, because it returns after the program has ended, and this test
        // has to act while the program is still running.
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        QCOMPARE(run({QStringLiteral("--export-alarms"), project, csv}).status, 0);
        writeAll(csv, readAll(csv).replace(",Tank high,85,", ",Tank high,87,"));
        const QString trace = dir.filePath(QStringLiteral("import.trace"));

        // LeakSanitizer cannot look for leaks in a process that is traced.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":detect_leaks=0"));
        QProcess process;
        process.setProcessEnvironment(environment);
        // With -P, strace looks at just those calls that concern the table's path, so the delay
        // falls on opening the table and not on the many other files opened at start. The delay is
        // in microseconds: 5000000 are five seconds, the time in which the project below has to be
        // rewritten.
        process.start(strace,
                      {QStringLiteral("-o"), trace, QStringLiteral("-P"), csv, QStringLiteral("-e"),
                       QStringLiteral("trace=openat"), QStringLiteral("-e"),
                       QStringLiteral("inject=openat:delay_exit=5000000"),
                       QStringLiteral(ALARMING_HOST_EXECUTABLE), QStringLiteral("--import-alarms"),
                       project, csv});
        // strace writes the call's line before the delay.
        const auto held = [&trace] {
            return QFile::exists(trace) && readAll(trace).contains("(DELAYED)");
        };
        QElapsedTimer waited;
        waited.start();
        // The loop ends when the import is held, when the process has ended early or after a
        // minute. qWait() keeps the event loop running, which QProcess needs to notice the end.
        while (!held() && process.state() != QProcess::NotRunning && !waited.hasExpired(60000))
            QTest::qWait(10);
        QVERIFY2(held(), process.readAllStandardError().constData());
        // One more newline changes the file's bytes but leaves the JSON with the same meaning.
        // Even so small a save by another program has to be kept.
        const QByteArray theirs = readAll(project) + '\n';
        writeAll(project, theirs);
        QVERIFY(process.waitForFinished(60000));

        QCOMPARE(process.exitCode(), 2);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.startsWith(project + QStringLiteral(": not saved: the project was changed")),
                 qPrintable(err));
        QCOMPARE(readAll(project), theirs);
    }

    // Each step between the last byte and "Saved" can fail; every failure is
    // exit 2, with the reason, and leaves the previous file and nothing beside it.
    void faultsOnTheWayToTheDiskAreNotSaved_data()
    {
        // The replaced column tells which contents the file should have after the failure. Syncing
        // the folder comes after the rename, so there the new contents are already in place,
        // although the exit status is still 2.
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("fault"); // a system call; "close": the new file's
        QTest::addColumn<bool>("replaced"); // the fault comes after the rename
        QTest::newRow("import: fdatasync") << "--import-alarms"
                                           << "fdatasync" << false;
        QTest::newRow("export: fdatasync") << "--export-alarms"
                                           << "fdatasync" << false;
        QTest::newRow("import: close") << "--import-alarms"
                                       << "close" << false;
        QTest::newRow("export: close") << "--export-alarms"
                                       << "close" << false;
        QTest::newRow("import: fsync of the folder") << "--import-alarms"
                                                     << "fsync" << true;
    }

    void faultsOnTheWayToTheDiskAreNotSaved()
    {
        QFETCH(QString, tool);
        QFETCH(QString, fault);
        QFETCH(bool, replaced);
        if (!canTrace())
            QSKIP("strace cannot run here");
        // Making the table also leaves an export in csv, so the file that is to be written exists
        // in both modes and can be compared afterwards.
        const QByteArray table = changedTable();
        QVERIFY(!table.isEmpty());
        const bool importing = tool == QLatin1String("--import-alarms");
        // The import needs the changed table, since one that changes nothing would not save and so
        // would never reach the fault. An export writes csv itself and needs no such step.
        if (importing)
            writeAll(csv, table);
        const QString written = importing ? project : csv;
        const QByteArray before = readAll(written);
        const QStringList arguments{tool, project, csv};
        const auto inject = [&](const QString &injection) {
            return run(arguments, {QStringLiteral("-e"), QStringLiteral("inject=") + injection});
        };
        Result result;
        if (fault == QLatin1String("close")) {
            // Which close() that is, a run without faults tells. A sanitizer
            // build's start-up makes more or fewer calls from run to run:
            // then the count is taken again until the fault hits that close.
            bool hit = false;
            for (int attempt = 0; attempt < 20 && !hit; ++attempt) {
                // The counting run really saves, so the old contents are put back before it and
                // again before the run with the fault. Otherwise an import would find its change
                // already made and would not save.
                writeAll(written, before);
                // The option -qq has no effect of its own here, as run() passes it already. It is
                // given because an empty list would mean a run without strace, and then there
                // would be no trace to count in.
                QCOMPARE(run(arguments, {QStringLiteral("-qq")}).status, 0);
                const int number = syncedClose().number;
                QVERIFY(number > 0);
                writeAll(written, before);
                // If the count gave 12, for example, "when=12" makes just the twelfth close()
                // return EIO. The trace of this run then tells whether the twelfth was again the
                // new file's.
                result = inject(QStringLiteral("close:error=EIO:when=%1").arg(number));
                hit = syncedClose().injected;
            }
            QVERIFY(hit);
        } else {
            // Without "when=" the fault hits each call of that name on the main thread, so nothing
            // has to be counted.
            result = inject(fault + QStringLiteral(":error=EIO"));
        }
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.startsWith(written + QLatin1Char(':')) &&
                     result.err.contains(QStringLiteral("Input/output error")),
                 qPrintable(result.err));
        QVERIFY(!result.out.contains(QStringLiteral("Saved")));
        // The comparison works both ways: it fails if a file changed that should have stayed, and
        // also if one stayed that should have been replaced.
        QCOMPARE(readAll(written) != before, replaced);
        QCOMPARE(leftovers(), QStringList());
    }

    // A save killed between its last byte and the rename leaves its new file
    // beside the old one; the next save of that file removes it.
    void nextSaveRemovesWhatAKilledSaveLeft()
    {
        if (!canTrace())
            QSKIP("strace cannot run here");
        QVERIFY(!changedTable().isEmpty());
        const QByteArray exported = readAll(csv);
        // The three names cover the different system calls by which a rename can reach the kernel.
        // The signal kills the program there, when the new file is complete but does not yet have
        // its final name.
        const Result killed =
            run({QStringLiteral("--export-alarms"), project, csv},
                {QStringLiteral("-e"), QStringLiteral("inject=rename,renameat,renameat2:"
                                                      "signal=SIGKILL")});
        // strace ends itself with the signal that killed the program it ran, so run() sees no
        // normal exit and returns -1.
        QCOMPARE(killed.status, -1);
        QCOMPARE(readAll(csv), exported);
        const QStringList left = leftovers();
        QCOMPARE(left.size(), 1);
        QVERIFY2(left.first().startsWith(QStringLiteral("alarms.csv.saving-")),
                 qPrintable(left.first()));
        // The file left behind already holds the whole export, which shows that the kill came
        // after the last byte and not in the middle of writing.
        QCOMPARE(readAll(dir.filePath(left.first())), exported);

        QCOMPARE(run({QStringLiteral("--export-alarms"), project, csv}).status, 0);
        QCOMPARE(leftovers(), QStringList());
    }

    // Another program renames its save over the project while the import
    // writes: that save stays, and the import writes nothing.
    void importKeepsAProjectSavedDuringItsWrite()
    {
        writeAll(csv, changedTable());
        const QByteArray theirs = readAll(project) + '\n';
        // The hook is called with the path about to be replaced. QSaveFile writes beside that path
        // and renames on commit(), so the project becomes a different file and not just a file
        // with different contents.
        SafeSave::setBeforeReplace([&](const QString &target) {
            QSaveFile other(target);
            if (other.open(QIODevice::WriteOnly) && other.write(theirs) == theirs.size())
                other.commit();
        });
        AppOptions options;
        QString error;
        QVERIFY(AppOptions::parse(
            {QStringLiteral("alarming-host"), QStringLiteral("--import-alarms"), project, csv},
            options, error));
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int status = runTool(options, outStream, errStream);
        // The hook refers to local variables of this test and would outlive them. It is cleared as
        // soon as the tool has returned, before a failing comparison can leave the function.
        SafeSave::setBeforeReplace({});
        QCOMPARE(status, 2);
        errStream.flush();
        QVERIFY2(err.startsWith(project + QStringLiteral(": not saved: the project was changed")),
                 qPrintable(err));
        outStream.flush();
        QVERIFY(!out.contains(QStringLiteral("Saved")));
        QCOMPARE(readAll(project), theirs);
        QCOMPARE(leftovers(), QStringList());
    }

    // The project as the output of its own export, by any name.
    void exportOverTheProjectIsRefused_data()
    {
        // Both names are relative and are looked up in the working directory that run() sets. The
        // rows range from equal text to names that just lead to the same file.
        QTest::addColumn<QString>("projectName");
        QTest::addColumn<QString>("tableName");
        QTest::newRow("the same name") << "sample.json"
                                       << "sample.json";
        QTest::newRow("another spelling") << "sample.json"
                                          << "./sample.json";
        QTest::newRow("a symbolic link") << "sample.json"
                                         << "link.json";
        QTest::newRow("a hard link") << "sample.json"
                                     << "hard.json";
        QTest::newRow("standard names") << "-"
                                        << "-";
    }

    void exportOverTheProjectIsRefused()
    {
        QFETCH(QString, projectName);
        QFETCH(QString, tableName);
        const QString dash = dir.filePath(QStringLiteral("-"));
        const QString link = dir.filePath(QStringLiteral("link.json"));
        const QString hard = dir.filePath(QStringLiteral("hard.json"));
        for (const QString &made : {dash, link, hard})
            QFile::remove(made);
        // The last row needs a file whose name is really a single dash. It is a copy of the
        // project, so the comparison with the old contents at the end holds for it as well.
        writeAll(dash, readAll(project));
        QVERIFY(QFile::link(project, link));
        // A hard link is a second name of equal rank: resolving paths or links does not lead from
        // one to the other. The row is refused just if the files themselves are compared.
        QCOMPARE(
            ::link(QFile::encodeName(project).constData(), QFile::encodeName(hard).constData()), 0);
        const QByteArray before = readAll(project);

        const Result result = run({QStringLiteral("--export-alarms"), projectName, tableName});
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.contains(QStringLiteral("the project file itself")),
                 qPrintable(result.err));
        QCOMPARE(readAll(dir.filePath(projectName)), before);
        for (const QString &made : {dash, link, hard})
            QFile::remove(made);
    }

    // The summary of an import is its result: when it cannot be written, the
    // import fails and saves nothing.
    void lostReportIsAFailure_data()
    {
        QTest::addColumn<bool>("dryRun");
        QTest::newRow("dry run") << true;
        QTest::newRow("import") << false;
    }

    void lostReportIsAFailure()
    {
        QFETCH(bool, dryRun);
        writeAll(csv, changedTable());
        const QByteArray before = readAll(project);
        QStringList arguments{QStringLiteral("--import-alarms"), project, csv};
        if (dryRun)
            arguments << QStringLiteral("--dry-run");
        // Writing to /dev/full fails as on a full disk. In the row that really imports, the
        // project must still be unchanged, so the summary has to be written out before the save
        // and not after it.
        const Result result = run(arguments, {}, QStringLiteral("/dev/full"));
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.contains(QStringLiteral("standard output")), qPrintable(result.err));
        QCOMPARE(readAll(project), before);
    }

    // What is no table is a file that cannot be read (exit 2), refused at
    // once whatever it is; only a table's own faults are exit 1.
    void importOfWhatIsNoTable_data()
    {
        // An empty table name means a file made of the row's bytes; "pipe" and "large" are made by
        // the test, and other names are used as they stand. Status 1 is left to the row whose text
        // is readable as a table but has a wrong column.
        QTest::addColumn<QString>("table"); // empty: a file of the bytes
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // how stderr begins; %1 is the table
        const QString notAFile = QStringLiteral("%1: cannot read the table: it is not a regular "
                                                "file but a device, pipe or socket");
        QTest::newRow("a pipe") << "pipe" << QByteArray() << 2 << notAFile;
        QTest::newRow("a device without end") << "/dev/zero" << QByteArray() << 2 << notAFile;
        // Reading a process's memory at address 0 fails with EIO.
        QTest::newRow("a read that fails") << "/proc/self/mem" << QByteArray() << 2
                                           << "%1: cannot read the table: Input/output error\n";
        // Sparse: it takes no room on the disk.
        QTest::newRow("larger than a table may be")
            << "large" << QByteArray() << 2
            << "%1: cannot read the table: at 1073741824 bytes it is larger than the 1073741823 "
               "bytes a table may have\n";
        // The length is given because a NUL would otherwise end the bytes early. The 11 counts the
        // NUL that closes the literal too: 1 + 3 + 3 + 3 + 1. The literal is split after \x7f
        // since the E that follows would be read as another hexadecimal digit.
        QTest::newRow("binary with NUL bytes") << QString()
                                               << QByteArray("\x7f"
                                                             "ELF\x02\x01\x01\0\0\0",
                                                             11)
                                               << 2 << "%1:1:1: the field holds a NUL character\n";
        // The byte E9 opens a sequence of three bytes in UTF-8, and the letter r cannot continue
        // it. The fault is on the second line, which the message has to name.
        QTest::newRow("not UTF-8") << QString() << QByteArray("variable\nTemp\xE9rature") << 2
                                   << "%1:2:1: not UTF-8: it looks like Windows-1252 at line 2; "
                                      "save the table as UTF-8 (\"CSV UTF-8\" in the "
                                      "spreadsheet)\n";
        QTest::newRow("a quote that never ends") << QString() << QByteArray("\"variable,alarm\n")
                                                 << 2 << "%1:1:1: a quoted field that never ends\n";
        // "variable," takes nine characters, so the unknown name begins at column 10.
        QTest::newRow("a table with a fault") << QString() << QByteArray("variable,colour\n") << 1
                                              << "%1:1:10: unknown column \"colour\"\n";
    }

    void importOfWhatIsNoTable()
    {
        QFETCH(QString, table);
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QString, message);
        if (table.isEmpty()) {
            table = csv;
            writeAll(csv, bytes);
        } else if (table == QLatin1String("large")) {
            table = csv;
            QFile file(csv);
            // Shifting 1 by 30 gives 1073741824 bytes, one more than the 1073741823 allowed, so
            // the row tests the limit exactly. resize() sets the length without writing the
            // contents.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30));
        } else if (table == QLatin1String("pipe")) {
            table = dir.filePath(QStringLiteral("table.pipe"));
            QFile::remove(table);
            // Nobody ever opens this pipe for writing. A program that opened it for reading in the
            // usual way would wait, and the row would end with the status -1 from the timeout.
            QVERIFY(::mkfifo(QFile::encodeName(table).constData(), 0600) == 0);
        }
        const QByteArray before = readAll(project);
        const Result result = run({QStringLiteral("--import-alarms"), project, table});
        QCOMPARE(result.status, status);
        QVERIFY2(result.err.startsWith(message.arg(table)), qPrintable(result.err));
        // Only a table's faults are counted as such.
        QCOMPARE(result.err.contains(QStringLiteral("Nothing imported: the table has")),
                 status == 1);
        QCOMPARE(readAll(project), before);
    }

    // A record of millions of fields, or millions of faulty lines, hold
    // little more than the file while they are checked: the fields beyond
    // what the checks look at are not kept, the faults beyond the first ones
    // are only counted.
    void importOfAHugeFaultHoldsLittleMoreThanTheFile_data()
    {
        QTest::addColumn<bool>("afterExport"); // else the whole file
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        // Five million commas separate 5000001 empty fields, the number in the messages. As the
        // fields are empty, field n begins at column n, so the first field beyond the 17 expected
        // is reported at column 18.
        const QByteArray commas(5000000, ',');
        QTest::newRow("a row") << true << commas
                               << ":18: expected 17 fields, as in the header row, found 5000001\n";
        QTest::newRow("the header")
            << false << commas
            << ":1:18: the header row has 5000001 fields, but an alarm spreadsheet has only 17 "
               "columns\n";
        // Each row is two bytes long, so 2500000 of them make the same five million bytes as the
        // commas, but with one fault per line instead of one very long record.
        QTest::newRow("short faulty rows") << true << QByteArray("x\n").repeated(2500000)
                                           << "Nothing imported: the table has 2500000 fault(s).\n";
    }

    void importOfAHugeFaultHoldsLittleMoreThanTheFile()
    {
        QFETCH(bool, afterExport);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        QCOMPARE(run({QStringLiteral("--export-alarms"), project, csv}).status, 0);
        const QByteArray exported = readAll(csv);
        const QString err = dir.filePath(QStringLiteral("err.txt"));
        // The import of the unedited export is the measure to compare with. It holds what the
        // program needs anyway, so that the difference below comes from the faulty input.
        const auto [cleanStatus, clean] =
            runMeasured({QStringLiteral("--import-alarms"), project, csv}, err);
        QCOMPARE(cleanStatus, 0);

        writeAll(csv, afterExport ? exported + bytes : bytes);
        const auto [status, huge] =
            runMeasured({QStringLiteral("--import-alarms"), project, csv}, err);
        QCOMPARE(status, 1);
        const QByteArray said = readAll(err);
        QVERIFY2(said.contains(fault.toUtf8()), said.left(2000).constData());
        // Both sizes are in KiB. For 5000000 bytes the limit is 15000000 / 1024, or 14648 KiB.
        // Keeping as little as 16 bytes for each of 2500000 faults would already take about 39000
        // KiB and fail.
        QVERIFY2(huge - clean < 3 * bytes.size() / 1024,
                 qPrintable(QStringLiteral("%1 KiB more than a clean import").arg(huge - clean)));
    }

    void unwritableOrUnreadable_data()
    {
        // In the arguments, P stands for the project's path and a leading dot for the test's
        // folder. The real paths are not known here, since init() makes the sample later, for each
        // row.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("export into a folder") << QStringList{"--export-alarms", "P", "."} << 2;
        QTest::newRow("export into a missing folder")
            << QStringList{"--export-alarms", "P", "./missing/x.csv"} << 2;
        QTest::newRow("import of a missing table")
            << QStringList{"--import-alarms", "P", "none.csv"} << 2;
        QTest::newRow("missing table argument") << QStringList{"--export-alarms", "P"} << 2;
        QTest::newRow("two modes") << QStringList{"--check", "--export-alarms", "P", "x.csv"} << 2;
        QTest::newRow("dry run alone") << QStringList{"--dry-run", "P"} << 2;
    }

    void unwritableOrUnreadable()
    {
        QFETCH(QStringList, arguments);
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^P$")), project);
        // "." becomes the folder itself and "./missing/x.csv" a path below it. Names such as
        // "none.csv" have no leading dot and stay relative to the working directory.
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^\\.")), dir.path());
        const Result result = run(arguments);
        QTEST(result.status, "status");
        QVERIFY(!result.err.isEmpty());
        // A command line has no Save As to point to.
        QVERIFY2(!result.err.contains(QLatin1String("Save As")), qPrintable(result.err));
    }

    // What cannot be read as a project is said as it is: a pipe is refused
    // before it is opened, which would wait for a writer for ever.
    void unreadableProjectIsNamed_data()
    {
        // B stands for the project with a byte-order mark, F for a pipe, both as an argument and
        // as the first letter of a message. As input, P means the project's own text.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        const QString pipe = QStringLiteral(": cannot open the project: it is not a regular file");
        QTest::newRow("byte-order mark")
            << QStringList{"--check", "B"} << QByteArray()
            << "B:1:1: not valid JSON: the file begins with a byte-order mark";
        QTest::newRow("no file name") << QStringList{"--check", ""} << QByteArray()
                                      << "cannot open the project: no file name was given\n";
        // The text that comes through this pipe is a valid project. It is refused for what the
        // file is, not for what it holds.
        QTest::newRow("standard input, a pipe")
            << QStringList{"--check", "/dev/stdin"} << QByteArray("P") << "/dev/stdin" + pipe;
#ifdef Q_OS_UNIX
        QTest::newRow("check of a pipe")
            << QStringList{"--check", "F"} << QByteArray() << "F" + pipe;
        QTest::newRow("export of a pipe")
            << QStringList{"--export-alarms", "F", "x.csv"} << QByteArray() << "F" + pipe;
        QTest::newRow("import into a pipe")
            << QStringList{"--import-alarms", "F", "x.csv"} << QByteArray() << "F" + pipe;
#endif
    }

    void unreadableProjectIsNamed()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        const QString marked = dir.filePath(QStringLiteral("marked.json"));
        writeAll(marked, "\xEF\xBB\xBF" + readAll(project));
        const QString fifo = dir.filePath(QStringLiteral("fifo.json"));
#ifdef Q_OS_UNIX
        QFile::remove(fifo);
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
#endif
        const auto path = [&](const QString &name) {
            return name == QLatin1String("B") ? marked : name == QLatin1String("F") ? fifo : name;
        };
        for (QString &argument : arguments)
            argument = path(argument);
        // Just the leading letter is exchanged: "F: cannot open" becomes the pipe's path followed
        // by ": cannot open". Messages that begin otherwise, such as the one for an empty name,
        // are left as they are.
        if (message.startsWith(QLatin1String("B:")) || message.startsWith(QLatin1String("F:")))
            message = path(message.left(1)) + message.mid(1);
        const Result result =
            run(arguments, {}, QString(), input == "P" ? readAll(project) : input);
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.startsWith(message), qPrintable(result.err));
    }

    void helpNamesTheModes()
    {
        const Result result = run({QStringLiteral("--help")});
        QCOMPARE(result.status, 0);
        // The option is passed as the message too, so a failure names the one that is missing from
        // the help.
        for (const char *option : {"--check", "--export-alarms", "--import-alarms", "--dry-run"})
            QVERIFY2(result.out.contains(QLatin1String(option)), option);
    }

    // With no display and no mode there is nothing to run: the program says
    // why, under its own name, and fails.
    void noModeWithoutADisplayIsRefused_data()
    {
        // The rows have no mode but differ in what else is given. A project or a language alone
        // must not be taken for something to do without a window.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("a project") << QStringList{"P"};
        QTest::newRow("a project and a language") << QStringList{"--lang", "de", "P"};
    }

    void noModeWithoutADisplayIsRefused()
    {
        QFETCH(QStringList, arguments);
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^P$")), project);
        const QByteArray before = readAll(project);
        // run() has taken the display variables out of the environment, so these rows find no
        // screen even when the test is started on a desktop.
        const Result result = run(arguments);
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.startsWith(
                     QFileInfo(QStringLiteral(ALARMING_HOST_EXECUTABLE)).fileName() + ": "),
                 qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
        QCOMPARE(readAll(project), before);
    }

    // --lang holds for the usage and for what is wrong with the arguments.
    void germanUsageAndErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        QTest::newRow("help") << QStringList{"--lang", "de", "--help"} << 0
                              << "Konfiguriert die Alarme der Variablen eines Projekts.";
        // The language stands behind the faulty option, yet the message must be German. The
        // language therefore has to be known before the first fault is reported.
        QTest::newRow("language after the fault")
            << QStringList{"--dry-run", "P", "--lang=de"} << 2
            << "PROGRAM: --dry-run geht nur mit --import-alarms und --apply-profile.\n"
               "Siehe \u201ePROGRAM --help\u201c.\n";
        QTest::newRow("unknown option") << QStringList{"--lang", "de", "--colour"} << 2
                                        << "Siehe \u201ePROGRAM --help\u201c.\n";
    }

    void germanUsageAndErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^P$")), project);
        // Each program names itself.
        says.replace(QLatin1String("PROGRAM"),
                     QFileInfo(QStringLiteral(ALARMING_HOST_EXECUTABLE)).fileName());
        const Result result = run(arguments);
        QTEST(result.status, "status");
        // Help that was asked for belongs on the standard output, while complaints go to the
        // standard error; the status decides where the text is looked for.
        const QString &shown = result.status == 0 ? result.out : result.err;
        QVERIFY2(shown.contains(says), qPrintable(shown));
    }
    // A profile of the project's to the variables a wildcard names, as a
    // paste goes: those of another alarm table are named and keep theirs.
    void applyProfile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("changed"); // the variables that took it
        QTest::addColumn<QString>("says");
        // The text stops before the end of the word, so it fits one variable as well as several.
        // Each row fills in its own number.
        const QString took = QStringLiteral("Applied the alarm profile \"Pump\" to %1 variable");
        QTest::newRow("one") << QStringList{"--apply-profile", "Pump", "--to", "Tank*"} << 0
                             << QStringList{"TankLevel"} << took.arg(1);
        QTest::newRow("one letter") << QStringList{"--apply-profile", "Pump", "--to", "Tank?evel"}
                                    << 0 << QStringList{"TankLevel"} << took.arg(1);
        // A partial success: TankLevel takes the profile and is saved, while the status 1 tells a
        // script that others were refused.
        QTest::newRow("some refused")
            << QStringList{"--apply-profile", "Pump", "--to", "*"} << 1 << QStringList{"TankLevel"}
            << "Not applied to PumpRunning, DriveStatus, BatchName: their data types have "
               "another alarm table.";
        QTest::newRow("dry run") << QStringList{"--apply-profile", "Pump", "--to", "Tank*",
                                                "--dry-run"}
                                 << 0 << QStringList() << "would be applied to 1 variable";
        // Case counts in the pattern, so "tank*" does not find TankLevel.
        QTest::newRow("nothing matches")
            << QStringList{"--apply-profile", "Pump", "--to", "tank*"} << 1 << QStringList()
            << "no variable's name matches \"tank*\"";
        // The pattern is a wildcard, not a regular expression.
        QTest::newRow("a dot is a dot") << QStringList{"--apply-profile", "Pump", "--to", "Tank.*"}
                                        << 1 << QStringList() << "no variable's name matches";
        QTest::newRow("no such profile")
            << QStringList{"--apply-profile", "Tank", "--to", "*"} << 2 << QStringList()
            << "has no alarm profile \"Tank\"; it has Pump.";
        QTest::newRow("no pattern") << QStringList{"--apply-profile", "Pump"} << 2 << QStringList()
                                    << "--apply-profile and --to go together";
    }

    void applyProfile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, changed);
        QFETCH(QString, says);
        // The sample is built in memory, given a profile made from one of its variables and
        // written over the file from init(). Keeping it lets the test compute below what the
        // program should have stored.
        Project before = sampleProject();
        before.profiles = {profileOf(before.variables.at(1), QStringLiteral("Pump"))};
        QByteArray text;
        QString error;
        QVERIFY(ProjectJson::write(before, text, error));
        writeAll(project, text);
        const Result result = run(arguments + QStringList{project});
        QTEST(result.status, "status");
        QVERIFY2((result.out + result.err).contains(says), qPrintable(result.out + result.err));
        // Where no variable should change, the file must keep its exact bytes. This covers the dry
        // run and the refusals, and shows that the program did not write the same project anew.
        if (changed.isEmpty()) {
            QCOMPARE(readAll(project), text);
            return;
        }
        Project after;
        ProjectJson::ReadError problem;
        QVERIFY(ProjectJson::read(readAll(project), after, problem));
        // Whole variables are compared, not just their alarms, so a change to something the
        // profile does not cover is noticed. Those not listed in the row must equal their old
        // state.
        for (int row = 0; row < after.variables.size(); ++row) {
            const Variable &variable = after.variables.at(row);
            Variable expected = before.variables.at(row);
            if (changed.contains(variable.name)) {
                // The expected result comes from applyAlarmProfile() called here for this one row.
                // The test thus checks that the command line chooses the right variables and
                // stores that result, not the rules of the profile itself.
                const AlarmPaste paste = applyAlarmProfile(before.profiles.first(), before, {row});
                expected = paste.changes.first().second;
            }
            QVERIFY2(variable == expected, qPrintable(variable.name));
        }
        QVERIFY(after.profiles == before.profiles);
    }
};

// This main creates an application object without a graphical part, so the test itself also runs
// where there is no display.
QTEST_GUILESS_MAIN(CommandLineToolsTest)
#include "CommandLineToolsTest.moc"
