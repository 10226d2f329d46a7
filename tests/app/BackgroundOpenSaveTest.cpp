// Opening and saving a large project through the window: the work runs off
// the user-interface thread (the window's event loop keeps running, with the
// busy cursor), and Cancel in the progress dialog leaves the shown project
// and the file on disk as they were; at start, it is told as no error. What
// the user does meanwhile neither counts as saved when the file does not hold
// it nor acts on a project that replaced its own.

#include "MainWindowParts.h"
#include "host/app/core/project/ProjectFile.h"
#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/SampleProject.h"
#include "host/app/gui/AlarmOverviewWindow.h"
#include "host/app/gui/MainWindow.h"
#include "host/app/gui/ProjectCommands.h"
#include "host/app/gui/StartProject.h"

#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTextStream>

#include <functional>

using namespace apptest;

class BackgroundOpenSaveTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString small;
    QString large;
    Project largeProject; // what large holds
    static constexpr int largeSize = 20000;

    // Presses Cancel in the window's progress dialog as soon as its event loop runs.
    static void cancelSoon(MainWindow &window)
    {
        QTimer::singleShot(0, &window, [&window] {
            auto *dialog = window.findChild<QProgressDialog *>();
            QVERIFY(dialog);
            auto *button = dialog->findChild<QPushButton *>();
            QVERIFY(button);
            button->click();
        });
    }

    // Counts how often the window's event loop ran a timer while busy, and
    // whether the busy cursor was shown then.
    struct Watch {
        QTimer timer;
        int ticks = 0;
        bool busyCursor = false;
        Watch()
        {
            timer.setInterval(0);
            QObject::connect(&timer, &QTimer::timeout, [this] {
                ++ticks;
                if (QApplication::overrideCursor() &&
                    QApplication::overrideCursor()->shape() == Qt::BusyCursor)
                    busyCursor = true;
            });
            timer.start();
        }
    };

    // The keys of a user, sent to the window's table, or Enter in the alarm
    // overview (which the progress dialog does not block).
    static inline const QString overviewEnter = QStringLiteral("Enter in the overview");
    static void act(MainWindow &window, const QString &keys)
    {
        if (keys == overviewEnter) {
            QTableView *table = window.showAlarmOverview()->table();
            table->setCurrentIndex(table->model()->index(0, 0));
            QTest::keyClick(table, Qt::Key_Return);
        } else {
            QTest::keySequence(variableTable(window), QKeySequence(keys));
        }
    }

    static void showActive(MainWindow &window)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        variableTable(window)->setFocus();
    }

    // Does what a user does as soon as the window's event loop runs: while it
    // opens or saves in the background, before the progress dialog shows.
    bool ranDuringTask = false;
    void duringTask(MainWindow &window, const std::function<void()> &what)
    {
        QTimer::singleShot(0, &window, [this, what] {
            ranDuringTask = QApplication::overrideCursor() &&
                            QApplication::overrideCursor()->shape() == Qt::BusyCursor;
            what();
        });
    }

private slots:
    void initTestCase()
    {
        small = dir.filePath(QStringLiteral("small.json"));
        writeAll(small, SampleProject::builtIn());
        Project sample;
        ProjectJson::ReadError problem;
        QVERIFY(ProjectJson::read(SampleProject::builtIn(), sample, problem));
        for (int i = 0; i < largeSize; ++i) {
            Variable variable = sample.variables.at(i % sample.variables.size());
            variable.name += QString::number(i);
            largeProject.variables.append(variable);
        }
        large = dir.filePath(QStringLiteral("large.json"));
        QString error;
        QVERIFY2(ProjectFile::save(large, largeProject, error), qPrintable(error));
    }

    void init() { ranDuringTask = false; }

    void openAndSaveRunInTheBackground()
    {
        MainWindow window(buildSetup());
        {
            Watch watch;
            QVERIFY(window.openFile(large));
            QVERIFY(watch.ticks > 0);
            QVERIFY(watch.busyCursor);
        }
        QCOMPARE(variableModel(window)->rowCount(), largeSize);
        QVERIFY(!QApplication::overrideCursor());

        const QString copy = dir.filePath(QStringLiteral("copy.json"));
        {
            Watch watch;
            QVERIFY(window.saveFile(copy));
            QVERIFY(watch.ticks > 0);
        }
        QCOMPARE(window.windowFilePath(), copy);
        QCOMPARE(readAll(copy), readAll(large));
    }

    // The file changes on disk while the window saves it: that is no change
    // by another program to tell the user about.
    void ownBackgroundSaveIsNoOutsideChange()
    {
        // Not in the layout the window writes, so that the save changes the bytes.
        const QString own = dir.filePath(QStringLiteral("own.json"));
        writeAll(own, readAll(large) + "\n\n");
        MainWindow window(buildSetup());
        QVERIFY(window.openFile(own));
        QVERIFY(window.saveFile(own));
        QTest::qWait(400);
        for (const QMessageBox *box : window.findChildren<QMessageBox *>())
            QVERIFY2(!box->isVisible(), qPrintable(box->text()));
        QVERIFY(shownError(window).isEmpty());
    }

    // Whatever the window takes from the user while it saves (a key, a
    // properties dialog finished at once, a step on the undo stack by any
    // other way), the project counts as saved only when the file holds it.
    void editDuringSaveIsNoSavedEdit_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("add") << QStringLiteral("Ctrl+N");
        QTest::newRow("delete") << QStringLiteral("Del");
        QTest::newRow("undo") << QStringLiteral("Ctrl+Z");
        QTest::newRow("properties") << QStringLiteral("Alt+Return");
        QTest::newRow("overview") << overviewEnter;
        QTest::newRow("undo stack") << QString();
    }

    void editDuringSaveIsNoSavedEdit()
    {
        QFETCH(QString, edit);
        const QString path = dir.filePath(QStringLiteral("edited.json"));
        QFile::remove(path);
        QVERIFY(QFile::copy(large, path));
        MainWindow window(buildSetup());
        QVERIFY(window.openFile(path));
        showActive(window);
        // One edit before the save, for an undo to take back.
        variableActions(window)->selectRows({1});
        variableActions(window)->deleteSelected();
        variableActions(window)->selectRows({0});
        duringTask(window, [&] {
            VariableTableModel *model = variableModel(window);
            if (edit.isEmpty()) {
                undoStack(window)->push(
                    new InsertVariableCommand(model->document(), 0, model->newVariable()));
                return;
            }
            act(window, edit);
            for (VariableDialog *dialog : window.findChildren<VariableDialog *>()) {
                nameEdit(dialog)->setText(QStringLiteral("Renamed"));
                dialog->accept();
            }
        });
        QVERIFY(window.saveFile(path));
        QVERIFY(ranDuringTask);
        Project written;
        QString error;
        QVERIFY2(ProjectFile::load(path, written, error), qPrintable(error));
        QCOMPARE(window.isWindowModified(), written != window.project());
    }

    // While another project opens, the project shown takes no edit that the
    // open would then drop, and a properties dialog asked for then (or open
    // when the project is replaced) must not change the new project: OK in
    // whatever dialog is left leaves it as the file holds it.
    void dialogActsOnlyOnItsOwnProject_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("duringOpen");
        QTest::newRow("add") << QStringLiteral("Ctrl+N") << true;
        QTest::newRow("undo") << QStringLiteral("Ctrl+Z") << true;
        QTest::newRow("properties") << QStringLiteral("Alt+Return") << true;
        QTest::newRow("Enter") << QStringLiteral("Return") << true;
        QTest::newRow("overview") << overviewEnter << true;
        QTest::newRow("open before") << QStringLiteral("Alt+Return") << false;
    }

    void dialogActsOnlyOnItsOwnProject()
    {
        QFETCH(QString, keys);
        QFETCH(bool, duringOpen);
        MainWindow window(buildSetup());
        QVERIFY(window.openFile(small));
        showActive(window);
        variableActions(window)->selectRows({1});
        variableActions(window)->deleteSelected();
        variableActions(window)->selectRows({0});
        const Project shown = window.project();
        bool changedWhileOpening = false;
        if (duringOpen)
            duringTask(window, [&] {
                act(window, keys);
                changedWhileOpening = window.project() != shown;
            });
        else
            act(window, keys);
        QVERIFY(window.openFile(large));
        QCOMPARE(ranDuringTask, duringOpen);
        QVERIFY(!changedWhileOpening);
        for (VariableDialog *dialog : window.findChildren<VariableDialog *>())
            if (dialog->isVisible())
                dialog->accept();
        QVERIFY(window.project() == largeProject);
        QVERIFY(!window.isWindowModified());
    }

    void cancelledOpenKeepsTheProjectShown()
    {
        MainWindow window(buildSetup());
        QVERIFY(window.openFile(small));
        const int rows = variableModel(window)->rowCount();
        cancelSoon(window);
        QVERIFY(!window.openFile(large));
        QCOMPARE(window.windowFilePath(), small);
        QCOMPARE(variableModel(window)->rowCount(), rows);
        QVERIFY(!window.isWindowModified());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(shownError(window).isEmpty());
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Opening %1 cancelled").arg(QDir::toNativeSeparators(large)));
    }

    // Started from a terminal, the application repeats a failed first open
    // there; a cancelled one is no failure, and no earlier error is told again.
    void cancelledStartIsNoError()
    {
        MainWindow window(buildSetup());
        QString told;
        QTextStream err(&told);
        const QString absent = dir.filePath(QStringLiteral("absent.json"));
        QCOMPARE(openAtStart(window, absent, err), StartOpen::Failed);
        err.flush();
        QVERIFY2(
            told.startsWith(QStringLiteral("alarming-host: ") + QDir::toNativeSeparators(absent)),
            qPrintable(told));
        QCOMPARE(told, QStringLiteral("alarming-host: ") + shownError(window) + QLatin1Char('\n'));

        told.clear();
        cancelSoon(window);
        QCOMPARE(openAtStart(window, large, err), StartOpen::Cancelled);
        err.flush();
        QCOMPARE(told, QString());
        QCOMPARE(openAtStart(window, small, err), StartOpen::Opened);
        err.flush();
        QCOMPARE(told, QString());
    }

    void cancelledSaveLeavesTheFileWhole()
    {
        MainWindow window(buildSetup());
        QVERIFY(window.openFile(large));
        const QString target = dir.filePath(QStringLiteral("previous.json"));
        writeAll(target, "previous");
        const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        cancelSoon(window);
        QVERIFY(!window.saveFile(target));
        QCOMPARE(readAll(target), QByteArray("previous"));
        QCOMPARE(window.windowFilePath(), large);
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("Saving %1 cancelled: the file was not changed")
                     .arg(QDir::toNativeSeparators(target)));
        // Nothing left behind beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), files);
    }
};

QTEST_MAIN(BackgroundOpenSaveTest)
#include "BackgroundOpenSaveTest.moc"
