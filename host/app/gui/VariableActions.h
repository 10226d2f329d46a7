#pragma once

#include "host/app/core/alarmcsv/CsvDialect.h"
#include "host/app/core/project/Variable.h"
#include "host/app/gui/BackgroundTask.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class QMainWindow;
class QTableView;
class QUndoStack;

namespace orv {
namespace host {
namespace app {

class ImportDialog;
class VariableFilterModel;
class VariableTableModel;

// What the main window does with the variables the user selected: delete
// them, copy one's alarm settings and paste them onto others, keep them as
// an alarm profile and apply one, export and import alarm settings. Every change is one step on the
// undo stack.
class VariableActions : public QObject {
    Q_OBJECT

public:
    // Runs work off the window's thread with progress and Cancel, as the
    // window runs its opens and saves; false when it did not finish.
    using TaskRunner = std::function<bool(const QString &label, const BackgroundTask::Work &work,
                                          bool *cancelled)>;

    // The dialogs it asks with, and its status messages, are the window's.
    VariableActions(QMainWindow *window, VariableTableModel *model, VariableFilterModel *filter,
                    QTableView *view, QUndoStack *undoStack, TaskRunner runTask);

    // Runs work as the window runs its opens and saves; false when it did not finish.
    bool runTask(const QString &label, const BackgroundTask::Work &work, bool *cancelled) const
    {
        return m_runTask(label, work, cancelled);
    }

    // The project rows of the selected variables, ascending.
    QList<int> selectedRows() const;
    // Selects these project rows (those the filter shows) and makes the
    // first one current.
    void selectRows(const QList<int> &rows);

    void addVariable();
    void deleteSelected();

    // Remembers the current variable's alarm settings.
    void copyAlarmSettings();
    bool hasCopiedAlarmSettings() const { return m_copied.has_value(); }
    // Gives every selected variable of the same alarm table the remembered
    // settings, as one undo step; names the others in one message.
    void pasteAlarmSettings();

    // Asks for a name and keeps the current variable's alarm settings under
    // it (asking first whether to replace a profile of that name).
    void saveAlarmProfile();
    // The profile's settings to the selection, as a paste of them: one undo
    // step, the variables of another alarm table named in one message.
    void applyAlarmProfile(const QString &name);
    // False, with a message for a name that is empty or taken, when nothing
    // was renamed.
    bool renameAlarmProfile(const QString &from, const QString &to);
    void deleteAlarmProfile(const QString &name);

    // Asks for a file, then exports or imports.
    void chooseExport(bool selectionOnly);
    void chooseImport();
    // The alarm settings of the selection, or of every variable, to path,
    // a table in the dialect.
    bool exportTo(const QString &path, bool selectionOnly,
                  const CsvDialect &dialect = CsvDialect::standard());
    // Checks the table; the dialog shows the faults or the summary, and
    // Apply there makes it one undo step. Null when the file cannot be read.
    ImportDialog *importFrom(const QString &path);

signals:
    void copiedChanged(bool copied);
    // The window opens the variable's properties dialog.
    void propertiesWanted(int row);
    // The window shows the error, with the names it is about.
    void failed(const QString &text, const QStringList &names = QStringList());

private:
    // What a paste says, in its source's words.
    struct ApplyTexts {
        QString progress;
        std::function<QString(int changed)> command;
        QString cancelled;
        std::function<QString(const QString &names)> refusedFew;
        std::function<QString(int count, const QString &firstNames)> refusedMany;
    };
    // The source's alarm settings to every selected variable of its table,
    // off the window's thread with progress and Cancel.
    void applyToSelection(const Variable &source, const ApplyTexts &texts);

    QMainWindow *m_window;
    VariableTableModel *m_model;
    VariableFilterModel *m_filter;
    QTableView *m_view;
    QUndoStack *m_undoStack;
    TaskRunner m_runTask;
    std::optional<Variable> m_copied;
};

} // namespace app
} // namespace host
} // namespace orv
