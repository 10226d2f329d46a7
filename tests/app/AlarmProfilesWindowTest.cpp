// Alarm profiles as a user keeps and applies them in the main window, with
// the mouse and the keyboard: saved from a variable, applied to a selection
// as a paste (the rows of another alarm table named), renamed and deleted;
// every change one undo step.

#include "MainWindowParts.h"
#include "host/app/core/alarms/AlarmProfiles.h"
#include "host/app/core/models/VariableFilterModel.h"
#include "host/app/gui/VariableActions.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>

#include <functional>

using namespace apptest;

namespace {
// Acts on the modal widget of type T once it shows: the exec() that shows
// it returns only when it is answered.
template <class T>
void whenModal(const std::function<void(T *)> &act)
{
    // Polls every 10 ms from inside the event loop that the modal widget's exec() runs, so this
    // must be called before the step that opens the widget. The timer goes on until a T is the
    // active modal widget; a modal widget of another type is passed over.
    auto *timer = new QTimer;
    timer->setInterval(10);
    // The timer and act are captured by value, because whenModal has returned long before the
    // first timeout.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto *widget = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before act runs, since act may enter another event loop in which a running
            // timer would fire again and answer twice.
            timer->stop();
            // The timer is the sender of the signal being handled and owns this lambda, so it is
            // deleted only once control is back in the event loop.
            timer->deleteLater();
            act(widget);
        }
    });
    timer->start();
}

// Types text into the input dialog's box in place of what it holds, then
// Enter; then, for a question that follows, next.
void answer(const QString &text, const std::function<void()> &next = {})
{
    whenModal<QInputDialog>([text, next](QInputDialog *dialog) {
        QLineEdit *edit = dialog->findChild<QLineEdit *>();
        // Ctrl+A selects the text already in the box, so that the typing replaces it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        // The watcher for the follow-up question is set up before Enter is pressed, as Enter is
        // what leads to that question.
        if (next)
            next();
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// Compares the whole text, mnemonic ampersand included, so callers write "&Variable" and not
// "Variable". The first match wins, and nullptr means that there is none.
QAction *actionNamed(const QList<QAction *> &actions, const QString &text)
{
    for (QAction *action : actions)
        if (action->text() == text)
            return action;
    return nullptr;
}
} // namespace

// Each test starts from a newly opened sample window and drives it through the menus, with the
// answers to modal dialogs queued before the menu entry that opens them. Results are read from
// window->project(), and undo is checked by comparing whole projects with copies taken earlier.
class AlarmProfilesWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    // Declared after dir, so that it is destroyed first if a test leaves it open.
    std::unique_ptr<MainWindow> window;

    // Clicks the variable's row; with Ctrl, adds it to the selection.
    void clickRow(const QString &name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTableView *view = variableTable(*window);
        // The table shows the filter model, so the row found in the variable model is mapped to
        // the filter's row before its place on screen is looked up.
        const QModelIndex index = variableFilter(*window)->mapFromSource(
            variableModel(*window)->index(rowOf(*window, name), 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                          view->visualRect(index).center());
    }

    // Clicks through the menu bar's menus to the last entry of path.
    void choose(const QStringList &path)
    {
        QMenuBar *bar = window->menuBar();
        QAction *top = actionNamed(bar->actions(), path.first());
        QVERIFY2(top, qPrintable(path.first()));
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(top).center());
        QMenu *menu = top->menu();
        QTRY_VERIFY(menu->isVisible());
        for (int i = 1; i < path.size(); ++i) {
            QAction *entry = actionNamed(menu->actions(), path.at(i));
            QVERIFY2(entry, qPrintable(path.at(i)));
            // A click on a disabled entry would do nothing and only show up later as a missing
            // result.
            QVERIFY(entry->isEnabled());
            if (entry->menu()) {
                // A submenu opens on Right over its entry.
                menu->setActiveAction(entry);
                QTest::keyClick(menu, Qt::Key_Right);
                menu = entry->menu();
                QTRY_VERIFY(menu->isVisible());
                continue;
            }
            // Triggers the entry. If it opens a modal dialog with exec(), this click returns only
            // after the dialog is closed, which is why answer() has to come before choose().
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(entry).center());
        }
    }

    void closeErrorBox()
    {
        // Needs at least one error box to exist, so the tests first wait for its text with
        // shownError.
        auto *box = window->findChildren<QMessageBox *>(QStringLiteral("errorBox")).last();
        QTRY_VERIFY(box->isVisible());
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        // Waits until the box is deleted and not just hidden, so that a later search cannot find
        // the old one.
        QTRY_VERIFY(window->findChildren<QMessageBox *>(QStringLiteral("errorBox")).isEmpty());
    }

    // Shortcuts go to the active window only.
    void undoByKey()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        variableTable(*window)->setFocus();
        QTest::keyClick(variableTable(*window), Qt::Key_Z, Qt::ControlModifier);
    }

private slots:
    // Points the standard paths at test locations before the first window opens, which keeps the
    // user's own settings out of the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() { openSampleWindow(window, dir); }

    void cleanup() { window.reset(); }

    void savedAppliedAndUndone()
    {
        const Project original = window->project();
        clickRow(QStringLiteral("TankLevel"));
        answer(QStringLiteral("Tank level"));
        choose({"&Variable", "&Save Alarm Profile..."});
        QTRY_COMPARE(window->project().profiles.size(), 1);
        const AlarmProfile saved = window->project().profiles.first();
        QCOMPARE(saved, profileOf(variableNamed(*window, "TankLevel"), "Tank level"));
        QVERIFY(window->isWindowModified());

        clickRow(QStringLiteral("PumpSpeed"));
        clickRow(QStringLiteral("PumpRunning"), Qt::ControlModifier);
        choose({"&Variable", "Apply Alarm Pro&file", "Tank level"});
        QTRY_COMPARE(shownError(*window),
                     QStringLiteral("The alarm profile Tank level was not applied to "
                                    "PumpRunning: their data types have another alarm table."));
        // The expected result comes from the core function, given the untouched project and the
        // row of PumpSpeed alone: the refused PumpRunning must not affect what PumpSpeed gets.
        const AlarmPaste expected =
            applyAlarmProfile(saved, original, {rowOf(*window, "PumpSpeed")});
        QVERIFY(variableNamed(*window, "PumpSpeed") == expected.changes.first().second);
        QVERIFY(variableNamed(*window, "PumpRunning") ==
                original.variables.at(rowOf(*window, "PumpRunning")));
        closeErrorBox();

        // The first undo takes back the paste and leaves the profile; the second takes back the
        // saving too, and the window counts as unmodified again.
        undoByKey();
        QVERIFY(window->project().variables == original.variables);
        QCOMPARE(window->project().profiles.size(), 1);
        undoByKey();
        QVERIFY(window->project() == original);
        QVERIFY(!window->isWindowModified());
    }

    // A name taken asks before its settings are replaced; No keeps them.
    void savingOverAProfileAsks_data()
    {
        QTest::addColumn<int>("reply");
        QTest::newRow("replace") << int(QMessageBox::Yes);
        QTest::newRow("keep") << int(QMessageBox::No);
    }

    void savingOverAProfileAsks()
    {
        QFETCH(int, reply);
        clickRow(QStringLiteral("TankLevel"));
        answer(QStringLiteral("Level"));
        choose({"&Variable", "&Save Alarm Profile..."});
        QTRY_COMPARE(window->project().profiles.size(), 1);
        const Project before = window->project();

        clickRow(QStringLiteral("PumpSpeed"));
        QString question;
        answer(QStringLiteral("Level"), [&question, reply] {
            // Set up while the input dialog is still the active modal widget; the cast to
            // QMessageBox fails until the question shows. question is captured by reference, which
            // holds because the test waits for it below before returning.
            whenModal<QMessageBox>([&question, reply](QMessageBox *box) {
                question = box->text();
                QTest::mouseClick(box->button(QMessageBox::StandardButton(reply)), Qt::LeftButton);
            });
        });
        choose({"&Variable", "&Save Alarm Profile..."});
        QTRY_VERIFY(!question.isEmpty());
        QCOMPARE(question, QStringLiteral("There is a profile Level already. Replace its "
                                          "settings with those of PumpSpeed?"));
        QCOMPARE(window->project().profiles.size(), 1);
        // Only Yes adds an undo step. After No, an undo would remove the first saving instead, so
        // the project is compared as it stands.
        if (reply == QMessageBox::Yes) {
            QCOMPARE(window->project().profiles.first(),
                     profileOf(variableNamed(*window, "PumpSpeed"), "Level"));
            undoByKey();
        }
        QVERIFY(window->project() == before);
    }

    void renamedAndDeletedInTheDialog()
    {
        // Reads the project afresh at each call, so that QTRY_COMPARE can poll it.
        const auto names = [this] {
            QStringList list;
            for (const AlarmProfile &profile : window->project().profiles)
                list << profile.name;
            return list;
        };
        for (const char *variable : {"TankLevel", "PumpSpeed"}) {
            clickRow(QString::fromLatin1(variable));
            // The profiles are named by first letter: T is saved first, then P, yet the list is
            // expected as P, T, in order of name.
            answer(QString::fromLatin1(variable).left(1));
            choose({"&Variable", "&Save Alarm Profile..."});
        }
        QTRY_COMPARE(names(), (QStringList{"P", "T"}));
        const Project saved = window->project();

        choose({"&Variable", "Alarm Profi&les..."});
        QDialog *dialog = nullptr;
        // The assignment sits inside the condition so that each retry looks for the dialog again.
        QTRY_VERIFY((dialog = window->findChild<QDialog *>("alarmProfilesDialog")) &&
                    dialog->isVisible());
        auto *list = namedChild<QListWidget>(dialog, "profileList");
        const auto clickItem = [list](const QString &name) {
            QListWidgetItem *item = list->findItems(name, Qt::MatchExactly).value(0);
            QVERIFY2(item, qPrintable(name));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(item).center());
        };
        auto *rename = namedChild<QPushButton>(dialog, "renameProfile");
        clickItem(QStringLiteral("T"));
        answer(QStringLiteral("Tank"));
        QTest::mouseClick(rename, Qt::LeftButton);
        QTRY_COMPARE(names(), (QStringList{"P", "Tank"}));
        // Kept by name, the settings with it.
        QVERIFY(window->project().profiles.at(1).settings == saved.profiles.at(1).settings);

        // Renaming P to the name just given to the other profile must be refused and leave both
        // names alone.
        clickItem(QStringLiteral("P"));
        answer(QStringLiteral("Tank"));
        QTest::mouseClick(rename, Qt::LeftButton);
        QTRY_COMPARE(shownError(*window),
                     QStringLiteral("There is a profile Tank already: choose another name."));
        closeErrorBox();
        QCOMPARE(names(), (QStringList{"P", "Tank"}));

        clickItem(QStringLiteral("P"));
        QTest::mouseClick(namedChild<QPushButton>(dialog, "deleteProfile"), Qt::LeftButton);
        // Compared without waiting: deleting asks no question and is done when the click returns.
        QCOMPARE(names(), QStringList{"Tank"});
        QCOMPARE(list->count(), 1);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!window->findChild<QDialog *>("alarmProfilesDialog"));

        // Two undos, for the deletion and the rename of T, lead back to the saved project, so the
        // refused rename must not have left a step of its own.
        undoByKey();
        QCOMPARE(names(), (QStringList{"P", "Tank"}));
        undoByKey();
        QVERIFY(window->project() == saved);
    }
};

// Supplies main() with a QApplication; the moc file is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(AlarmProfilesWindowTest)
#include "AlarmProfilesWindowTest.moc"
