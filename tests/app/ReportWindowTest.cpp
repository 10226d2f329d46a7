// The report in the window: File > Export Report... and File > Print..., and
// the limit ladder beside the alarm overview.

#include "AlarmOverviewParts.h"
#include "AppTesting.h"
#include "host/app/gui/LadderPanel.h"
#include "host/app/gui/ReportActions.h"

#include <QAction>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStatusBar>

using namespace apptest;

// Each test gets a fresh window with the sample open, made in init() and destroyed in cleanup(),
// so an edit in one test does not reach the next. The folder is shared by all of them.
class ReportWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    // Searches all actions below the window, not just one menu, and compares the whole text with
    // its ampersand and dots. The result is null when nothing matches, so callers check it first.
    QAction *fileAction(const QString &text) const
    {
        for (QAction *action : window->findChildren<QAction *>())
            if (action->text() == text)
                return action;
        return nullptr;
    }

private slots:
    // Runs once before the first window is made, so that standard paths already point to Qt's test
    // locations and not to the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        window = std::make_unique<MainWindow>(buildSetup());
        QVERIFY(window->openFile(writeSample(dir)));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    void exportWritesTheFormatOfTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        // The first bytes tell the two formats apart without reading the rest.
        QTest::newRow("PDF") << "report.pdf" << QByteArray("%PDF-");
        QTest::newRow("HTML") << "report.html" << QByteArray("<!DOCTYPE html>");
    }

    void exportWritesTheFormatOfTheName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QVERIFY(fileAction(QStringLiteral("Export &Report...")));
        const QString path = dir.filePath(name);
        QVERIFY(ReportActions::exportTo(*window, path));
        QVERIFY(readAll(path).startsWith(start));
        QVERIFY(window->statusBar()->currentMessage().contains(name));
    }

    void exportThatCannotWriteSaysWhy()
    {
        // A folder's own path cannot be written as a file, which makes the export fail without any
        // special setup.
        QVERIFY(!ReportActions::exportTo(*window, dir.path()));
        QVERIFY(!shownError(*window).isEmpty());
    }

    void printShowsThePagesInAPreview()
    {
        QAction *print = fileAction(QStringLiteral("&Print..."));
        QVERIFY(print);
        QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));
        print->trigger();
        // Found right after the trigger, so the action has to open the preview without blocking,
        // as a child of the window.
        QPrintPreviewDialog *preview = window->findChild<QPrintPreviewDialog *>();
        QVERIFY(preview);
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        auto *pages = preview->findChild<QPrintPreviewWidget *>();
        QVERIFY(pages);
        // Polls, because the pages may be laid out only after the dialog is shown.
        QTRY_VERIFY(pages->pageCount() >= 3); // the title and an area per page
        preview->close();
    }

    // The ladder follows the current alarm's variable and its changes.
    void overviewShowsTheCurrentVariablesLadder()
    {
        AlarmOverviewWindow *overview = window->showAlarmOverview();
        QVERIFY(QTest::qWaitForWindowExposed(overview));
        LadderPanel *panel = overview->ladderPanel();
        QVERIFY(!panel->hasLadder());
        QTableView *table = overviewTable(*overview);
        // Looks the label up on each call, so it reads the heading as it is after the latest
        // change.
        const auto heading = [&] { return namedChild<QLabel>(panel, "ladderHeading")->text(); };
        table->setCurrentIndex(table->model()->index(0, 0)); // TankLevel
        QVERIFY(panel->hasLadder());
        QCOMPARE(heading(), QStringLiteral("Limit ladder of TankLevel"));
        // Rows 0 to 5 belong to TankLevel and 6 to 11 to PumpSpeed, so PumpRunning starts at row
        // 12.
        const int pumpRunning = 6 + 6;
        table->setCurrentIndex(table->model()->index(pumpRunning, 0));
        QCOMPARE(heading(), QStringLiteral("Limit ladder of PumpRunning"));
        // A variable without a ladder still gets its heading, with a note in place of the picture.
        QVERIFY(!panel->hasLadder());
        QVERIFY(namedChild<QLabel>(panel, "ladderNote")->isVisible());

        table->setCurrentIndex(table->model()->index(6, 0)); // PumpSpeed
        QVERIFY(panel->hasLadder());
        // A changed copy goes back through the document while the table's selection stays put, so
        // the panel has to react to the document's change alone.
        Variable pump = window->project().variables.at(1);
        pump.properties.putBool("Alarming:Hi:Enabled", false);
        projectDocument(*window)->setVariable(1, pump);
        QVERIFY(!panel->hasLadder());

        // The panel's picture is drawn: it differs from an empty panel.
        table->setCurrentIndex(table->model()->index(0, 0));
        const QImage drawn = panel->grab().toImage();
        // A null variable empties the panel, which gives the picture to compare with.
        panel->showVariable(nullptr);
        QVERIFY(panel->grab().toImage() != drawn);
    }
};

QTEST_MAIN(ReportWindowTest)
#include "ReportWindowTest.moc"
