// The main window's list as a user works it: filter as you type, sort by a
// column, select many, delete them, and undo and redo every change.

#include "MainWindowParts.h"
#include "host/app/core/models/VariableFilterModel.h"
#include "host/app/gui/GeneralPage.h"
#include "host/app/gui/ProjectCommands.h"
#include "host/app/gui/VariableActions.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUndoStack>

using namespace apptest;

// Drives a real main window through synthetic clicks and keys and compares what the table shows
// with what the project holds. Each test starts from a freshly opened sample of five variables,
// which init builds and cleanup destroys, so tests share no window state. shownNames reads the
// table's model, after filter and sort, while projectNames reads the stored order; most checks
// play one against the other. selectShown and press stand in for mouse and keyboard. Row numbers
// given to commands and actions are project rows, not shown rows.
class VariableListTest : public QObject {
    Q_OBJECT

private:
    // Declared before window, so it is destroyed after it: members go in reverse order, and the
    // directory must outlive the window that was opened with it.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    QStringList shownNames() const
    {
        QStringList names;
        // Going through the view's own model makes the result follow the current filter and sort
        // order; the project itself would give the stored order instead.
        const QAbstractItemModel *shown = variableTable(*window)->model();
        for (int row = 0; row < shown->rowCount(); ++row)
            names.append(shown->index(row, VariableTableModel::NameColumn).data().toString());
        return names;
    }

    QStringList projectNames() const
    {
        QStringList names;
        for (const Variable &variable : window->project().variables)
            names.append(variable.name);
        return names;
    }

    // Clicks the first shown row of these names, Ctrl-clicks the others.
    void selectShown(const QStringList &names)
    {
        // Names must be distinct. The modifier is chosen by comparing with the first name, so a
        // repeat of that name would be clicked without Ctrl and drop the rows selected so far.
        QTableView *table = variableTable(*window);
        const QStringList shown = shownNames();
        for (const QString &name : names) {
            // Stops here on a name that is not shown, before indexOf could return -1 and give an
            // invalid index.
            QVERIFY2(shown.contains(name), qPrintable(name));
            const QModelIndex cell = table->model()->index(shown.indexOf(name), 0);
            // visualRect is in viewport coordinates, so the click has to go to the viewport rather
            // than to the table around it. The plain first click also clears whatever was selected
            // before.
            QTest::mouseClick(table->viewport(), Qt::LeftButton,
                              name == names.first() ? Qt::NoModifier : Qt::ControlModifier,
                              table->visualRect(cell).center());
        }
    }

    void press(const QKeySequence &keys)
    {
        // Qt matches shortcuts against the focus widget and the active window, and a test may have
        // left the focus in the filter box.
        variableTable(*window)->setFocus();
        // A standard key such as QKeySequence::Delete converts to the platform's first binding for
        // it, so a second binding has to be spelled out, as redoKeys does.
        QTest::keySequence(variableTable(*window), keys);
    }

private slots:
    // Runs once, before the first init, so that the writable QStandardPaths locations already
    // point to test directories when a window is created.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Qt Test calls this before every test function and again for each data row, so each row of a
    // table-driven test gets its own window.
    void init()
    {
        openSampleWindow(window, dir);
        // Shortcuts go to the active window only.
        QApplication::setActiveWindow(window.get());
        // Activation is granted by the window system some time after the request; without the
        // wait, the first shortcut could arrive too early.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Runs after a failed test too, so a broken window does not live on into the next one.
    void cleanup() { window.reset(); }

    void filterAsYouType_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        // An empty string sends no key at all, so this row checks the untouched list: five names
        // in project order.
        QTest::newRow("nothing") << QString()
                                 << QStringList{"TankLevel", "PumpSpeed", "PumpRunning",
                                                "DriveStatus", "BatchName"};
        QTest::newRow("name, other case") << "pUMP" << QStringList{"PumpSpeed", "PumpRunning"};
        // No sample name contains int16 or bool, so this row and the next can match only through
        // something other than the name.
        QTest::newRow("data type") << "int16" << QStringList{"PumpSpeed"};
        QTest::newRow("part of a type") << "bool" << QStringList{"PumpRunning"};
        QTest::newRow("no match") << "Valve" << QStringList();
    }

    void filterAsYouType()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        filterBox(*window)->setFocus();
        QTest::keyClicks(filterBox(*window), typed);
        // Compared right after the last key, with no wait: the filter has to act at once, not from
        // a timer.
        QCOMPARE(shownNames(), shown);
    }

    void sortByClickingTheHeader()
    {
        QHeaderView *header = variableTable(*window)->horizontalHeader();
        // The section's position is its left edge; ten pixels further in, the click sorts instead
        // of catching the resize handle between two sections.
        const QPoint at(header->sectionViewportPosition(VariableTableModel::NameColumn) + 10,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QStringList sorted = projectNames();
        std::sort(sorted.begin(), sorted.end());
        // Kept in a variable because the second click replaces the order. The expected ascending
        // order is BatchName, DriveStatus, PumpRunning, PumpSpeed, TankLevel.
        const bool ascending = shownNames() == sorted;
        // A second click on the same section turns the order round.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        std::reverse(sorted.begin(), sorted.end());
        QCOMPARE(shownNames(), sorted);
        QVERIFY(ascending);
        // Sorting shows the project in another order; it changes nothing.
        QVERIFY(!window->isWindowModified());
    }

    // A change of the filter hides and shows rows all over the list in one
    // relayout, not one announcement per run of rows (each of which walks every
    // persistent index: seconds in a long list); the selection stays on the
    // rows still shown.
    void filterChangeIsOneRelayout()
    {
        QAbstractItemModel *shown = variableTable(*window)->model();
        selectShown({QStringLiteral("PumpSpeed"), QStringLiteral("TankLevel")});
        // The spies start after the selection is made and count through both the narrowing and the
        // clearing of the filter.
        QSignalSpy removed(shown, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(shown, &QAbstractItemModel::rowsInserted);
        QSignalSpy relaid(shown, &QAbstractItemModel::layoutChanged);
        filterBox(*window)->setFocus();
        QTest::keyClicks(filterBox(*window), QStringLiteral("pump"));
        QCOMPARE(shownNames(), (QStringList{"PumpSpeed", "PumpRunning"}));
        // selectedRows answers in project rows: PumpSpeed is now shown in row 0 but is row 1 of
        // the project. TankLevel was selected too and dropped out when the filter hid it.
        QCOMPARE(variableActions(*window)->selectedRows(), QList<int>{1});
        // Select all and one Backspace empty the box in a single edit, so the three hidden rows
        // come back together.
        QTest::keyClick(filterBox(*window), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(filterBox(*window), Qt::Key_Backspace);
        QCOMPARE(shownNames().size(), 5);
        // Counts cannot be negative, so a sum of 0 means that neither signal was sent.
        QCOMPARE(removed.count() + inserted.count(), 0);
        // The exact number is left open, since each typed key may cause a relayout of its own.
        QVERIFY(relaid.count() > 0);
    }

    // Sorted by a column, the list keeps that order through changes of the
    // sorted values, their undo and their redo.
    void sortedListFollowsChanges_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("name") << int(VariableTableModel::NameColumn);
        QTest::newRow("data type") << int(VariableTableModel::DataTypeColumn);
        QTest::newRow("enabled alarms") << int(VariableTableModel::AlarmsColumn);
    }

    void sortedListFollowsChanges()
    {
        QFETCH(int, column);
        // Compares neighbouring rows by their displayed text, ignoring case. Equal neighbours
        // pass, so ties may stand in either order; a descending list with differing values fails.
        const auto inOrder = [&] {
            const QAbstractItemModel *shown = variableTable(*window)->model();
            for (int row = 1; row < shown->rowCount(); ++row) {
                const QString before = shown->index(row - 1, column).data().toString();
                const QString after = shown->index(row, column).data().toString();
                if (QString::compare(before, after, Qt::CaseInsensitive) > 0)
                    return false;
            }
            return true;
        };
        QHeaderView *header = variableTable(*window)->horizontalHeader();
        // The first click on a column sorts it ascending, which is the direction inOrder tests
        // for.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, Qt::NoModifier,
            QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
        QVERIFY(inOrder());
        // The first variable takes a name, type and alarms that sort it elsewhere.
        Variable changed = window->project().variables.first();
        changed.name = QStringLiteral("zz last");
        // The type comes from BatchName (row 4) and the alarms from PumpRunning (row 2), so each
        // of the three tested columns gets a new value in row 0.
        changed.dataType = window->project().variables.at(4).dataType;
        changed.properties = window->project().variables.at(2).properties;
        // push runs the command's redo at once and hands the command to the stack. The one step
        // changes two rows: row 0 takes the new values and row 3, DriveStatus, becomes a copy of
        // PumpSpeed, which also puts equal values into the sorted column.
        undoStack(*window)->push(
            new ChangeVariablesCommand(projectDocument(*window), QStringLiteral("Change"),
                                       {{0, changed}, {3, window->project().variables.at(1)}}));
        QVERIFY(inOrder());
        undoStack(*window)->undo();
        QVERIFY(inOrder());
        undoStack(*window)->redo();
        QVERIFY(inOrder());
        press(QKeySequence::Delete);
        QVERIFY(inOrder());
        undoStack(*window)->undo();
        QVERIFY(inOrder());
    }

    // Filtered and sorted, the selection still names the right variables.
    void deleteSelectionUndoRedo()
    {
        const Project original = window->project();
        // Descending puts TankLevel above DriveStatus, so shown rows 0 and 1 stand for project
        // rows 0 and 3.
        variableTable(*window)->sortByColumn(VariableTableModel::NameColumn, Qt::DescendingOrder);
        // "ta" is in TankLevel's name and in DriveStatus's type, BitArray.
        QTest::keyClicks(filterBox(*window), QStringLiteral("ta"));
        QCOMPARE(shownNames(), (QStringList{"TankLevel", "DriveStatus"}));
        selectShown({QStringLiteral("DriveStatus"), QStringLiteral("TankLevel")});
        press(QKeySequence::Delete);
        // Had the shown rows 0 and 1 been used as project rows, TankLevel and PumpSpeed would be
        // gone and DriveStatus still there.
        QCOMPARE(projectNames(), (QStringList{"PumpSpeed", "PumpRunning", "BatchName"}));
        QVERIFY(window->isWindowModified());

        press(QKeySequence::Undo);
        // One Undo restores both variables at their old places, so the deletion of a selection is
        // a single step.
        QVERIFY(window->project() == original);
        QVERIFY(!window->isWindowModified());
        press(QKeySequence::Redo);
        QCOMPARE(projectNames(), (QStringList{"PumpSpeed", "PumpRunning", "BatchName"}));
    }

    // Many rows go and come back at once; the order is kept both ways.
    void deleteManyUndoRedo_data()
    {
        QTest::addColumn<int>("step");
        // Rows 1, 18, 35 up to 188 go: 12 of 200. With step 3 it is 1, 4, 7 up to 199: 67 rows. In
        // both cases no two deleted rows are neighbours, so every one is a run of its own.
        QTest::newRow("a few, row by row") << 17;
        QTest::newRow("many, as one reset") << 3;
    }

    void deleteManyUndoRedo()
    {
        QFETCH(int, step);
        Project project = window->project();
        const Variable first = project.variables.first();
        project.variables.clear();
        for (int i = 0; i < 200; ++i) {
            // Copies that differ only in name, V0 to V199, so the name alone tells where a row
            // ended up.
            Variable variable = first;
            variable.name = QStringLiteral("V%1").arg(i);
            project.variables.append(variable);
        }
        projectDocument(*window)->setProject(project);
        QList<int> rows;
        QStringList kept;
        for (int i = 0; i < 200; ++i) {
            if (i % step == 1)
                rows.append(i);
            else
                kept.append(QStringLiteral("V%1").arg(i));
        }
        variableActions(*window)->selectRows(rows);
        press(QKeySequence::Delete);
        QCOMPARE(projectNames(), kept);
        undoStack(*window)->undo();
        // Whole projects are compared, so each deleted row must return to its exact index with its
        // content intact.
        QVERIFY(window->project() == project);
        undoStack(*window)->redo();
        QCOMPARE(projectNames(), kept);
    }

    void addAndApplyAreUndoSteps()
    {
        const Project original = window->project();
        variableTable(*window)->setCurrentIndex(variableFilter(*window)->index(1, 0));
        VariableDialog *dialog = window->openProperties(1);
        nameEdit(dialog)->setText(QStringLiteral("FeedPumpSpeed"));
        // apply makes the change and its undo step; reject then just closes the dialog, and the
        // undo text checked below shows that the step survives it.
        QVERIFY(dialog->apply());
        dialog->reject();
        QCOMPARE(undoStack(*window)->undoText(),
                 QStringLiteral("Rename PumpSpeed to FeedPumpSpeed"));

        // The action is found by its text, mnemonic included, so renaming the menu entry breaks
        // this test.
        for (QAction *action : window->findChildren<QAction *>())
            if (action->text() == QLatin1String("&Add"))
                action->trigger();
        // Closing the dialog that Add opened does not take the new variable back: it stays last in
        // the project, as Variable6 after the sample's five.
        window->findChild<VariableDialog *>()->reject();
        QCOMPARE(projectNames().last(), QStringLiteral("Variable6"));
        QCOMPARE(projectNames().at(1), QStringLiteral("FeedPumpSpeed"));

        // Two steps, undone in reverse: first the added variable, then the rename.
        undoStack(*window)->undo();
        undoStack(*window)->undo();
        QVERIFY(window->project() == original);
        undoStack(*window)->redo();
        QCOMPARE(projectNames().at(1), QStringLiteral("FeedPumpSpeed"));
        // A single redo brings back the rename but not the added variable, hence 5 and not 6.
        QCOMPARE(projectNames().size(), 5);
    }

    // Redo answers the keys the README names on every platform.
    void redoKeys_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        // Both combinations are written out because QKeySequence::Redo would give just the
        // platform's first one.
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
    }

    void redoKeys()
    {
        QFETCH(QKeySequence, keys);
        variableActions(*window)->selectRows({0});
        press(QKeySequence::Delete);
        press(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // Proves that the undo took effect; otherwise the 4 below could be left over from the
        // deletion.
        QCOMPARE(variableModel(*window)->rowCount(), 5);
        press(keys);
        QCOMPARE(variableModel(*window)->rowCount(), 4);
    }

    // The Edit menu names the step it undoes or redoes.
    void editMenuNamesTheStep()
    {
        // Found by position: the menu must stay second in the menu bar, with undo and redo as its
        // first two entries.
        QMenu *edit = window->menuBar()->actions().at(1)->menu();
        QAction *undo = edit->actions().at(0);
        QAction *redo = edit->actions().at(1);
        QCOMPARE(undo->text(), QStringLiteral("&Undo"));
        QVERIFY(!undo->isEnabled());

        VariableActions *actions = variableActions(*window);
        actions->selectRows({0});
        actions->copyAlarmSettings();
        actions->selectRows({1});
        actions->pasteAlarmSettings();
        QCOMPARE(undo->text(),
                 QStringLiteral("&Undo Paste alarm settings of TankLevel onto 1 variable(s)"));
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(redo->text(),
                 QStringLiteral("&Redo Paste alarm settings of TankLevel onto 1 variable(s)"));
        // Back to the bare text after one undo, so copying the settings made no step of its own.
        QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    }

    // Saving marks the clean state: undoing past it is a change again.
    void saveMarksTheCleanState()
    {
        variableActions(*window)->selectRows({0});
        press(QKeySequence::Delete);
        QCOMPARE(variableModel(*window)->rowCount(), 4);
        // Saves to the window's own path, after the deletion, so the state with four variables
        // becomes the clean one.
        QVERIFY(window->saveFile(window->windowFilePath()));
        QVERIFY(!window->isWindowModified());
        undoStack(*window)->undo();
        // The project again has its content from before the deletion, yet it counts as modified
        // because the file now holds four variables.
        QVERIFY(window->isWindowModified());
        undoStack(*window)->redo();
        QVERIFY(!window->isWindowModified());
    }
};

// Supplies a main that creates the QApplication and runs the private slots. The moc include after
// it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(VariableListTest)
#include "VariableListTest.moc"
