// What a user does to many variables at once, in the real main window with
// 100 000 variables that all differ: the longest pause of the event loop
// (longest_pause_ms) while each action runs and the window catches up.

#include "EventLoopPause.h"
#include "RatioReporter.h"
#include "VariedProject.h"

#include "host/app/core/alarms/AlarmProfiles.h"
#include "host/app/core/alarms/AlarmTable.h"
#include "host/app/core/document/ProjectDocument.h"
#include "host/app/core/models/AlarmOverviewFilter.h"
#include "host/app/core/models/AlarmOverviewModel.h"
#include "host/app/core/models/VariableTableModel.h"
#include "host/app/core/runtime/AppPaths.h"
#include "host/app/core/runtime/PluginLibraries.h"
#include "host/app/gui/AlarmOverviewWindow.h"
#include "host/app/gui/AlarmTextReplaceDialog.h"
#include "host/app/gui/DialogSetup.h"
#include "host/app/gui/MainWindow.h"
#include "host/app/gui/VariableActions.h"
#include "host/app/gui/VariableDialog.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

using namespace orv::host::app;

constexpr int variables = 100000;

QTemporaryDir &folder()
{
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bulk-XXXXXX"));
    return dir;
}

std::unique_ptr<MainWindow> shown;

// One window for every case, with the project open; each case leaves it as
// it found it. It goes before the application does.
MainWindow &window()
{
    static const PluginLibraries plugins(AppPaths::buildTree().pluginFolder);
    if (!shown) {
        qAddPostRoutine([] { shown.reset(); });
        DialogSetup setup;
        setup.plugins = &plugins;
        shown = std::make_unique<MainWindow>(setup);
        shown->resize(1000, 700);
        shown->show();
        if (!shown->openFile(bench::variedProjectFile(folder().path(), variables)))
            std::abort();
        QCoreApplication::processEvents();
    }
    return *shown;
}

QTableView *table()
{
    return window().findChild<QTableView *>(QStringLiteral("variableTable"));
}
QUndoStack *undoStack()
{
    return window().findChild<QUndoStack *>(QStringLiteral("undoStack"));
}
VariableActions *actions()
{
    return window().findChild<VariableActions *>(QStringLiteral("variableActions"));
}

void closeBoxes()
{
    for (QMessageBox *box : window().findChildren<QMessageBox *>())
        box->close();
    QCoreApplication::processEvents();
}

void report(benchmark::State &state, double longest)
{
    state.counters["longest_pause_ms"] = longest;
}

// Ctrl+A, then Paste Alarm Settings of the first variable, with the message
// that names the variables of other alarm tables (arg 0); the paste onto the
// variables of its own alarm table (arg 1), its undo (2) and redo (3), each
// measured alone.
void paste(benchmark::State &state)
{
    window();
    const int step = int(state.range(0));
    table()->setCurrentIndex(table()->model()->index(0, 0));
    actions()->copyAlarmSettings();
    QList<int> sameTable;
    const Project &project = window().project();
    for (int row = 0; row < project.variables.size(); ++row)
        if (alarmTableOf(project.variables.at(row).dataType) ==
            alarmTableOf(project.variables.first().dataType))
            sameTable.append(row);
    for (auto _ : state) {
        const auto run = [] { actions()->pasteAlarmSettings(); };
        if (step == 0)
            table()->selectAll();
        else
            actions()->selectRows(sameTable);
        if (step <= 1) {
            report(state, bench::longestPause(run));
        } else {
            run();
            if (step == 3)
                undoStack()->undo();
            report(state, bench::longestPause(
                              [step] { step == 2 ? undoStack()->undo() : undoStack()->redo(); }));
        }
        closeBoxes();
        undoStack()->setIndex(0);
    }
    undoStack()->clear();
    table()->clearSelection();
}

// Apply Alarm Profile of a profile saved from the first variable to the
// variables of its alarm table (arg 0), and its undo (1), each measured alone.
void applyProfile(benchmark::State &state)
{
    window();
    const bool undo = state.range(0) == 1;
    auto *model = window().findChild<VariableTableModel *>();
    const Project &project = window().project();
    const QString name = QStringLiteral("Bench profile");
    QList<AlarmProfile> profiles{profileOf(project.variables.first(), name)};
    model->document()->swapProfiles(profiles);
    QList<int> sameTable;
    for (int row = 0; row < project.variables.size(); ++row)
        if (alarmTableOf(project.variables.at(row).dataType) ==
            alarmTableOf(project.variables.first().dataType))
            sameTable.append(row);
    for (auto _ : state) {
        actions()->selectRows(sameTable);
        const auto run = [name] { actions()->applyAlarmProfile(name); };
        if (!undo) {
            report(state, bench::longestPause(run));
        } else {
            run();
            report(state, bench::longestPause([] { undoStack()->undo(); }));
        }
        closeBoxes();
        undoStack()->setIndex(0);
    }
    undoStack()->clear();
    table()->clearSelection();
    model->document()->swapProfiles(profiles);
}

// One character typed into the empty filter, or the clear of a filter that
// shows some rows (arg 0: type, 1: clear).
void filter(benchmark::State &state)
{
    window();
    auto *edit = window().findChild<QLineEdit *>(QStringLiteral("variableFilter"));
    for (auto _ : state) {
        if (state.range(0) == 0) {
            report(state, bench::longestPause([edit] { QTest::keyClick(edit, Qt::Key_7); }));
        } else {
            QTest::keyClick(edit, Qt::Key_7);
            report(state, bench::longestPause([edit] { edit->clear(); }));
        }
        edit->clear();
    }
}

// A click on a column's header sorts by it.
void sortBy(benchmark::State &state)
{
    window();
    const int column = int(state.range(0));
    for (auto _ : state) {
        report(state, bench::longestPause(
                          [column] { table()->sortByColumn(column, Qt::AscendingOrder); }));
        table()->sortByColumn(-1, Qt::AscendingOrder);
    }
}

// Another project opened over the one shown (the same file again).
void openAnother(benchmark::State &state)
{
    window();
    const QString path = bench::variedProjectFile(folder().path(), variables);
    for (auto _ : state) {
        bool opened = false;
        report(state, bench::longestPause([&] { opened = window().openFile(path); }));
        if (!opened)
            state.SkipWithError("cannot open");
    }
}

// The properties dialog of a variable, opened and closed.
void properties(benchmark::State &state)
{
    window();
    for (auto _ : state) {
        report(state, bench::longestPause([] {
                   if (VariableDialog *dialog = window().openProperties(variables / 2))
                       dialog->reject();
               }));
    }
}

// Replace All of a word in the alarm texts of the whole project (arg 0), or
// the Count before it (arg 1), from the dialog's buttons.
void replaceAll(benchmark::State &state)
{
    window();
    for (auto _ : state) {
        for (QAction *action : window().findChildren<QAction *>())
            if (action->text() == QLatin1String("R&eplace in Alarm Texts..."))
                action->trigger();
        auto *dialog = window().findChild<AlarmTextReplaceDialog *>();
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("findText")),
                         QStringLiteral("Pump"));
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("replacementText")),
                         QStringLiteral("Feed pump"));
        auto *button = dialog->findChild<QPushButton *>(state.range(0) == 0
                                                            ? QStringLiteral("replaceAllButton")
                                                            : QStringLiteral("countButton"));
        report(state, bench::longestPause([button] { button->click(); }));
        delete dialog;
        undoStack()->setIndex(0);
    }
    undoStack()->clear();
}

// The alarm overview shown for the first time (arg 0), or one character typed
// into its text filter (args 1 and 2; typed at once, until the filter has
// every row read), or, with every alarm selected, a priority typed into one
// cell and Enter, which writes it into all of them that are switched on and
// names the others (arg 3; arg 6 the same with "Enabled only" on, so that the
// filter decides the changed rows anew), or, with the Problem column shown, one variable
// changed, until its advice is shown anew (arg 4), or Problems only switched
// on before the advice is made, until it shows every alarm with a problem
// (arg 5), or the rows sorted by priority (arg 7), or the edit of arg 3 with
// them sorted so, until they are sorted anew (arg 8); in a window of its own
// for each repetition.
void overview(benchmark::State &state)
{
    static const PluginLibraries plugins(AppPaths::buildTree().pluginFolder);
    DialogSetup setup;
    setup.plugins = &plugins;
    for (auto _ : state) {
        MainWindow own(setup);
        own.resize(1000, 700);
        own.show();
        if (!own.openFile(bench::variedProjectFile(folder().path(), variables)))
            state.SkipWithError("cannot open");
        QCoreApplication::processEvents();
        if (state.range(0) == 0) {
            report(state, bench::longestPause([&own] { own.showAlarmOverview(); }));
        } else {
            AlarmOverviewWindow *shownOverview = own.showAlarmOverview();
            auto *edit = shownOverview->findChild<QLineEdit *>(QStringLiteral("textFilter"));
            // Typed once the overview has read ahead (args 1, 3, 5), or at once (arg 2).
            const auto *model = shownOverview->findChild<AlarmOverviewModel *>();
            const auto *filter = shownOverview->findChild<AlarmOverviewFilter *>();
            QElapsedTimer reading;
            reading.start();
            while (state.range(0) != 2 && !model->allRead())
                QCoreApplication::processEvents();
            state.counters["read_ahead_ms"] = double(reading.elapsed());
            if (state.range(0) == 4) {
                auto *alarms = shownOverview->findChild<QTableView *>(QStringLiteral("alarmTable"));
                alarms->scrollTo(alarms->model()->index(0, AlarmOverviewModel::ProblemColumn));
                while (!model->adviceReady())
                    QCoreApplication::processEvents();
                ProjectDocument *document = own.findChild<VariableTableModel *>()->document();
                Variable changed = document->project().variables.at(variables / 2);
                changed.name += QStringLiteral("_changed");
                report(state,
                       bench::longestPause(
                           [document, &changed] { document->setVariable(variables / 2, changed); },
                           [model] { return model->adviceReady(); }));
                continue;
            }
            if (state.range(0) == 5) {
                auto *problems =
                    shownOverview->findChild<QCheckBox *>(QStringLiteral("problemsOnly"));
                report(state, bench::longestPause(
                                  [problems] { QTest::mouseClick(problems, Qt::LeftButton); },
                                  [filter] { return !filter->waitsForAdvice(); }));
                continue;
            }
            if (state.range(0) == 7) {
                auto *alarms = shownOverview->findChild<QTableView *>(QStringLiteral("alarmTable"));
                report(state, bench::longestPause([alarms] {
                           alarms->sortByColumn(AlarmOverviewModel::PriorityColumn,
                                                Qt::AscendingOrder);
                       }));
                continue;
            }
            if (state.range(0) == 8) {
                auto *alarms = shownOverview->findChild<QTableView *>(QStringLiteral("alarmTable"));
                alarms->sortByColumn(AlarmOverviewModel::PriorityColumn, Qt::AscendingOrder);
            }
            if (state.range(0) == 6) {
                QTest::mouseClick(
                    shownOverview->findChild<QCheckBox *>(QStringLiteral("enabledOnly")),
                    Qt::LeftButton);
                while (filter->waitsForReads())
                    QCoreApplication::processEvents();
            }
            if (state.range(0) != 3 && state.range(0) != 6 && state.range(0) != 8) {
                report(state, bench::longestPause([edit] { QTest::keyClick(edit, Qt::Key_7); },
                                                  [filter] { return !filter->waitsForReads(); }));
                continue;
            }
            auto *alarms = shownOverview->findChild<QTableView *>(QStringLiteral("alarmTable"));
            alarms->setCurrentIndex(alarms->model()->index(0, AlarmOverviewModel::PriorityColumn));
            alarms->selectAll();
            QUndoStack *steps = own.findChild<QUndoStack *>(QStringLiteral("undoStack"));
            report(state, bench::longestPause(
                              [alarms] {
                                  QTest::keyClick(alarms, Qt::Key_F2);
                                  QWidget *editor = QApplication::focusWidget();
                                  QTest::keyClicks(editor, QStringLiteral("777"));
                                  QTest::keyClick(editor, Qt::Key_Enter);
                              },
                              // With a filter on, until it has decided the rows anew.
                              [steps, filter] {
                                  return steps->count() == 1 && !filter->waitsForReads();
                              }));
            if (steps->count() != 1)
                state.SkipWithError("nothing written");
            for (QMessageBox *box : shownOverview->findChildren<QMessageBox *>())
                box->close();
        }
    }
}

} // namespace

#define PAUSE(function, name)                                                                      \
    BENCHMARK(function)                                                                            \
        ->Name(name)                                                                               \
        ->Iterations(1)                                                                            \
        ->Repetitions(bench::minimumRepetitions)                                                   \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime()
PAUSE(paste, "Pause/Paste")->Arg(0)->Arg(1)->Arg(2)->Arg(3);
PAUSE(applyProfile, "Pause/ApplyProfile")->Arg(0)->Arg(1);
PAUSE(filter, "Pause/Filter")->Arg(0)->Arg(1);
PAUSE(sortBy, "Pause/Sort")->Arg(0)->Arg(1)->Arg(2);
PAUSE(openAnother, "Pause/OpenAnother");
PAUSE(replaceAll, "Pause/ReplaceAll")->Arg(0)->Arg(1);
PAUSE(properties, "Pause/Properties");
PAUSE(overview, "Pause/Overview")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(7)
    ->Arg(8);
