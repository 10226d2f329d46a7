// The application as it is started: the screenshot mode, a machine without a
// display, a bad project file on the command line.

#include "AppTesting.h"

#include <QImage>
#include <QProcess>

using namespace apptest;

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
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(120000))
            return -1;
        if (errors)
            *errors = process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private slots:
    void screenshotModeWritesPictures()
    {
        const QString shots = dir.filePath(QStringLiteral("shots"));
        QByteArray errors;
        QCOMPARE(run({QStringLiteral("--screenshot"), shots}, &errors), 0);
        const QStringList expected{"alarm-overview.png",        "import-summary.png",
                                   "main-window.png",           "variable-01-TankLevel.png",
                                   "variable-02-PumpSpeed.png", "variable-03-PumpRunning.png",
                                   "variable-04-DriveStatus.png", "variable-05-BatchName.png"};
        QCOMPARE(QDir(shots).entryList(QDir::Files, QDir::Name), expected);
        for (const QString &file : expected)
            QVERIFY2(!QImage(QDir(shots).filePath(file)).isNull(), qPrintable(file));
        // The sample was copied to the user's data folder and opened from there.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("data/alarming-host/sample-project.json"))));
    }

    void withoutDisplayPointsToScreenshots()
    {
        QByteArray errors;
        QCOMPARE(run({}, &errors), 2);
        QVERIFY2(errors.contains("--screenshot"), errors.constData());
    }

    void installedApplicationFindsItsFiles()
    {
        const QString prefix = dir.filePath(QStringLiteral("prefix"));
        QProcess install;
        install.start(QStringLiteral(ALARMING_CMAKE),
                      {"--install", ALARMING_BUILD_DIR, "--prefix", prefix});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

        // Any note on stderr would be a missing plug-in folder or translation.
        QByteArray errors;
        const QString shots = dir.filePath(QStringLiteral("installed-shots"));
        QCOMPARE(run({"--lang", "de", "--screenshot", shots}, &errors,
                     prefix + QStringLiteral("/bin/alarming-host")),
                 0);
        QVERIFY2(!errors.contains("alarming-host:"), errors.constData());
        QCOMPARE(QDir(shots).entryList(QDir::Files).size(), 8);
    }

    void badOptionIsReported()
    {
        QByteArray errors;
        QCOMPARE(run({QStringLiteral("--colour")}, &errors), 2);
        QVERIFY2(errors.contains("colour") && errors.contains("--help"), errors.constData());
    }

    void badProjectArgumentIsReported()
    {
        const QString bad = dir.filePath(QStringLiteral("bad.json"));
        const QByteArray text = "{\n  \"format\": \"alarming-project\",\n  oops\n}";
        writeAll(bad, text);
        QByteArray errors;
        QCOMPARE(run({QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("s")), bad},
                     &errors),
                 1);
        QVERIFY2(errors.contains((bad + QStringLiteral(":3:")).toUtf8()), errors.constData());
        QCOMPARE(readAll(bad), text);
    }
};

QTEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
