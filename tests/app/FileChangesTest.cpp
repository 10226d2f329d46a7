// Saving from the window, and another program changing or removing the
// project's file while a window shows it: a failed save is never reported as
// saved; the window says what changed, reloads only when the user says so,
// and never saves over the other program's changes without asking.

#include "DiskFaults.h"
#include "MainWindowParts.h"
#include "host/app/SafeSave.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStatusBar>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace apptest;

#ifdef Q_OS_UNIX
namespace {
// Lets go of whoever still waits to read the pipe at path after a while
// (by opening it to write), and tells whether it had to.
class PipeRelease {
public:
    explicit PipeRelease(const QString &path)
        : m_thread([this, name = QFile::encodeName(path)] {
              for (int i = 0; i < 200 && !m_done; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              while (!m_done) {
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      m_released = true;
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          })
    {
    }
    ~PipeRelease() { finish(); }
    bool finish()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_released;
    }

private:
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_released{false};
    std::thread m_thread;
};
} // namespace
#endif

class FileChangesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    QString samplePath;

    // The sample as another program changed it: TankLevel renamed.
    static QByteArray changedSample(const QByteArray &name)
    {
        return SampleProject::builtIn().replace("\"TankLevel\"", "\"" + name + "\"");
    }

    // Replaced as careful programs save: a new file renamed over the old one.
    static void replaceAtomically(const QString &path, const QByteArray &text)
    {
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
        QVERIFY(file.commit());
    }

    QMessageBox *shownBox(const QString &needle) const
    {
        for (QMessageBox *box : window->findChildren<QMessageBox *>())
            if (box->isVisible() && box->text().contains(needle))
                return box;
        return nullptr;
    }

    static void click(QMessageBox *box, const QString &text)
    {
        for (QAbstractButton *button : box->buttons())
            if (button->text() == text) {
                button->click();
                return;
            }
        QFAIL(qPrintable("no button " + text));
    }

    // Answers the next box whose text holds needle, once it shows: the
    // question before a save is modal and waits for it.
    void answerWhenShown(const QString &needle, std::function<void(QMessageBox *)> answer,
                         bool *asked)
    {
        auto *poll = new QTimer(window.get());
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, this, [=] {
            if (QMessageBox *box = shownBox(needle)) {
                poll->stop();
                poll->deleteLater();
                *asked = true;
                answer(box);
            }
        });
        poll->start();
    }

    void trigger(const QString &text)
    {
        for (QAction *action : window->findChildren<QAction *>())
            if (action->text() == text) {
                action->trigger();
                return;
            }
        QFAIL(qPrintable("no action " + text));
    }

    void addVariable()
    {
        trigger(QStringLiteral("&Add"));
        // The new variable's dialog; an earlier one may linger, closed, until deleted.
        for (VariableDialog *dialog : window->findChildren<VariableDialog *>())
            if (dialog->isVisible())
                dialog->reject();
        QVERIFY(window->isWindowModified());
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        window = std::make_unique<MainWindow>(buildSetup());
        samplePath = writeSample(dir);
        QVERIFY(window->openFile(samplePath));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    // The last write fails as on a full disk: not saved, and the window says so.
    void failedSaveIsNotReportedAsSaved()
    {
        addVariable();
        bool saved = true;
        {
            FileSizeLimit limit(16);
            QVERIFY(limit.isActive());
            saved = window->saveFile(samplePath);
        }
        QVERIFY(!saved);
        QVERIFY(window->isWindowModified());
        QVERIFY2(shownError(*window).startsWith(samplePath), qPrintable(shownError(*window)));
        QVERIFY(!window->statusBar()->currentMessage().startsWith(QStringLiteral("Saved")));
        QCOMPARE(readAll(samplePath), SampleProject::builtIn());
    }

    // Opening another project would drop the edits: asked first, like closing.
    void openingAnotherAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<int>("answer"); // a QMessageBox::StandardButton
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("Discard") << int(QMessageBox::Discard) << true;
    }

    void openingAnotherAsksAboutUnsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        addVariable();
        const Project ours = window->project();
        bool asked = false;
        answerWhenShown(
            QStringLiteral("before opening another"),
            [answer](QMessageBox *box) {
                box->button(QMessageBox::StandardButton(answer))->click();
            },
            &asked);
        trigger(QStringLiteral("Open Sa&mple"));
        QVERIFY(asked);
        QCOMPARE(window->windowFilePath() != samplePath, replaced);
        QCOMPARE(window->project() == ours, !replaced);
        QCOMPARE(window->isWindowModified(), !replaced);
    }

    void saveAsksAfterAnOutsideChange_data()
    {
        QTest::addColumn<QString>("answer"); // empty: Enter, the default
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<bool>("fileIsTheirs");
        // The other program saves during this save's write, just before the
        // rename, instead of before the save.
        QTest::addColumn<bool>("duringTheWrite");
        for (const bool during : {false, true}) {
            const char *when = during ? " during the write" : "";
            QTest::addRow("Enter cancels%s", when)
                << QString() << false << "TankLevel" << true << during;
            QTest::addRow("Overwrite%s", when)
                << "&Overwrite" << true << "TankLevel" << false << during;
            QTest::addRow("Reload%s", when) << "&Reload" << false << "TankOther" << true << during;
        }
    }

    void saveAsksAfterAnOutsideChange()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        QFETCH(QString, shownName);
        QFETCH(bool, fileIsTheirs);
        QFETCH(bool, duringTheWrite);
        addVariable();
        const Project ours = window->project();
        // As long as ours: the size alone does not tell the change.
        const QByteArray theirs = changedSample("TankOther");
        if (duringTheWrite)
            SafeSave::setBeforeReplace([&](const QString &target) {
                SafeSave::setBeforeReplace({});
                replaceAtomically(target, theirs);
            });
        else
            writeAll(samplePath, theirs);

        bool asked = false;
        answerWhenShown(
            QStringLiteral("changed by another program since"),
            [answer](QMessageBox *box) {
                if (answer.isEmpty())
                    QTest::keyClick(box, Qt::Key_Return);
                else
                    click(box, answer);
            },
            &asked);
        const bool done = window->saveFile(samplePath);
        SafeSave::setBeforeReplace({});
        QCOMPARE(done, saved);
        QVERIFY(asked);
        QCOMPARE(readAll(samplePath) == theirs, fileIsTheirs);
        QVERIFY(rowOf(*window, shownName) >= 0);
        if (answer != QLatin1String("&Reload"))
            QVERIFY(window->project() == ours);
        QCOMPARE(window->isWindowModified(), !saved && answer.isEmpty());
        if (saved) {
            MainWindow reopened(buildSetup());
            QVERIFY(reopened.openFile(samplePath));
            QVERIFY(reopened.project() == ours);
        }
    }

    void rewrittenWithTheSameBytesIsNotAsked()
    {
        addVariable();
        writeAll(samplePath, readAll(samplePath));
        bool asked = false;
        answerWhenShown(
            QStringLiteral("changed by another program since"),
            [](QMessageBox *box) { box->reject(); }, &asked);
        QVERIFY(window->saveFile(samplePath));
        QVERIFY(!asked);
    }

    void outsideChangesAreTold()
    {
        const QString told = QStringLiteral("was changed by another program.");
        replaceAtomically(samplePath, changedSample("TankTheirs"));
        QTRY_VERIFY(shownBox(told));
        QVERIFY(shownBox(told)->text().contains(QDir::toNativeSeparators(samplePath)));
        // Nothing here to lose: Enter reloads.
        QTest::keyClick(shownBox(told), Qt::Key_Return);
        QVERIFY(rowOf(*window, QStringLiteral("TankTheirs")) >= 0);
        QVERIFY(!window->isWindowModified());

        // Still watched after the replace; now with edits, which Enter keeps.
        addVariable();
        const Project ours = window->project();
        writeAll(samplePath, changedSample("TankThird"));
        QTRY_VERIFY(shownBox(told));
        QTest::keyClick(shownBox(told), Qt::Key_Return);
        QVERIFY(window->project() == ours);
        QVERIFY(window->isWindowModified());
    }

    // A reload would pull the variable from under the dialog and its edits.
    void changeNoticeWaitsForAnOpenDialog()
    {
        VariableDialog *dialog = window->openProperties(0);
        QVERIFY(dialog);
        writeAll(samplePath, changedSample("TankTheirs"));
        // Long enough for the watch to have seen the change.
        QTest::qWait(500);
        QVERIFY(!shownBox(QStringLiteral("another program")));
        dialog->reject();
        QTRY_VERIFY(shownBox(QStringLiteral("was changed by another program.")));
    }

    void ownSaveIsNotTold()
    {
        addVariable();
        QVERIFY(window->saveFile(samplePath));
        addVariable();
        QVERIFY(window->saveFile(samplePath));
        // Long enough for the watch to have seen both saves.
        QTest::qWait(500);
        QVERIFY(!shownBox(QStringLiteral("another program")));
        // An outside change after them is.
        writeAll(samplePath, changedSample("TankTheirs"));
        QTRY_VERIFY(shownBox(QStringLiteral("was changed by another program.")));
    }

#ifdef Q_OS_UNIX
    // A pipe in the project's place is not opened: its open would wait for
    // a writer, in the window's thread or in the background open's.
    void pipeIsNotOpened()
    {
        QVERIFY(QFile::remove(samplePath));
        QVERIFY(::mkfifo(QFile::encodeName(samplePath).constData(), 0600) == 0);
        // The next test's sample is written where the pipe stands.
        const auto removePipe = qScopeGuard([this] { QFile::remove(samplePath); });
        PipeRelease release(samplePath);
        // Long enough for the watch to have looked at it.
        QTest::qWait(1000);
        QVERIFY(!window->openFile(samplePath));
        QVERIFY2(!release.finish(), "the window waited on the pipe");
        QVERIFY(rowOf(*window, QStringLiteral("TankLevel")) >= 0);
    }
#endif

    void removalIsToldAndClosingAsks()
    {
        QVERIFY(!window->isWindowModified());
        QVERIFY(QFile::remove(samplePath));
        QTRY_VERIFY(shownBox(QStringLiteral("was deleted, moved or renamed")));
        QVERIFY(window->isWindowModified());
        // Saving writes the file again, without asking.
        QVERIFY(window->saveFile(samplePath));
        MainWindow reopened(buildSetup());
        QVERIFY(reopened.openFile(samplePath));
        QVERIFY(reopened.project() == window->project());
    }
};

QTEST_MAIN(FileChangesTest)
#include "FileChangesTest.moc"
