// What the user sees at start: plug-in problems that stay readable, an error
// box on the window rather than in a corner of the screen, and the sample
// project one menu entry away.

#include "MainWindowParts.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStatusBar>

using namespace apptest;

class StartMessagesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

    static QAction *fileAction(MainWindow &window, const QString &text)
    {
        for (QAction *action : window.menuBar()->actions().first()->menu()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void pluginProblemsOutlastStatusMessages()
    {
        const PluginLibraries none(dir.filePath(QStringLiteral("absent")));
        DialogSetup setup = buildSetup();
        setup.plugins = &none;
        MainWindow window(setup);
        QVERIFY(window.openFile(writeSample(dir)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(window.statusBar()->currentMessage().startsWith(QStringLiteral("Opened")));
        auto *problems = window.statusBar()->findChild<QLabel *>(QStringLiteral("pluginProblems"));
        QVERIFY(problems);
        QVERIFY(problems->isVisible());
        QVERIFY2(problems->text().contains(QStringLiteral("Plug-in problems: 1")),
                 qPrintable(problems->text()));
        QCOMPARE(problems->toolTip(), none.errors().first());

        // A click shows the whole text.
        emit problems->linkActivated(QStringLiteral("#"));
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = window.findChild<QMessageBox *>()) && box->isVisible());
        QCOMPARE(box->text(), none.errors().first());
    }

    void startErrorWaitsForTheWindow()
    {
        MainWindow window(buildSetup());
        const QString absent = dir.filePath(QStringLiteral("absent.json"));
        QVERIFY(!window.openFile(absent));
        // Shown before the window, the box would be placed on the screen alone.
        auto *box = window.findChild<QMessageBox *>(QStringLiteral("errorBox"));
        QVERIFY(box);
        QVERIFY(!box->isVisible());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QVERIFY(window.frameGeometry().contains(box->frameGeometry().center()));
        QVERIFY2(box->text().startsWith(QDir::toNativeSeparators(absent) +
                                        QStringLiteral(": cannot open the project")),
                 qPrintable(box->text()));
    }

    void openSampleOpensTheUsersCopy()
    {
        // A copy left by an earlier run, of an older sample, is kept as the user's.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        MainWindow window(buildSetup());
        QAction *openSample = fileAction(window, QStringLiteral("Open Sa&mple"));
        QVERIFY(openSample);
        openSample->trigger();
        const QString copy = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                             QStringLiteral("/sample-project.json");
        // Other tests share the folder and may have edited the copy: only
        // where it is and that it opened are this test's.
        QCOMPARE(window.windowFilePath(), copy);
        QVERIFY(QFile::exists(copy));
        QVERIFY(variableModel(window)->rowCount() > 0);
    }
};

QTEST_MAIN(StartMessagesTest)
#include "StartMessagesTest.moc"
