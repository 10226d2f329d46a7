// The command line as a user types it.

#include "host/app/core/runtime/AppOptions.h"

#include <QtTest/QtTest>

using orv::host::app::AppOptions;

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
        QTest::newRow("nothing") << QStringList() << true << ""
                                 << ""
                                 << ""
                                 << "" << false;
        QTest::newRow("project") << QStringList{"p.json"} << true << "p.json"
                                 << ""
                                 << ""
                                 << "" << false;
        QTest::newRow("everything") << QStringList{"--plugins", "/pl",          "--lang", "de",
                                                   "--mode",    "--screenshot", "/s",     "p.json"}
                                    << true << "p.json"
                                    << "/pl"
                                    << "de"
                                    << "/s" << true;
        QTest::newRow("two projects") << QStringList{"a.json", "b.json"} << false << ""
                                      << ""
                                      << ""
                                      << "" << false;
        QTest::newRow("unknown option") << QStringList{"--colour"} << false << ""
                                        << ""
                                        << ""
                                        << "" << false;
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
        QCOMPARE(AppOptions::parse(QStringList{"alarming-host"} + arguments, options, error),
                 valid);
        QCOMPARE(error.isEmpty(), valid);
        if (!valid)
            return;
        QTEST(options.projectPath, "project");
        QTEST(options.pluginFolder, "plugins");
        QTEST(options.language, "language");
        QTEST(options.screenshotFolder, "screenshots");
        QTEST(options.modeFlag, "mode");
    }
};

QTEST_MAIN(AppOptionsTest)
#include "AppOptionsTest.moc"
