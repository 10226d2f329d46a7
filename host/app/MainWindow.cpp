/*
 * Keeps one project in a table model and carries the user's commands to it. Opening and saving go
 * through ProjectFile and, when they succeed, move path along. The window's modified flag is the
 * record of unsaved edits: adding, deleting and an applied dialog set it, a successful open or
 * save clears it, and closeEvent reads it. Edits reach the model through the applied signal of the
 * dialog that openProperties creates, addressed by row number. Errors go through showError, which
 * also keeps the text for lastError().
 */
#include "host/app/MainWindow.h"

#include "host/app/PluginLibraries.h"
#include "host/app/ProjectFile.h"
#include "host/app/SampleProject.h"
#include "host/app/VariableDialog.h"
#include "host/app/VariableTableModel.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

namespace orv {
namespace host {
namespace app {

MainWindow::MainWindow(const DialogSetup &setup, QWidget *parent)
    : QMainWindow(parent), setup(setup), variables(new VariableTableModel(this)),
      view(new QTableView)
{
    // The header has sections once a model is set; before that the column widths below would have
    // nothing to act on.
    view->setModel(variables);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setColumnWidth(VariableTableModel::NameColumn, 180);
    view->setColumnWidth(VariableTableModel::DataTypeColumn, 110);
    // Enter and double click both activate a row.
    connect(view, &QAbstractItemView::activated, this,
            [this](const QModelIndex &index) { openProperties(index.row()); });
    // The table was created without a parent; from here the window owns it.
    setCentralWidget(view);
    createActions();
    showPluginProblems();
    updateTitle();
    resize(720, 420);
}

void MainWindow::createActions()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    QMenu *variableMenu = menuBar()->addMenu(tr("&Variable"));
    QToolBar *tools = addToolBar(tr("Project"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->setMovable(false);

    // slot is a generic parameter so that both member functions and lambdas fit. A null bar keeps
    // the action out of the toolbar.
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
    add(fileMenu, nullptr, tr("&Quit"), QKeySequence::Quit, &MainWindow::close);
    tools->addSeparator();
    add(variableMenu, tools, tr("&Add"), QKeySequence(Qt::CTRL | Qt::Key_N),
        &MainWindow::addVariable);
    QAction *remove = add(variableMenu, tools, tr("&Delete"), QKeySequence::Delete,
                          &MainWindow::deleteVariable);
    // Only the table's Delete key should remove a variable, not a dialog's.
    remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut context is judged by the widgets that hold the action, so the table has to hold
    // it as well as the menu.
    view->addAction(remove);
    add(variableMenu, tools, tr("&Properties..."), QKeySequence(Qt::ALT | Qt::Key_Return),
        [this] {
            // Without a current row, as in an empty table, the action does nothing.
            if (view->currentIndex().isValid())
                openProperties(view->currentIndex().row());
        });
}

bool MainWindow::openFile(const QString &filePath)
{
    // Loading fills a local project, so a failure leaves the table, the path and the modified flag
    // as they were.
    Project project;
    QString error;
    if (!ProjectFile::load(filePath, project, error)) {
        showError(error);
        return false;
    }
    variables->setProject(project);
    path = filePath;
    setWindowModified(false);
    updateTitle();
    // Delete and Properties act on the current row, so the first one is chosen as soon as there is
    // one.
    if (variables->rowCount() > 0)
        view->setCurrentIndex(variables->index(0, 0));
    statusBar()->showMessage(tr("Opened %1").arg(QDir::toNativeSeparators(filePath)), 5000);
    return true;
}

bool MainWindow::saveFile(const QString &filePath)
{
    QString error;
    if (!ProjectFile::save(filePath, variables->project(), error)) {
        showError(error);
        return false;
    }
    // A save under another name makes that file the one the next Save writes to. After a failure
    // the path and the modified flag stay, so closing still asks.
    path = filePath;
    setWindowModified(false);
    updateTitle();
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(filePath)), 5000);
    return true;
}

VariableDialog *MainWindow::openProperties(int row)
{
    // A row of -1, as an invalid index gives, or one past the end yields no dialog.
    if (row < 0 || row >= variables->rowCount())
        return nullptr;
    // A copy for this dialog: the names gathered below must not pile up in the window's own setup.
    DialogSetup dialogSetup = setup;
    dialogSetup.catalog = variables->project().catalog;
    // The variable's own name is left out, or keeping it unchanged would count as a clash. With A,
    // B and C in the project, the dialog for B gets A and C.
    const QString name = variables->project().variables.at(row).name;
    for (const Variable &other : variables->project().variables)
        if (other.name != name)
            dialogSetup.takenNames.append(other.name);

    auto *dialog = new VariableDialog(variables->project().variables.at(row), dialogSetup, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The row stays put while the window-modal dialog is open.
    connect(dialog, &VariableDialog::applied, this, [this, row](const Variable &variable) {
        // Applying without a change must not mark the project as modified.
        if (variable != variables->project().variables.at(row)) {
            variables->setVariable(row, variable);
            setWindowModified(true);
        }
    });
    dialog->open();
    return dialog;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!isWindowModified()) {
        event->accept();
        return;
    }
    const auto answer = QMessageBox::question(
        this, tr("Unsaved changes"), tr("Save the changes to the project before closing?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // save() is false when writing fails or the user cancels the file dialog; the window then
    // stays open and the edits are kept.
    if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && save()))
        event->accept();
    else
        event->ignore();
}

void MainWindow::chooseAndOpen()
{
    const QString chosen = QFileDialog::getOpenFileName(
        this, tr("Open project"), QFileInfo(path).absolutePath(), tr("Projects (*.json)"));
    if (!chosen.isEmpty())
        openFile(chosen);
}

bool MainWindow::save()
{
    // A project that has no file yet has to ask for one first.
    return path.isEmpty() ? saveAs() : saveFile(path);
}

bool MainWindow::saveAs()
{
    const QString chosen = QFileDialog::getSaveFileName(
        this, tr("Save project"), path.isEmpty() ? QDir::homePath() : path,
        tr("Projects (*.json)"));
    return !chosen.isEmpty() && saveFile(chosen);
}

void MainWindow::addVariable()
{
    const int row = variables->addVariable();
    // The variable is part of the project from here on; cancelling the dialog below does not take
    // it out again.
    setWindowModified(true);
    view->setCurrentIndex(variables->index(row, 0));
    openProperties(row);
}

void MainWindow::deleteVariable()
{
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return;
    variables->removeVariable(current.row());
    setWindowModified(true);
}

void MainWindow::showError(const QString &text)
{
    errorText = text;
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Alarming host"), text,
                                QMessageBox::Ok, this);
    // The box is also the context of the timer below, so the delayed call is dropped if the box is
    // destroyed first.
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
    QString error;
    // An empty path means that there is no copy to open; error then holds the reason.
    const QString sample = SampleProject::userCopy(error);
    if (sample.isEmpty())
        showError(error);
    else
        openFile(sample);
}

void MainWindow::showPluginProblems()
{
    // plugins may be null, which counts as having no problems to show.
    if (!setup.plugins || setup.plugins->errors().isEmpty())
        return;
    // A permanent part of the status bar: "Opened ..." and the like do not
    // replace it.
    auto *problems = new QLabel(setup.plugins->errors().join(QLatin1Char('\n')));
    problems->setObjectName(QStringLiteral("pluginProblems"));
    problems->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addPermanentWidget(problems);
}

void MainWindow::updateTitle()
{
    const QString shown = path.isEmpty() ? tr("untitled") : QFileInfo(path).fileName();
    // Qt shows the [*] as an asterisk while the window is modified and hides it otherwise. The
    // path /a/plant.json gives "plant.json[*] - Alarming host".
    setWindowTitle(tr("%1[*] - Alarming host").arg(shown));
}

} // namespace app
} // namespace host
} // namespace orv
