// Opening and saving a large project through the window: the work runs off
// the user-interface thread (the window's event loop keeps running, with the
// busy cursor), and Cancel in the progress dialog leaves the shown project
// and the file on disk as they were; at start, it is told as no error.

#include "MainWindowParts.h"
#include "host/app/MainWindow.h"
#include "host/app/ProjectFile.h"
#include "host/app/ProjectJson.h"
#include "host/app/SampleProject.h"
#include "host/app/StartProject.h"

#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTextStream>

using namespace apptest;

class BackgroundOpenSaveTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString small;
    QString large;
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

private slots:
    void initTestCase()
    {
        small = dir.filePath(QStringLiteral("small.json"));
        writeAll(small, SampleProject::builtIn());
        Project sample;
        ProjectJson::ReadError problem;
        QVERIFY(ProjectJson::read(SampleProject::builtIn(), sample, problem));
        Project project;
        for (int i = 0; i < largeSize; ++i) {
            Variable variable = sample.variables.at(i % sample.variables.size());
            variable.name += QString::number(i);
            project.variables.append(variable);
        }
        large = dir.filePath(QStringLiteral("large.json"));
        QString error;
        QVERIFY2(ProjectFile::save(large, project, error), qPrintable(error));
    }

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
