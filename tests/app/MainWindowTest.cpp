// The main window: the properties dialog on Enter or double click, add and
// delete, and files that cannot be read or written: reported, with nothing
// lost and nothing overwritten.

#include "MainWindowParts.h"
#include "host/app/core/models/VariableFilterModel.h"
#include "host/app/gui/GeneralPage.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>

using namespace apptest;

// Drives a real main window on the sample project through its table, its menu actions and its file
// functions, and checks the project, the title and the files on disk. init() opens a new window on
// the sample before each test and cleanup() destroys it, so no edit or open dialog reaches the
// next test. The temporary folder is shared by the whole run, which is why each test writes under
// file names of its own.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Declared before the window, so it is destroyed after it: the window's files exist as long as
    // the window does.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    QString samplePath;

    // Finds a menu action by its exact text, with the ampersand that marks the shortcut letter:
    // "&Add", not "Add". The result is null when no action has that text, so the texts used in the
    // tests must follow the menus.
    QAction *action(const QString &text) const
    {
        for (QAction *candidate : window->findChildren<QAction *>())
            if (candidate->text() == text)
                return candidate;
        return nullptr;
    }

private slots:
    // Test mode must be on before any test runs: it moves the application data folder to a test
    // location, and sampleIsCopiedOnce() deletes that folder.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() { openSampleWindow(window, dir, &samplePath); }

    void cleanup() { window.reset(); }

    void rowOpensProperties_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Enter") << false;
        QTest::newRow("double click") << true;
    }

    void rowOpensProperties()
    {
        QFETCH(bool, doubleClick);
        QTableView *table = variableTable(*window);
        // The index must come from the filter, since that is the model the table shows. Row 2 is
        // PumpRunning while the filter lets every variable through.
        const QModelIndex index = variableFilter(*window)->index(2, 0);
        table->setCurrentIndex(index);
        if (doubleClick) {
            // visualRect() answers in the coordinates of the viewport, so the mouse events go to
            // the viewport and not to the table.
            const QPoint at = table->visualRect(index).center();
            // A double click needs the press before it to land on the same cell.
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        } else {
            table->setFocus();
            QTest::keyClick(table, Qt::Key_Return);
        }
        const auto dialogs = window->findChildren<VariableDialog *>();
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(generalPage(dialogs.first())->name(), QStringLiteral("PumpRunning"));
    }

    void addAndDelete()
    {
        // The sample has five variables, so the new one is the sixth and is offered as Variable6,
        // with its properties already open.
        action(QStringLiteral("&Add"))->trigger();
        QCOMPARE(variableModel(*window)->rowCount(), 6);
        QVERIFY(window->isWindowModified());
        const auto dialogs = window->findChildren<VariableDialog *>();
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(generalPage(dialogs.first())->name(), QStringLiteral("Variable6"));
        dialogs.first()->reject();

        // Delete acts on the current row. Row 0 is TankLevel, so afterwards the count is back to
        // five and its name is no longer found.
        variableTable(*window)->setCurrentIndex(variableFilter(*window)->index(0, 0));
        action(QStringLiteral("&Delete"))->trigger();
        QCOMPARE(variableModel(*window)->rowCount(), 5);
        QCOMPARE(rowOf(*window, QStringLiteral("TankLevel")), -1);
    }

    // The title names the file shown, also after a save under another name.
    void titleNamesTheFile()
    {
        // Qt replaces [*] with the modified mark only on the screen; windowTitle() returns it as
        // written, so it belongs in the expected text.
        QCOMPARE(MainWindow(buildSetup()).windowTitle(),
                 QStringLiteral("untitled[*] - Alarming host"));
        QCOMPARE(window->windowTitle(), QStringLiteral("sample.json[*] - Alarming host"));
        const QString renamed = dir.filePath(QStringLiteral("renamed.json"));
        QVERIFY(window->saveFile(renamed));
        QCOMPARE(window->windowFilePath(), renamed);
        QCOMPARE(window->windowTitle(), QStringLiteral("renamed.json[*] - Alarming host"));
    }

    void badFileIsReportedAndUntouched_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not JSON")
            << QByteArray("{\n  \"format\": \"alarming-project\",\n  \"version\": 1\n  \"x\": 2\n}")
            << "bad.json:4:";
        QTest::newRow("unknown data type")
            << QByteArray("{\"format\": \"alarming-project\", \"version\": 1, \"variables\": "
                          "[{\"name\": \"Tank\", \"dataType\": \"Quad\"}]}")
            << "variable \"Tank\": key \"dataType\"";
    }

    void badFileIsReportedAndUntouched()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        const QString bad = dir.filePath(QStringLiteral("bad.json"));
        writeAll(bad, text);
        // A copy, taken before the attempt, so that a project partly replaced by the failed load
        // would show as a difference.
        const Project before = window->project();

        QVERIFY(!window->openFile(bad));
        auto *box = window->findChild<QMessageBox *>(QStringLiteral("errorBox"));
        QVERIFY(box && box->isVisible());
        QVERIFY2(box->text().contains(reason), qPrintable(box->text()));
        QVERIFY(window->project() == before);
        QCOMPARE(window->windowFilePath(), samplePath);

        // Saving goes to the project shown, never over the file that failed.
        action(QStringLiteral("&Save"))->trigger();
        QCOMPARE(readAll(bad), text);
    }

    void unwritableLocationKeepsTheEdits()
    {
        action(QStringLiteral("&Add"))->trigger();
        window->findChild<VariableDialog *>()->reject();
        const Project edited = window->project();
        // A file standing where a folder is needed makes the path unwritable for every user, which
        // removing permissions would not do for an administrator.
        const QString blocker = dir.filePath(QStringLiteral("blocker"));
        writeAll(blocker, "a file, not a folder");
        const QString unwritable = blocker + QStringLiteral("/project.json");

        QVERIFY(!window->saveFile(unwritable));
        QVERIFY2(shownError(*window).startsWith(unwritable), qPrintable(shownError(*window)));
        QVERIFY(window->isWindowModified());
        QVERIFY(window->project() == edited);
        // The added variable exists only in memory so far; the sample on disk must still hold its
        // first bytes.
        QCOMPARE(readAll(samplePath), SampleProject::builtIn());

        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.json"));
        QVERIFY(window->saveFile(elsewhere));
        // A second window reads the file back, which shows that the edits kept after the failed
        // save reach the disk whole.
        MainWindow reopened(buildSetup());
        QVERIFY(reopened.openFile(elsewhere));
        QVERIFY(reopened.project() == edited);
    }

    void sampleIsCopiedOnce()
    {
        // Starts without a copy from an earlier run, since an existing copy is left as it is and
        // its contents could differ from the built-in sample.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        QString error;
        const QString copy = SampleProject::userCopy(error);
        QVERIFY2(!copy.isEmpty(), qPrintable(error));
        QCOMPARE(readAll(copy), SampleProject::builtIn());
        QVERIFY(QFileInfo(copy).isWritable());

        // The second call must return the same path and leave the user's text alone rather than
        // write the sample again.
        writeAll(copy, "edited by the user");
        QCOMPARE(SampleProject::userCopy(error), copy);
        QCOMPARE(readAll(copy), QByteArray("edited by the user"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
