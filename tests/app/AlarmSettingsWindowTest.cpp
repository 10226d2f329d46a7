// Copy and paste of alarm settings and the spreadsheet round trip as a user
// does them in the main window: each change one undo step, a faulty table
// shown with its faults and nothing applied.

#include "MainWindowParts.h"
#include "host/app/core/alarmcsv/AlarmCsv.h"
#include "host/app/gui/ImportDialog.h"
#include "host/app/gui/ProjectCommands.h"
#include "host/app/gui/VariableActions.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStringListModel>
#include <QUndoStack>

#include <sys/stat.h>

using namespace apptest;

// Drives a real MainWindow through its actions, key strokes and dialogs and compares the project
// it holds before and after. Each slot gets a fresh window on the sample project from init(),
// while the temporary folder and the files in it are shared by the whole run. Slots that change
// something keep a copy of the project and use the undo stack to show that the copy comes back.
// Import slots write a table file, open it with importFrom() and read the returned dialog, because
// the project changes when its accepting button is clicked and not before.
class AlarmSettingsWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    // Declared after dir, so it is destroyed first: the folder still exists while a remaining
    // window closes.
    std::unique_ptr<MainWindow> window;

    // The text must match exactly, with the ampersand that marks the mnemonic: "&Copy Alarm
    // Settings" is found, "Copy Alarm Settings" is not. A renamed menu entry has to be renamed
    // here too, as a text without a match gives null.
    QAction *action(const QString &text) const
    {
        for (QAction *candidate : window->findChildren<QAction *>())
            if (candidate->text() == text)
                return candidate;
        return nullptr;
    }

    // Looks the button up by its role, so the tests do not depend on its label. Null means that
    // the box has no button of that role, which faultyTableShowsItsFaults() uses to show that a
    // faulty table cannot be accepted.
    QPushButton *button(ImportDialog *dialog, QDialogButtonBox::ButtonRole role) const
    {
        const auto *buttons = namedChild<QDialogButtonBox>(dialog, "importButtons");
        for (QAbstractButton *candidate : buttons->buttons())
            if (buttons->buttonRole(candidate) == role)
                return qobject_cast<QPushButton *>(candidate);
        return nullptr;
    }

private slots:
    // Runs once before the first test and moves the standard locations to test folders, so that no
    // run reads or writes the settings of the user who starts it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Qt Test calls this before each slot, so undo counts start at zero and no slot sees the edits
    // of another.
    void init() { openSampleWindow(window, dir); }

    // Also called after a slot that failed, where the failing check returned early and left the
    // window and its dialogs open.
    void cleanup() { window.reset(); }

    void pasteOntoTheSelectionIsOneStep()
    {
        const Project original = window->project();
        QAction *paste = action(QStringLiteral("&Paste Alarm Settings"));
        // Before the first copy there is nothing to paste, so the action has to start out
        // disabled.
        QVERIFY(!paste->isEnabled());
        variableActions(*window)->selectRows({0});
        action(QStringLiteral("&Copy Alarm Settings"))->trigger();
        QVERIFY(paste->isEnabled());
        // One row that can take the settings, PumpSpeed, and two that cannot, PumpRunning and
        // BatchName: the paste must do its part and report the rest.
        variableActions(*window)->selectRows({1, 2, 4});
        paste->trigger();

        // Taken from the copy made at the start, so the comparison would also notice a paste that
        // altered the source row in the window.
        const RefPropertySet &source = original.variables.at(0).properties;
        const RefPropertySet &speed = variableNamed(*window, "PumpSpeed").properties;
        QCOMPARE(speed.keys(), source.keys());
        QCOMPARE(speed.value("Alarming:HiHi:Limit"), source.value("Alarming:HiHi:Limit"));
        QCOMPARE(shownError(*window),
                 QStringLiteral("The alarm settings of TankLevel were not pasted onto "
                                "PumpRunning, BatchName: their data types have another alarm "
                                "table."));
        QVERIFY(variableNamed(*window, "PumpRunning") == original.variables.at(2));
        // Two of the three rows were skipped, yet the paste is a single step, and one undo is
        // enough to reach the original.
        QCOMPARE(undoStack(*window)->count(), 1);
        undoStack(*window)->undo();
        QVERIFY(window->project() == original);
    }

    // Thousands of variables of another table: the box names the count and
    // the first few, the details every one, and it fits the screen.
    void manySkippedFitTheBox()
    {
        Project project = window->project();
        const Variable boolean = variableNamed(*window, "PumpRunning");
        for (int i = 0; i < 2000; ++i) {
            Variable variable = boolean;
            variable.name = QStringLiteral("Valve%1Open").arg(i);
            project.variables.append(variable);
        }
        // With the five variables of the sample the project now has 2005 rows.
        projectDocument(*window)->setProject(project);
        // All but the two numbers of the sample, TankLevel and PumpSpeed.
        QStringList skipped;
        for (const Variable &variable : project.variables)
            if (variable.name != QLatin1String("TankLevel") &&
                variable.name != QLatin1String("PumpSpeed"))
                skipped.append(variable.name);
        variableActions(*window)->selectRows({0});
        action(QStringLiteral("&Copy Alarm Settings"))->trigger();
        QList<int> all;
        // Starts at 1 to leave out the source row. Of the 2004 targets PumpSpeed takes the
        // settings, so 2003 names remain for the message.
        for (int row = 1; row < project.variables.size(); ++row)
            all.append(row);
        variableActions(*window)->selectRows(all);
        action(QStringLiteral("&Paste Alarm Settings"))->trigger();

        QCOMPARE(shownError(*window),
                 QStringLiteral("The alarm settings of TankLevel were not pasted onto 2003 "
                                "variable(s): their data types have another alarm table. The "
                                "first are %1; the list names them all.")
                     .arg(skipped.mid(0, 10).join(QStringLiteral(", "))));
        auto *box = window->findChild<QMessageBox *>(QStringLiteral("errorBox"));
        auto *list = box->findChild<QListView *>(QStringLiteral("nameList"));
        QVERIFY(list);
        // Compares the whole list and its order, so the names must appear in the order of the
        // project's rows and without a gap.
        QCOMPARE(qobject_cast<QStringListModel *>(list->model())->stringList(), skipped);
        // Polls until the box is shown, since its size and position mean little before that. The
        // check after it uses the frame with its title bar against the screen area left free by
        // panels.
        QTRY_VERIFY(box->isVisible());
        QVERIFY2(box->screen()->availableGeometry().contains(box->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(box->width()).arg(box->height())));
    }

    // A paste onto many variables, its undo and its redo each tell the list
    // of one change over the rows' span, not one per row (which the sorted,
    // filtered views beside it took seconds to follow), and each step gives
    // back exactly what the one before had.
    void pasteOntoManyIsOneChange()
    {
        Project project = window->project();
        const Variable source = project.variables.first();
        Variable target = project.variables.at(1);
        for (int i = 0; i < 300; ++i) {
            target.name = QStringLiteral("Speed%1").arg(i);
            project.variables.append(target);
        }
        projectDocument(*window)->setProject(project);
        QTableView *table = variableTable(*window);
        table->setFocus();
        // The click makes row 0 the current one, so the copy shortcut that follows takes TankLevel
        // as its source.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(table->model()->index(0, 0)).center());
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
        // Created after setProject() and the selection, so that the signals of those steps are not
        // counted.
        QSignalSpy changed(variableModel(*window), &QAbstractItemModel::dataChanged);
        QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(changed.count(), 1);
        const Project pasted = window->project();
        // Rows 0 to 4 are the sample's own and some of them cannot take the settings; row 5 is the
        // first of the 300 added copies of PumpSpeed.
        for (int row = 5; row < pasted.variables.size(); ++row)
            QCOMPARE(pasted.variables.at(row).properties, source.properties);
        undoStack(*window)->undo();
        QVERIFY(window->project() == project);
        undoStack(*window)->redo();
        QVERIFY(window->project() == pasted);
        // The spy keeps counting: one signal for the paste, one for the undo and one for the redo.
        QCOMPARE(changed.count(), 3);
    }

    // The same row given twice in one change: undo gives back what it held.
    void changeOfOneRowTwiceUndoes()
    {
        const Project original = window->project();
        Variable first = original.variables.first();
        first.name = QStringLiteral("First");
        Variable second = first;
        second.name = QStringLiteral("Second");
        // The second entry replaces what the first one wrote. If an undo recorded the old value of
        // each entry and put them back in list order, the row would end as "First" and not as
        // TankLevel.
        undoStack(*window)->push(new ChangeVariablesCommand(
            projectDocument(*window), QStringLiteral("Twice"), {{0, first}, {0, second}}));
        QCOMPARE(window->project().variables.first().name, QStringLiteral("Second"));
        undoStack(*window)->undo();
        QVERIFY(window->project() == original);
        undoStack(*window)->redo();
        QCOMPARE(window->project().variables.first().name, QStringLiteral("Second"));
    }

    // The whole round trip: export, an edit as a spreadsheet would save it, the summary, the
    // import and its undo.
    void exportEditImportUndo()
    {
        const QString path = dir.filePath(QStringLiteral("alarms.csv"));
        QFile::remove(path);
        // With false the whole project is written, with true the selected rows, as
        // exportOfTheSelection() shows.
        QVERIFY(variableActions(*window)->exportTo(path, false));
        const Project original = window->project();
        QCOMPARE(readAll(path), AlarmCsv::exportAlarms(original));

        // The old content is read completely before writeAll() opens the same file, because
        // arguments are evaluated before the call. The commas around 85 keep the replacement to
        // the limit field of this one alarm.
        writeAll(path, readAll(path).replace(",Tank high,85,", ",Tank high,80,"));
        ImportDialog *dialog = variableActions(*window)->importFrom(path);
        QVERIFY(dialog);
        QCOMPARE(namedChild<QLabel>(dialog, "importHeadline")->text(),
                 QStringLiteral("1 setting(s) change in 1 variable(s)."));
        QCOMPARE(namedChild<QPlainTextEdit>(dialog, "importDetails")->toPlainText(),
                 QStringLiteral("TankLevel\n  HI: limit 85 -> 80"));
        // Enter presses the default button, so a hasty key stroke in the summary leaves the
        // project alone.
        QVERIFY(button(dialog, QDialogButtonBox::RejectRole)->isDefault());
        // Showing the summary must not have applied anything yet.
        QVERIFY(window->project() == original);
        QTest::mouseClick(button(dialog, QDialogButtonBox::AcceptRole), Qt::LeftButton);
        QCOMPARE(variableNamed(*window, "TankLevel").properties.doubleValue("Alarming:Hi:Limit"),
                 std::optional<double>(80.0));
        QVERIFY(window->isWindowModified());
        undoStack(*window)->undo();
        QVERIFY(window->project() == original);
    }

    // A change made while the summary is shown is not undone by applying it.
    void importOverAChangedProjectIsRefused()
    {
        const QString path = dir.filePath(QStringLiteral("edited.csv"));
        writeAll(
            path,
            AlarmCsv::exportAlarms(window->project()).replace(",Tank high,85,", ",Tank high,80,"));
        ImportDialog *dialog = variableActions(*window)->importFrom(path);
        Variable edited = window->project().variables.at(0);
        // Touches the Lo alarm while the table changes the Hi alarm: the import is refused
        // although the two edits do not overlap.
        edited.properties.putString("Alarming:Lo:Name", "edited meanwhile");
        projectDocument(*window)->setVariable(0, edited);
        const Project meanwhile = window->project();
        QTest::mouseClick(button(dialog, QDialogButtonBox::AcceptRole), Qt::LeftButton);
        // Equal to the state after the edit, so neither the table's limit was written nor the edit
        // lost.
        QVERIFY(window->project() == meanwhile);
        QVERIFY(shownError(*window).startsWith(QStringLiteral("Nothing imported")));
    }

    // The export dialog's choice of a table for a spreadsheet in German.
    void germanExportImportsBack()
    {
        const QString path = dir.filePath(QStringLiteral("german.csv"));
        QVERIFY(variableActions(*window)->exportTo(path, false, CsvDialect::german()));
        QCOMPARE(readAll(path),
                 AlarmCsv::exportAlarms(window->project(), {}, nullptr, CsvDialect::german()));
        writeAll(path, readAll(path).replace(";Tank high;85;", ";Tank high;80,5;"));
        // Nothing tells importFrom() about the dialect; it has to find semicolons and decimal
        // commas in the file itself. The field 80,5 then appears in the details as 80.5.
        ImportDialog *dialog = variableActions(*window)->importFrom(path);
        QVERIFY(dialog);
        QCOMPARE(namedChild<QPlainTextEdit>(dialog, "importDetails")->toPlainText(),
                 QStringLiteral("TankLevel\n  HI: limit 85 -> 80.5"));
        dialog->reject();
    }

    // The same exportTo() call writes a workbook here and a text table elsewhere, so the file
    // name's suffix decides the format.
    void workbookExportImportsBack()
    {
        const QString path = dir.filePath(QStringLiteral("alarms.xlsx"));
        variableActions(*window)->selectRows({0});
        QVERIFY(variableActions(*window)->exportTo(path, true));
        // A workbook is a ZIP archive, and these four bytes start its first entry.
        QVERIFY(readAll(path).startsWith("PK\x03\x04"));
        ImportDialog *dialog = variableActions(*window)->importFrom(path);
        QVERIFY(dialog);
        // The table holds TankLevel alone, so this also shows that variables absent from a table
        // count as unchanged.
        QCOMPARE(namedChild<QLabel>(dialog, "importHeadline")->text(),
                 QStringLiteral("The table changes nothing."));
        dialog->reject();
    }

    void exportOfTheSelection()
    {
        const QString path = dir.filePath(QStringLiteral("some.csv"));
        variableActions(*window)->selectRows({2, 3});
        QVERIFY(variableActions(*window)->exportTo(path, true));
        QCOMPARE(readAll(path), AlarmCsv::exportAlarms(window->project(), {2, 3}));
        // Five line ends: the header row and four alarm rows for PumpRunning and DriveStatus
        // together.
        QCOMPARE(readAll(path).count('\n'), 1 + 2 + 2);
    }

    void faultyTableShowsItsFaults()
    {
        const QString path = dir.filePath(QStringLiteral("bad.csv"));
        writeAll(path, AlarmCsv::exportAlarms(window->project())
                           .replace(",Tank high,85,", ",Tank high,high,"));
        const Project original = window->project();
        ImportDialog *dialog = variableActions(*window)->importFrom(path);
        QCOMPARE(namedChild<QLabel>(dialog, "importHeadline")->text(),
                 QStringLiteral("Nothing imported: the table has 1 fault(s)."));
        QVERIFY(namedChild<QPlainTextEdit>(dialog, "importDetails")
                    ->toPlainText()
                    .startsWith(QDir::toNativeSeparators(path) + QStringLiteral(":3:")));
        QVERIFY(!button(dialog, QDialogButtonBox::AcceptRole));
        dialog->reject();
        QVERIFY(window->project() == original);
        QCOMPARE(undoStack(*window)->count(), 0);
    }

    // A pipe's open would wait for a writer, with the window frozen.
    void importFromAPipeIsRefused()
    {
        const QString pipe = dir.filePath(QStringLiteral("table.pipe"));
        // Mode 0600 lets the test's user read the pipe, so the refusal comes from the kind of file
        // and not from a missing permission.
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        QVERIFY(!variableActions(*window)->importFrom(pipe));
        QVERIFY2(shownError(*window).contains(QStringLiteral("it is not a regular file")),
                 qPrintable(shownError(*window)));
    }

    void unwritableExportIsReported()
    {
        // A folder stands in the place of the target file, which cannot be written whoever runs
        // the test.
        QVERIFY(!variableActions(*window)->exportTo(dir.path(), false));
        QVERIFY(shownError(*window).startsWith(QDir::toNativeSeparators(dir.path())));
        QVERIFY2(shownError(*window).contains(QStringLiteral("not saved: it is a folder")),
                 qPrintable(shownError(*window)));
    }
};

// Creates a QApplication, which widgets need. The class with Q_OBJECT stands in a source file, so
// its moc output has to be included below it.
QTEST_MAIN(AlarmSettingsWindowTest)
#include "AlarmSettingsWindowTest.moc"
