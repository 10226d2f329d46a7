/*
 * Undoable edits of the variable table, made for an undo stack, which calls redo() when a command
 * is pushed. The constructors therefore change nothing: they set the text and record the rows and
 * values that redo() and undo() need. Rows are plain numbers, so a command fits the model only in
 * the state before or after its own edit, as the stack's order ensures.
 */
#include "host/app/ProjectCommands.h"

#include "host/app/VariableTableModel.h"

#include <QCoreApplication>

#include <algorithm>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProjectCommands)
};
} // namespace

InsertVariableCommand::InsertVariableCommand(VariableTableModel *model, int row,
                                             const Variable &variable)
    : model(model), row(row), variable(variable)
{
    setText(Text::tr("Add %1").arg(variable.name));
}

void InsertVariableCommand::redo()
{
    model->insertVariable(row, variable);
}

void InsertVariableCommand::undo()
{
    model->removeVariable(row);
}

RemoveVariablesCommand::RemoveVariablesCommand(VariableTableModel *model, QList<int> rows)
    : model(model)
{
    // Ascending order matters for putting rows back: with rows 1 and 3 removed, 3 is the right
    // place again only once 1 has returned.
    std::sort(rows.begin(), rows.end());
    for (int row : rows)
        removed.append({row, model->project().variables.at(row)});
    // The second form also covers an empty list, for which first() would have nothing to return.
    setText(removed.size() == 1 ? Text::tr("Delete %1").arg(removed.first().second.name)
                                : Text::tr("Delete %n variables", nullptr, removed.size()));
}

void RemoveVariablesCommand::redo()
{
    QList<int> rows;
    for (const auto &entry : removed)
        rows.append(entry.first);
    model->removeVariables(rows);
}

void RemoveVariablesCommand::undo()
{
    model->insertVariables(removed);
}

ChangeVariablesCommand::ChangeVariablesCommand(VariableTableModel *model, const QString &text,
                                               const QList<QPair<int, Variable>> &changes)
    : model(model)
{
    setText(text);
    for (const auto &change : changes) {
        rows.append(change.first);
        // Read from the model now, so the command has to be created before the change is made. A
        // row listed twice keeps its original value in both entries, and undo() still restores it.
        before.append(model->project().variables.at(change.first));
        after.append(change.second);
    }
}

void ChangeVariablesCommand::redo()
{
    for (int i = 0; i < rows.size(); ++i)
        model->setVariable(rows.at(i), after.at(i));
}

void ChangeVariablesCommand::undo()
{
    for (int i = 0; i < rows.size(); ++i)
        model->setVariable(rows.at(i), before.at(i));
}

} // namespace app
} // namespace host
} // namespace orv
