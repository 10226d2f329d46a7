// The application as it is started: the screenshot mode, a machine without a
// display, a bad project file on the command line.

#include "AppTesting.h"

#include <QImage>
#include <QProcess>
#include <QScopeGuard>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace apptest;

// Starts the built program as a separate process and judges it from outside, by its exit code,
// what it writes to stderr and the files it leaves. The tests launch it through run(), which
// strips the display settings from the child's environment; two tests pass another program there,
// an installed copy or a shell. One temporary folder serves all tests and also holds the child's
// data folder, so each test uses file and folder names of its own.
class ApplicationTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

    // Runs the application with a private data folder and without the
    // test's display settings; returns its exit code.
    int run(const QStringList &arguments, QByteArray *errors = nullptr,
            const QString &program = QStringLiteral(ALARMING_HOST_EXECUTABLE))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM has to go too: a platform chosen for the test itself would reach the
        // child, and withoutDisplayPointsToScreenshots() would no longer see a machine without a
        // display.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // False both when the program could not start and when it ran past two minutes. Either way
        // the caller gets -1, which no test expects, and errors stays as it was.
        if (!process.waitForFinished(120000))
            return -1;
        if (errors)
            *errors = process.readAllStandardError();
        // After a crash the exit code means nothing, so it is reported as -1 too.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private slots:
    void screenshotModeWritesPictures()
    {
        const QString shots = dir.filePath(QStringLiteral("shots"));
        QByteArray errors;
        QCOMPARE(run({QStringLiteral("--screenshot"), shots}, &errors), 0);
        // The offscreen platform's notes on what it cannot do are no news here.
        QVERIFY2(!errors.contains("This plugin does not support"), errors.constData());
        const QStringList expected{"alarm-overview.png",
                                   "import-summary.png",
                                   "main-window.png",
                                   "variable-01-TankLevel.png",
                                   "variable-02-PumpSpeed.png",
                                   "variable-03-PumpRunning.png",
                                   "variable-04-DriveStatus.png",
                                   "variable-05-BatchName.png"};
        // The whole list is compared, so an unexpected extra picture fails as well as a missing
        // one. QDir::Name gives the order that expected is written in.
        QCOMPARE(QDir(shots).entryList(QDir::Files, QDir::Name), expected);
        // A file that exists may still be empty or cut short; loading it shows that it holds a
        // picture.
        for (const QString &file : expected)
            QVERIFY2(!QImage(QDir(shots).filePath(file)).isNull(), qPrintable(file));
        // The sample was copied to the user's data folder and opened from there.
        QVERIFY(
            QFile::exists(dir.filePath(QStringLiteral("data/alarming-host/sample-project.json"))));
    }

    void withoutDisplayPointsToScreenshots()
    {
        QByteArray errors;
        // No arguments ask for the normal window, which needs a display. The message must then
        // name the mode that works without one.
        QCOMPARE(run({}, &errors), 2);
        QVERIFY2(errors.contains("--screenshot"), errors.constData());
    }

    void installedApplicationFindsItsFiles()
    {
        const QString prefix = dir.filePath(QStringLiteral("prefix"));
        QProcess install;
        // Installs from the build folder into the temporary prefix, so that the program run below
        // has to find its files relative to its new place and not in the build tree.
        install.start(QStringLiteral(ALARMING_CMAKE),
                      {"--install", ALARMING_BUILD_DIR, "--prefix", prefix});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

        // Any note on stderr would be a missing plug-in folder or translation.
        QByteArray errors;
        const QString shots = dir.filePath(QStringLiteral("installed-shots"));
        // Asking for German makes the run depend on an installed translation, not only on the
        // built-in texts.
        QCOMPARE(run({"--lang", "de", "--screenshot", shots}, &errors,
                     prefix + QStringLiteral("/bin/alarming-host")),
                 0);
        QVERIFY2(!errors.contains("alarming-host:"), errors.constData());
        // The number of names in screenshotModeWritesPictures(); a new picture changes both.
        QCOMPARE(QDir(shots).entryList(QDir::Files).size(), 8);
    }

    void badOptionIsReported()
    {
        QByteArray errors;
        // A wrong command line ends with 2, while a project that cannot be read ends with 1 in
        // badProjectArgumentIsReported().
        QCOMPARE(run({QStringLiteral("--colour")}, &errors), 2);
        QVERIFY2(errors.contains("colour") && errors.contains("--help"), errors.constData());
    }

    void badProjectArgumentIsReported()
    {
        const QString bad = dir.filePath(QStringLiteral("bad.json"));
        // The stray word stands on the third line, which is why the message is expected to hold
        // the path followed by ":3:".
        const QByteArray text = "{\n  \"format\": \"alarming-project\",\n  oops\n}";
        writeAll(bad, text);
        QByteArray errors;
        QCOMPARE(
            run({QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("s")), bad}, &errors),
            1);
        QVERIFY2(errors.contains((bad + QStringLiteral(":3:")).toUtf8()), errors.constData());
        // A file that could not be read must not be replaced or repaired on the way.
        QCOMPARE(readAll(bad), text);
    }

#ifdef Q_OS_UNIX
    // A name is bytes: given as the shell gives them, written by the system.
    void projectNamedByAnyBytes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("told");
        QTest::newRow("UTF-8, not ASCII")
            << QByteArray("Temp\xc3\xa9rature \xe6\xb8\xa9\xe5\xba\xa6.json") << 0 << QByteArray();
        // The byte E9 followed by a space is not valid UTF-8, so the message shows it as \xE9,
        // while the valid pair after it stays a readable letter.
        QTest::newRow("Latin-1 byte, not UTF-8")
            << QByteArray("caf\xe9 \xc3\xa9.json") << 2 << QByteArray("\"caf\\xE9 \xc3\xa9.json\"");
    }

    void projectNamedByAnyBytes()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, told);
        // Only the folder goes through Qt's encoding; the name is appended as raw bytes, since a
        // QString could not carry the invalid one.
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
        const int file = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        QVERIFY(file >= 0);
        const QByteArray sample = SampleProject::builtIn();
        // Qt can neither list nor remove a name it cannot decode: the system does.
        const auto removeFile = qScopeGuard([&path] { ::unlink(path.constData()); });
        QCOMPARE(::write(file, sample.constData(), size_t(sample.size())), ssize_t(sample.size()));
        ::close(file);

        // The shell passes the bytes on unchanged; QProcess would encode a text.
        QString octal;
        // Each byte becomes a backslash and three octal digits: E9 is 233, so \351. Without the
        // cast to unsigned char, a signed char would turn E9 into a huge number, and the fixed
        // width keeps a following digit out of the escape.
        for (const char byte : name)
            octal += QStringLiteral("\\%1").arg(uint(static_cast<unsigned char>(byte)), 3, 8,
                                                QLatin1Char('0'));
        QByteArray errors;
        // The shell gets the program as $0, the picture folder as $1 and the project's folder as
        // $2. Its printf turns the octal text back into bytes, the quotes keep spaces in one
        // argument, and exec makes the program's exit code the one that run() returns.
        const int code = run({QStringLiteral("-c"),
                              QStringLiteral("cd \"$2\" && exec \"$0\" --screenshot \"$1\" "
                                             "\"$(printf '%1')\"")
                                  .arg(octal),
                              QStringLiteral(ALARMING_HOST_EXECUTABLE),
                              dir.filePath(QStringLiteral("named-shots")), dir.path()},
                             &errors, QStringLiteral("/bin/sh"));
        QVERIFY2(code == exitCode, errors.constData());
        QVERIFY2(errors.contains(told), errors.constData());
        if (exitCode != 0)
            QVERIFY2(errors.contains("Rename the file"), errors.constData());
    }
#endif
};

QTEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
