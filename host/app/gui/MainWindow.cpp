/*
 * Opens, edits, compares and saves one project, and keeps its table, undo stack, modified mark and
 * file watch in step. Rows go from m_document through m_variables and m_filter to m_view, so a row
 * picked in the view is mapped back to the project's row before use. Loads and saves run through
 * runProjectTask, which raises m_busy and disables the project actions until the work ends. A load
 * fills local variables and replaces the project on success alone. A save writes a copy while the
 * watch is paused, then gives the watch the new stamp.
 */
#include "host/app/gui/MainWindow.h"

#include "host/app/core/document/ProjectDocument.h"
#include "host/app/core/files/WatchedFile.h"
#include "host/app/core/models/VariableFilterModel.h"
#include "host/app/core/models/VariableTableModel.h"
#include "host/app/core/project/ProjectFile.h"
#include "host/app/core/project/SampleProject.h"
#include "host/app/core/runtime/PluginLibraries.h"
#include "host/app/gui/AlarmOverviewWindow.h"
#include "host/app/gui/AlarmProfilesDialog.h"
#include "host/app/gui/AlarmTextReplaceDialog.h"
#include "host/app/gui/BackgroundTask.h"
#include "host/app/gui/CompareWindow.h"
#include "host/app/gui/DiskChangeQuestions.h"
#include "host/app/gui/NameListMessage.h"
#include "host/app/gui/PageTab.h"
#include "host/app/gui/ProjectCommands.h"
#include "host/app/gui/ReportActions.h"
#include "host/app/gui/UndoActions.h"
#include "host/app/gui/VariableActions.h"
#include "host/app/gui/VariableDialog.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {
namespace host {
namespace app {

// m_document comes first in the list because the table model is built on it. m_view and
// m_filterEdit start without a parent and get one from the central widget's layout. m_actions is
// made in the body, as it needs the models, the view and the undo stack, and it must exist before
// createActions connects to it.
MainWindow::MainWindow(const DialogSetup &setup, QWidget *parent)
    : QMainWindow(parent), m_setup(setup), m_document(new ProjectDocument(this)),
      m_variables(new VariableTableModel(m_document, this)),
      m_filter(new VariableFilterModel(this)), m_view(new QTableView), m_filterEdit(new QLineEdit),
      m_undo(new QUndoStack(this)), m_projectActions(new QActionGroup(this)),
      m_watched(new WatchedFile(this))
{
    // An action group is exclusive unless told otherwise. This one serves to enable and disable
    // its actions together, not to let one of them be chosen.
    m_projectActions->setExclusive(false);
    m_filter->setSourceModel(m_variables);
    // Names by which tests find the parts, as a user finds them on the screen.
    m_view->setObjectName(QStringLiteral("variableTable"));
    m_filterEdit->setObjectName(QStringLiteral("variableFilter"));
    m_undo->setObjectName(QStringLiteral("undoStack"));
    m_view->setModel(m_filter);
    m_view->setSortingEnabled(true);
    // Has to follow setSortingEnabled, which sorts at once by the header's current column.
    m_view->sortByColumn(-1, Qt::AscendingOrder); // the project's order until a header is clicked
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Values are edited in the properties dialog, so the double click or key that activates a row
    // must not open a cell editor as well.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setColumnWidth(VariableTableModel::NameColumn, 180);
    m_view->setColumnWidth(VariableTableModel::DataTypeColumn, 110);
    // Enter and double click both activate a row.
    connect(m_view, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        // The index counts filtered and sorted rows, while openProperties takes the project's row.
        // If the filter hides project rows 0 and 1, the first row on screen is 0 here but 2 in an
        // unsorted project.
        openProperties(m_filter->mapToSource(index).row());
    });
    m_filterEdit->setPlaceholderText(tr("Filter by name or data type"));
    m_filterEdit->setClearButtonEnabled(true);
    connect(m_filterEdit, &QLineEdit::textChanged, m_filter, &VariableFilterModel::setFilterText);
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_filterEdit);
    layout->addWidget(m_view, 1);
    setCentralWidget(central);
    // Long work started by these actions goes through runProjectTask too, so it shares the busy
    // flag with open and save and cannot overlap them.
    m_actions = new VariableActions(
        this, m_variables, m_filter, m_view, m_undo,
        [this](const QString &label, const BackgroundTask::Work &work, bool *cancelled) {
            return runProjectTask(label, work, cancelled);
        });
    m_actions->setObjectName(QStringLiteral("variableActions"));
    connect(m_actions, &VariableActions::propertiesWanted, this,
            [this](int row) { openProperties(row); });
    connect(m_actions, &VariableActions::failed, this, &MainWindow::showError);
    // The stack signals only when its clean state flips. Code that needs a certain mark, as after
    // an open or when the file is removed, therefore also sets it directly, in case the stack was
    // already in that state.
    connect(m_undo, &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    connect(m_watched, &WatchedFile::changedOnDisk, this, &MainWindow::tellChangedOnDisk);
    connect(m_watched, &WatchedFile::removedFromDisk, this, &MainWindow::tellRemovedFromDisk);
    createActions();
    showPluginProblems();
    updateTitle();
    resize(720, 420);
}

// The loop at the end collects the project actions by walking the finished menus. An action added
// to File, Edit or Variable before that loop is disabled during a task without further work; one
// added later, or to another menu, is not.
void MainWindow::createActions()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    QMenu *variableMenu = menuBar()->addMenu(tr("&Variable"));
    QMenu *viewMenu = menuBar()->addMenu(tr("V&iew"));
    QToolBar *tools = addToolBar(tr("Project"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->setMovable(false);

    // The slot is auto so that member functions and lambdas both fit. A null bar puts the action
    // in the menu alone, and an empty key sequence gives it no shortcut.
    const auto add = [this](QMenu *menu, QToolBar *bar, const QString &text,
                            const QKeySequence &keys, auto slot) {
        QAction *action = menu->addAction(text);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        if (bar)
            bar->addAction(action);
        return action;
    };
    add(fileMenu, tools, tr("&Open..."), QKeySequence::Open, &MainWindow::chooseAndOpen);
    add(fileMenu, nullptr, tr("Open Sa&mple"), QKeySequence(), &MainWindow::openSample);
    add(fileMenu, tools, tr("&Save"), QKeySequence::Save, &MainWindow::save);
    add(fileMenu, nullptr, tr("Save &As..."), QKeySequence::SaveAs, &MainWindow::saveAs);
    fileMenu->addSeparator();
    add(fileMenu, nullptr, tr("&Export Alarm Settings..."), QKeySequence(),
        [this] { m_actions->chooseExport(false); });
    add(fileMenu, nullptr, tr("Export Alarm Settings of the Se&lection..."), QKeySequence(),
        [this] { m_actions->chooseExport(true); });
    add(fileMenu, nullptr, tr("&Import Alarm Settings..."), QKeySequence(),
        [this] { m_actions->chooseImport(); });
    fileMenu->addSeparator();
    add(fileMenu, nullptr, tr("Export &Report..."), QKeySequence(),
        [this] { ReportActions::chooseExport(*this); });
    add(fileMenu, nullptr, tr("&Print..."), QKeySequence::Print,
        [this] { ReportActions::showPrintPreview(*this); });
    add(fileMenu, nullptr, tr("Compare &With..."), QKeySequence(), &MainWindow::chooseAndCompare);
    add(fileMenu, nullptr, tr("&Changes Since Saved"), QKeySequence(),
        [this] { showChangesSinceSaved(); });
    fileMenu->addSeparator();
    // Ends in closeEvent, so Quit asks about unsaved changes just as the window's close button
    // does.
    QAction *quit = add(fileMenu, nullptr, tr("&Quit"), QKeySequence::Quit, &MainWindow::close);
    editMenu->addAction(createUndoAction(m_undo, this));
    editMenu->addAction(createRedoAction(m_undo, this));
    editMenu->addSeparator();
    QAction *find = add(editMenu, nullptr, tr("&Find"), QKeySequence::Find, [this] {
        m_filterEdit->setFocus();
        m_filterEdit->selectAll();
    });
    add(editMenu, nullptr, tr("R&eplace in Alarm Texts..."), QKeySequence(Qt::CTRL | Qt::Key_H),
        [this] {
            // open() returns at once, so the dialog must outlive this lambda: it is made on the
            // heap and deletes itself when closed.
            auto *dialog = new AlarmTextReplaceDialog(this, m_variables, m_actions, m_undo);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
        });
    editMenu->addSeparator();
    add(editMenu, nullptr, tr("&Copy Alarm Settings"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { m_actions->copyAlarmSettings(); });
    QAction *paste = add(editMenu, nullptr, tr("&Paste Alarm Settings"),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
                         [this] { m_actions->pasteAlarmSettings(); });
    // Off until copiedChanged says otherwise. The group's setEnabled(true) after a task does not
    // turn it on, because an action group leaves explicitly disabled actions disabled.
    paste->setEnabled(false);
    connect(m_actions, &VariableActions::copiedChanged, paste, &QAction::setEnabled);
    tools->addSeparator();
    add(variableMenu, tools, tr("&Add"), QKeySequence(Qt::CTRL | Qt::Key_N),
        [this] { m_actions->addVariable(); });
    QAction *remove = add(variableMenu, tools, tr("&Delete"), QKeySequence::Delete,
                          [this] { m_actions->deleteSelected(); });
    // Only the table's Delete key should remove a variable, not a dialog's.
    remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut now works only within a widget that holds the action, so the table has to hold
    // it besides the menu and toolbar. The filter box is the table's sibling, not its child, and
    // keeps Delete for editing its text.
    m_view->addAction(remove);
    add(variableMenu, tools, tr("&Properties..."), QKeySequence(Qt::ALT | Qt::Key_Return), [this] {
        if (m_view->currentIndex().isValid())
            openProperties(m_filter->mapToSource(m_view->currentIndex()).row());
    });
    variableMenu->addSeparator();
    add(variableMenu, nullptr, tr("&Save Alarm Profile..."), QKeySequence(),
        [this] { m_actions->saveAlarmProfile(); });
    QMenu *applyProfile = variableMenu->addMenu(tr("Apply Alarm Pro&file"));
    applyProfile->setObjectName(QStringLiteral("applyProfileMenu"));
    // Listed as the project has them when the menu opens.
    connect(applyProfile, &QMenu::aboutToShow, this, [this, applyProfile] {
        applyProfile->clear();
        for (const AlarmProfile &profile : m_variables->project().profiles) {
            // A copy for the entry's lambda, which runs after this loop is over and must not
            // depend on the project's list.
            const QString name = profile.name;
            // An "&" in a name is shown, not taken for a mnemonic.
            QString shown = name;
            // A profile named "R&D" becomes "R&&D", which the menu draws as "R&D". The entry still
            // applies the unchanged name.
            shown.replace(QLatin1Char('&'), QLatin1String("&&"));
            applyProfile->addAction(shown, this,
                                    [this, name] { m_actions->applyAlarmProfile(name); });
        }
        if (applyProfile->isEmpty())
            applyProfile->addAction(tr("No profiles: save one first"))->setEnabled(false);
    });
    add(variableMenu, nullptr, tr("Alarm Profi&les..."), QKeySequence(), [this] {
        auto *dialog = new AlarmProfilesDialog(this, m_variables, m_actions);
        dialog->setObjectName(QStringLiteral("alarmProfilesDialog"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    tools->addSeparator();
    // The View menu is left out of the loop below, so the overview can be shown while a task runs.
    // A row activated there is still refused by openProperties until the task ends.
    add(viewMenu, tools, tr("Alarm &Overview"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
        [this] { showAlarmOverview(); });
    // What reads, changes, replaces or writes the project waits while it is
    // opened or saved: all of these menus but Find, and Quit (its close is
    // refused then).
    for (QMenu *menu : {fileMenu, editMenu, variableMenu})
        for (QAction *action : menu->actions())
            if (!action->isSeparator() && action != find && action != quit)
                m_projectActions->addAction(action);
}

// Loads into locals first, so a failed or cancelled load leaves the document, undo stack and path
// as they were. Unsaved edits are not asked about here: chooseAndOpen and openSample do that
// before they call, and the reload choices count as the user's consent.
bool MainWindow::openFile(const QString &filePath, bool *cancelledOut)
{
    // Set before the first return, so that a refused open does not read as a cancelled one.
    if (cancelledOut)
        *cancelledOut = false;
    if (refusedWhileBusy())
        return false;
    Project project;
    QString error;
    FileStamp stamp;
    bool cancelled = false;
    // What the old file's watch notices meanwhile is moot once another
    // project is shown; otherwise it is told after the open.
    m_watched->setPaused(true);
    // The work fills this function's locals by reference, and they are read only after
    // runProjectTask has returned.
    const bool loaded = runProjectTask(
        tr("Opening %1...").arg(QDir::toNativeSeparators(filePath)),
        [&](const ProjectJson::Progress &progress) {
            return ProjectFile::load(filePath, project, error, &stamp, progress);
        },
        &cancelled);
    if (cancelledOut)
        *cancelledOut = cancelled;
    if (!loaded) {
        // Needed on this path as well, or the watch on the file still shown would stay paused.
        m_watched->setPaused(false);
        // A cancelled open leaves the project shown as it was.
        reportNotDone(cancelled, tr("Opening %1 cancelled").arg(QDir::toNativeSeparators(filePath)),
                      error);
        return false;
    }
    m_document->setProject(std::move(project));
    // The commands hold row numbers of the old project. Undone on the new one, they would change
    // whatever variables stand in those rows now.
    m_undo->clear();
    setWindowFilePath(filePath);
    // Set while the watch is still paused, so that it resumes on the new file. The stamp comes
    // from the load itself, so it describes what was read rather than what the file may hold by
    // now.
    m_watched->set(filePath, stamp);
    m_watched->setPaused(false);
    // What it said was about the project now replaced.
    if (m_diskNotice)
        m_diskNotice->close();
    setWindowModified(false);
    updateTitle();
    // The first row shown under the current filter and sort order, which need not be the project's
    // row 0.
    if (m_filter->rowCount() > 0)
        m_view->setCurrentIndex(m_filter->index(0, 0));
    statusBar()->showMessage(tr("Opened %1").arg(QDir::toNativeSeparators(filePath)), 5000);
    return true;
}

// Goes in three steps: mayOverwrite settles what the file may hold, the background task writes a
// copy of the project, then watch, path and modified mark follow. True means the file was written,
// even if the project has changed since and stays marked as unsaved.
bool MainWindow::saveFile(const QString &filePath)
{
    FileStamp expected;
    // Busy is asked first, so no question about overwriting appears while a task runs.
    if (refusedWhileBusy() || !mayOverwrite(filePath, expected))
        return false;
    // Takes the agreed stamp into the save and brings back whether the file no longer matched it.
    // If so, the whole function starts over and mayOverwrite looks at the file afresh. With a null
    // stamp the guard is not passed on, and nothing is compared.
    SafeSave::Guard guard{expected};
    QString error;
    FileStamp stamp;
    bool cancelled = false;
    // The worker writes a copy: Qt's containers share it until the window changes its own.
    const Project project = m_document->project();
    // Read together with the copy, so the number belongs to the state being written. If it is 7
    // here and 8 when the save ends, the file holds an older state than the window shows.
    const quint64 revision = m_document->revision();
    // The file changes under the watch while the save runs: that is no change by others.
    m_watched->setPaused(true);
    const bool saved = runProjectTask(
        tr("Saving %1...").arg(QDir::toNativeSeparators(filePath)),
        [&](const ProjectJson::Progress &progress) {
            return ProjectFile::save(filePath, project, error, &stamp, progress,
                                     expected.isNull() ? nullptr : &guard);
        },
        &cancelled);
    // Before the watch resumes, so that it measures the file against the bytes just written and
    // does not report this save as a change. After Save As it also moves the watch to the new
    // path.
    if (saved)
        m_watched->set(filePath, stamp);
    m_watched->setPaused(false);
    // Another program saved while this save ran: asked as for a change before it.
    if (!saved && guard.changed)
        return saveFile(filePath);
    if (!saved) {
        // A cancelled save leaves the previous file whole and the project unsaved.
        reportNotDone(cancelled,
                      tr("Saving %1 cancelled: the file was not changed")
                          .arg(QDir::toNativeSeparators(filePath)),
                      error);
        return false;
    }
    // Reached only after a successful write: when Save As fails, the window keeps its old path and
    // the next Save goes there.
    setWindowFilePath(filePath);
    // Saved is the state whose bytes were written: a project changed since
    // (its revision, which no later state has again, tells) stays unsaved,
    // with no undo step counting as saved.
    if (m_document->revision() == revision) {
        m_undo->setClean();
        setWindowModified(false);
    } else {
        m_undo->resetClean();
    }
    updateTitle();
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(filePath)), 5000);
    return true;
}

const Project &MainWindow::project() const
{
    return m_document->project();
}

// The row is the project's, not the view's, and one out of range gives null. The dialog's result
// comes back through its applied signal and goes into the project as an undo command.
VariableDialog *MainWindow::openProperties(int row, const QString &category)
{
    if (refusedWhileBusy() || row < 0 || row >= m_variables->rowCount())
        return nullptr;
    // A copy, because the catalog and name check set below fit this one dialog, while m_setup
    // serves all of them.
    DialogSetup dialogSetup = m_setup;
    dialogSetup.catalog = m_document->project().catalog;
    // Looked up when the dialog applies, not listed for every dialog.
    dialogSetup.isNameTaken =
        [document = m_document,
         own = m_document->project().variables.at(row).name](const QString &name) {
            // The variable's own name must not count as a duplicate, or confirming without a
            // rename would be refused. With variables A and B, the dialog for A gets false for A
            // and true for B.
            if (name == own)
                return false;
            const QList<Variable> &variables = document->project().variables;
            return std::any_of(variables.cbegin(), variables.cend(),
                               [&](const Variable &other) { return other.name == name; });
        };

    auto *dialog = new VariableDialog(m_document->project().variables.at(row), dialogSetup, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Its row is the variable's only while the project stays and its rows
    // stay put (as the window-modal dialog keeps them); else it would change
    // another variable, or one of another project.
    for (auto moved : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_variables, moved, dialog, &QDialog::reject);
    // A reset replaces the rows without sending rowsInserted or rowsRemoved, so it needs its own
    // connection.
    connect(m_variables, &QAbstractItemModel::modelReset, dialog, &QDialog::reject);
    connect(dialog, &VariableDialog::applied, this, [this, row](const Variable &variable) {
        const Variable &before = m_document->project().variables.at(row);
        // Pushing an equal variable would add an empty undo step and drop the steps that could
        // still be redone.
        if (variable == before)
            return;
        // Made before the push, because push runs the command at once and the variable that before
        // refers to is then changed.
        const QString text = variable.name != before.name
                                 ? tr("Rename %1 to %2").arg(before.name, variable.name)
                                 : tr("Edit %1").arg(variable.name);
        m_undo->push(new ChangeVariablesCommand(m_document, text, {{row, variable}}));
    });
    // With no category, or one that no tab has, the dialog opens on the tab it starts with.
    for (PageTab *tab : dialog->pageTabs())
        if (!category.isEmpty() && tab->category() == category)
            dialog->tabs()->setCurrentWidget(tab);
    // Returns without waiting for the user, so the caller gets a dialog that is still open. The
    // pointer must not be used after the dialog closes, since it deletes itself then.
    dialog->open();
    return dialog;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Busy comes first, because an answer of Save could not be carried out during a task: saveFile
    // would refuse it.
    if (!refusedWhileBusy() &&
        mayDiscardChanges(tr("Save the changes to the project before closing?")))
        event->accept();
    else
        event->ignore();
}

bool MainWindow::mayDiscardChanges(const QString &question)
{
    // The window's mark decides, not the number of undo steps: it is also set, without any edit,
    // when the file has been removed from disk.
    if (!isWindowModified())
        return true;
    const auto answer = QMessageBox::question(
        this, tr("Unsaved changes"), question,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Save lets the caller go on only if the project was really written. A file dialog left
    // without a name or a failed write gives false, and the edits stay.
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save());
}

void MainWindow::chooseAndOpen()
{
    if (!mayDiscardChanges(tr("Save the changes to the project before opening another?")))
        return;
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Open project"),
                                                        QFileInfo(windowFilePath()).absolutePath(),
                                                        tr("Projects (*.json)"));
    if (!chosen.isEmpty())
        openFile(chosen);
}

// Asks nothing about unsaved changes, since a comparison leaves the project shown as it is.
void MainWindow::chooseAndCompare()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Compare with project"),
                                                        QFileInfo(windowFilePath()).absolutePath(),
                                                        tr("Projects (*.json)"));
    if (!chosen.isEmpty())
        compareWith(chosen);
}

// Reads as openFile does, but into the caller's project, leaving document, undo stack and watch
// alone. The results count only when it returns true.
bool MainWindow::readToCompare(const QString &path, Project &project, FileStamp &stamp)
{
    if (refusedWhileBusy())
        return false;
    QString error;
    bool cancelled = false;
    if (runProjectTask(
            tr("Reading %1...").arg(QDir::toNativeSeparators(path)),
            [&](const ProjectJson::Progress &progress) {
                return ProjectFile::load(path, project, error, &stamp, progress);
            },
            &cancelled))
        return true;
    reportNotDone(cancelled, tr("Reading %1 cancelled").arg(QDir::toNativeSeparators(path)), error);
    return false;
}

CompareWindow *MainWindow::compareWith(const QString &path)
{
    Project other;
    FileStamp stamp;
    if (!readToCompare(path, other, stamp))
        return nullptr;
    const QString shown = windowFilePath().isEmpty() ? tr("This project")
                                                     : QFileInfo(windowFilePath()).fileName();
    // The project shown is the "before" side and the file the "after" side. With a.json shown and
    // b.json chosen, the title reads "Differences: a.json and b.json".
    return showDifferences(m_document->project(), other, shown, QFileInfo(path).fileName());
}

CompareWindow *MainWindow::showChangesSinceSaved()
{
    // The file, not a copy kept in memory: that would double a large project.
    const QString path = windowFilePath();
    Project saved;
    FileStamp stamp;
    // A project without a file yet has nothing to read: saved stays as constructed, and the whole
    // project is compared with that.
    if (!path.isEmpty() && !readToCompare(path, saved, stamp))
        return nullptr;
    // The watch's stamp dates from the last open or save here. Only when the file just read
    // matches it can that file stand for the saved state.
    if (!path.isEmpty() && !stamp.sameContent(m_watched->stamp())) {
        showError(tr("%1 was changed by another program since it was opened or saved, so its "
                     "changes cannot be told from those. Compare With... shows what differs from "
                     "the file as it is now.")
                      .arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    // Here the file is the "before" side, the other way round from compareWith, so that edits read
    // as made since the save.
    return showDifferences(saved, m_document->project(), tr("Saved"), tr("Now"));
}

CompareWindow *MainWindow::showDifferences(const Project &before, const Project &after,
                                           const QString &beforeName, const QString &afterName)
{
    // One window is made and then reused by both kinds of comparison. It must stay alive when
    // closed, because m_compare is a plain pointer that is tested only for null.
    if (!m_compare)
        m_compare = new CompareWindow(this);
    m_compare->setDifferences(ProjectDiff::compare(before, after), beforeName, afterName);
    m_compare->setWindowTitle(tr("Differences: %1 and %2").arg(beforeName, afterName));
    m_compare->show();
    m_compare->raise();
    m_compare->activateWindow();
    return m_compare;
}

// The one gate for background work on the project. False can mean refused, failed or cancelled. A
// refusal leaves cancelled unwritten, so callers set it to false beforehand.
bool MainWindow::runProjectTask(const QString &label, const BackgroundTask::Work &work,
                                bool *cancelled)
{
    if (refusedWhileBusy())
        return false;
    m_busy = true;
    m_projectActions->setEnabled(false);
    // The window still receives events during the run, and closing it or activating a row uses
    // none of the disabled actions. m_busy is what stops those, so it is raised before the run and
    // lowered after it.
    const bool done = BackgroundTask::run(this, label, work, cancelled);
    m_projectActions->setEnabled(true);
    m_busy = false;
    return done;
}

bool MainWindow::refusedWhileBusy()
{
    if (m_busy)
        statusBar()->showMessage(tr("Busy: the project is being opened or saved"), 5000);
    return m_busy;
}

bool MainWindow::save()
{
    return windowFilePath().isEmpty() ? saveAs() : saveFile(windowFilePath());
}

bool MainWindow::saveAs()
{
    const QString shown = windowFilePath();
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Save project"),
                                                        shown.isEmpty() ? QDir::homePath() : shown,
                                                        tr("Projects (*.json)"));
    // An empty name means the file dialog was cancelled. It counts as not saved, so a close or
    // open that asked for the save stops as well.
    return !chosen.isEmpty() && saveFile(chosen);
}

AlarmOverviewWindow *MainWindow::showAlarmOverview()
{
    if (!m_overview) {
        m_overview = new AlarmOverviewWindow(m_variables, m_undo, this);
        // Connected where the window is made, and so just once: a connection for each call would
        // open several dialogs on one activation.
        connect(m_overview, &AlarmOverviewWindow::variableActivated, this, [this](int row) {
            openProperties(row,
                           QString::fromLatin1(variable::dialog::plugins::alarmingCategoryText));
        });
    }
    m_overview->show();
    m_overview->raise();
    m_overview->activateWindow();
    return m_overview;
}

void MainWindow::reportNotDone(bool cancelled, const QString &cancelNote, const QString &error)
{
    // The user chose to cancel: a passing note is enough, no box to close.
    if (cancelled)
        statusBar()->showMessage(cancelNote, 5000);
    else
        showError(error);
}

// Shows the text without waiting for an answer, so a caller such as openFile returns while the box
// is still up. When the opening is put off, the box is the timer's context, and the call is
// dropped if the box is destroyed first.
void MainWindow::showError(const QString &text, const QStringList &names)
{
    m_lastError = text;
    QMessageBox *box = names.isEmpty() ? new QMessageBox(QMessageBox::Warning, tr("Alarming host"),
                                                         text, QMessageBox::Ok, this)
                                       : newNameListMessage(this, tr("Alarming host"), text, names);
    box->setObjectName(QStringLiteral("errorBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // At start the window is not shown yet: a box opened now would sit in a
    // corner of the screen, so it waits for the event loop, after the window.
    if (isVisible())
        box->open();
    else
        QTimer::singleShot(0, box, [box] { box->open(); });
}

void MainWindow::openSample()
{
    if (!mayDiscardChanges(tr("Save the changes to the project before opening another?")))
        return;
    QString error;
    const QString sample = SampleProject::userCopy(error);
    // An empty path is how userCopy reports failure, with the reason in error. Otherwise the copy
    // is opened like any other file, and Save writes to that copy.
    if (sample.isEmpty())
        showError(error);
    else
        openFile(sample);
}

void MainWindow::showPluginProblems()
{
    if (!m_setup.plugins || m_setup.plugins->errors().isEmpty())
        return;
    // A permanent part of the status bar, which "Opened ..." and the like do
    // not replace; short, so that they still have room. The whole text is in
    // its tool tip and a click away.
    const QString all = m_setup.plugins->errors().join(QLatin1Char('\n'));
    // Only the translated text is escaped, as the link around it has to stay markup. With three
    // errors the label reads "Plug-in problems: 3".
    auto *problems = new QLabel(
        QStringLiteral("<a href=\"#\">%1</a>")
            .arg(tr("Plug-in problems: %1").arg(m_setup.plugins->errors().size()).toHtmlEscaped()));
    problems->setObjectName(QStringLiteral("pluginProblems"));
    problems->setToolTip(all);
    connect(problems, &QLabel::linkActivated, this, [this, all] {
        auto *box = new QMessageBox(QMessageBox::Warning, tr("Plug-in problems"), all,
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    statusBar()->addPermanentWidget(problems);
}

// True with a null stamp lets the save replace whatever is there. True with a stamp binds it to
// that state of the file. False stops the save.
bool MainWindow::mayOverwrite(const QString &filePath, FileStamp &expected)
{
    // Another path, as Save As may give, is not the file being watched, so there is no earlier
    // state to hold it against.
    if (!m_watched->isSameFile(filePath))
        return true;
    const WatchedFile::DiskState state = m_watched->check();
    // Passed on although the check found no change, because another program may still write
    // between this check and the save.
    if (state == WatchedFile::DiskState::Unchanged)
        expected = m_watched->stamp();
    if (state != WatchedFile::DiskState::Changed)
        return true;
    // What the user is asked about, and agrees to overwrite, is the file now.
    const FileStamp theirs = FileStamp::ofFile(filePath);
    switch (DiskChangeQuestions::askBeforeSaving(this, filePath)) {
    case DiskChangeQuestions::BeforeSave::Overwrite:
        // The stamp was taken before the question was asked. If the file changes again while the
        // box is open, it no longer matches, and saveFile asks once more.
        expected = theirs;
        return true;
    case DiskChangeQuestions::BeforeSave::Reload:
        // The reload replaces the edits that were to be saved, so the answer is false even when it
        // succeeds. A close that asked for this save is stopped too.
        openFile(m_watched->path());
        return false;
    case DiskChangeQuestions::BeforeSave::Cancel:
        break;
    }
    statusBar()->showMessage(tr("Not saved"), 5000);
    return false;
}

void MainWindow::tellChangedOnDisk()
{
    // Reloading under an open properties dialog would leave it editing a
    // variable that is no longer there: the notice waits until it is closed.
    for (VariableDialog *dialog : findChildren<VariableDialog *>()) {
        // A closed dialog is still a child until its deletion is carried out. That is also its
        // state when the handler below runs, and without this test the notice would be put off
        // again, for a signal already sent.
        if (!dialog->isVisible())
            continue;
        // The state is checked anew when the dialog closes, as the file may have been saved,
        // reloaded or changed back by then.
        connect(dialog, &QDialog::finished, this, [this] {
            if (m_watched->check() == WatchedFile::DiskState::Changed)
                tellChangedOnDisk();
        });
        return;
    }
    // The notice is told whether there are edits to lose, because the reload it offers asks
    // nothing further.
    QMessageBox *notice =
        DiskChangeQuestions::changedNotice(this, m_watched->path(), isWindowModified());
    // Reload only on the user's word, never on its own: the edits here are theirs.
    connect(notice, &QMessageBox::buttonClicked, this, [this, notice](QAbstractButton *button) {
        // The button is known by its role, not its text, so the notice's reload button has to
        // carry AcceptRole.
        if (notice->buttonRole(button) == QMessageBox::AcceptRole)
            openFile(m_watched->path());
    });
    showDiskNotice(notice);
}

// The project becomes modified without an edit. If the file is still gone at the next save to its
// path, mayOverwrite lets the save write it anew without a question.
void MainWindow::tellRemovedFromDisk()
{
    // Closing must not drop the only copy left without asking, and no undo
    // makes the project count as saved again.
    m_undo->resetClean();
    setWindowModified(true);
    showDiskNotice(DiskChangeQuestions::removedNotice(this, m_watched->path()));
}

// One notice at a time: a newer one replaces what an older one said.
void MainWindow::showDiskNotice(QMessageBox *notice)
{
    // The guarded pointer turns null when a notice is deleted, so a box the user has already
    // dismissed is not touched.
    if (m_diskNotice)
        m_diskNotice->close();
    m_diskNotice = notice;
    notice->open();
}

void MainWindow::updateTitle()
{
    // Set, this title takes the place of the one Qt would make from the file path.
    const QString shown = windowFilePath().isEmpty() ? tr("untitled")
                                                     : QFileInfo(windowFilePath()).fileName();
    // Qt draws an asterisk at [*] while the window is modified and nothing otherwise: "a.json* -
    // Alarming host" with edits, "a.json - Alarming host" without. The name is fixed here, so this
    // has to run again after the file path changes.
    setWindowTitle(tr("%1[*] - Alarming host").arg(shown));
}

} // namespace app
} // namespace host
} // namespace orv
