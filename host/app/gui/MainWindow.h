#pragma once

#include "host/app/gui/BackgroundTask.h"
#include "host/app/gui/DialogSetup.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

class QActionGroup;
class QLineEdit;
class QMessageBox;
class QTableView;
class QUndoStack;

namespace orv {
namespace host {
namespace app {

class AlarmOverviewWindow;
class CompareWindow;
class FileStamp;
struct Project;
class ProjectDocument;
class VariableActions;
class VariableDialog;
class VariableFilterModel;
class VariableTableModel;
class WatchedFile;

// The project's variables in a sortable table with a filter box, with open,
// save, add and delete, undo and redo, and the properties dialog of a
// variable on Enter or double click.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // setup's plug-ins, help folder and mode serve every dialog; the catalog
    // and names come from the project.
    explicit MainWindow(const DialogSetup &setup, QWidget *parent = nullptr);

    // Shows the file's project; on failure reports why and keeps the one shown.
    // cancelled (when given) tells whether the user cancelled the open.
    bool openFile(const QString &path, bool *cancelled = nullptr);
    // On failure reports why and keeps the edits, to be saved elsewhere.
    // When the file changed on disk since it was opened or saved, asks first
    // (overwrite, reload or cancel); false unless the project was written.
    // This and openFile refuse (false, with a note in the status bar) while
    // an open or save runs.
    bool saveFile(const QString &path);

    // The window with every alarm of the project, made on first use.
    AlarmOverviewWindow *showAlarmOverview();

    // File > Compare With...: what differs from the project shown to the
    // file's, in the comparison window. Null when the file was not read.
    CompareWindow *compareWith(const QString &path);
    // File > Changes Since Saved: what differs from the file as it was last
    // opened or saved to the project shown. Null when the file was not read
    // or was changed on disk since.
    CompareWindow *showChangesSinceSaved();

    // A window-modal note that leaves the window usable behind it; the
    // names it is about, if any, listed below its text.
    void showError(const QString &text, const QStringList &names = QStringList());

    // The properties dialog of the variable in the project's row, shown
    // window-modal, on the tab of the page with that category if given; it
    // deletes itself when closed, and closes when the project is replaced or
    // its rows move. Null while a project is opened or saved.
    VariableDialog *openProperties(int row, const QString &category = QString());

    // Work on the project in the background (open, save, a change of many
    // variables). Meanwhile the window takes nothing that would act on the
    // project (which is being replaced, read or written): those actions are
    // disabled, and the other ways to them refused. False when refused too.
    bool runProjectTask(const QString &label, const BackgroundTask::Work &work, bool *cancelled);

    // The project shown, with its edits. Its file is windowFilePath().
    const Project &project() const;
    // The text of the newest error shown, for the start to repeat on standard
    // error.
    const QString &lastError() const { return m_lastError; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    // True, with a note in the status bar, while such a task runs.
    bool refusedWhileBusy();
    void chooseAndOpen();
    void chooseAndCompare();
    // Reads a project to compare with; false when it was not (told the user).
    bool readToCompare(const QString &path, Project &project, FileStamp &stamp);
    CompareWindow *showDifferences(const Project &before, const Project &after,
                                   const QString &beforeName, const QString &afterName);
    // The user's copy of the sample project (made on first use).
    void openSample();
    void showPluginProblems();
    // An open or save that did not happen: cancelNote in the status bar when
    // the user cancelled it, else error in an error box.
    void reportNotDone(bool cancelled, const QString &cancelNote, const QString &error);
    bool save();
    bool saveAs();
    void updateTitle();
    // Before the project shown is closed or replaced: asks to save unsaved
    // changes; false when they stay (the user cancelled, or saving failed).
    bool mayDiscardChanges(const QString &question);
    // expected: what the file must still hold when the save replaces it;
    // null when nothing is to be compared.
    bool mayOverwrite(const QString &filePath, FileStamp &expected);
    void tellChangedOnDisk();
    void tellRemovedFromDisk();
    void showDiskNotice(QMessageBox *notice);

    DialogSetup m_setup;
    QString m_lastError;
    ProjectDocument *m_document;
    VariableTableModel *m_variables;
    VariableFilterModel *m_filter;
    QTableView *m_view;
    QLineEdit *m_filterEdit;
    QUndoStack *m_undo;
    VariableActions *m_actions;
    QActionGroup *m_projectActions;
    bool m_busy = false;
    AlarmOverviewWindow *m_overview = nullptr;
    CompareWindow *m_compare = nullptr;
    WatchedFile *m_watched;
    QPointer<QMessageBox> m_diskNotice;
};

} // namespace app
} // namespace host
} // namespace orv
