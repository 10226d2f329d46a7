#pragma once

#include "host/app/core/project/AlarmProfile.h"
#include "host/app/core/project/Variable.h"

#include <QList>
#include <QPair>
#include <QUndoCommand>

namespace orv {
namespace host {
namespace app {

class ProjectDocument;

// The changes to a project, each one undo step, made through its document.
// Rows are the project's: the stack undoes in reverse order, so every row is
// where the command left it.

class InsertVariableCommand : public QUndoCommand {
public:
    InsertVariableCommand(ProjectDocument *document, int row, const Variable &variable);
    void redo() override;
    void undo() override;

private:
    ProjectDocument *m_document;
    int m_row;
    Variable m_variable;
};

class RemoveVariablesCommand : public QUndoCommand {
public:
    // rows: any order, no repeats.
    RemoveVariablesCommand(ProjectDocument *document, QList<int> rows);
    void redo() override;
    void undo() override;

private:
    ProjectDocument *m_document;
    QList<QPair<int, Variable>> m_removed; // ascending rows
};

// Replaces variables in place: a dialog's apply, a paste, an import.
class ChangeVariablesCommand : public QUndoCommand {
public:
    ChangeVariablesCommand(ProjectDocument *document, const QString &text,
                           const QList<QPair<int, Variable>> &changes);
    ~ChangeVariablesCommand() override;
    void redo() override;
    void undo() override;

private:
    ProjectDocument *m_document;
    QList<int> m_rows;
    // What the rows do not hold now: the variables after the change before
    // its redo, those before it after; each step swaps them with the rows.
    QList<Variable> m_other;
};

// Gives the project other alarm profiles: a save, a rename, a delete.
class ChangeProfilesCommand : public QUndoCommand {
public:
    ChangeProfilesCommand(ProjectDocument *document, const QString &text,
                          const QList<AlarmProfile> &profiles);
    void redo() override;
    void undo() override;

private:
    ProjectDocument *m_document;
    QList<AlarmProfile> m_other; // as for ChangeVariablesCommand
};

} // namespace app
} // namespace host
} // namespace orv
