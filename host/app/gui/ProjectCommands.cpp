/*
 * Turns edits of a project into steps of an undo stack. A constructor only records rows and
 * values; the document changes in redo, which QUndoStack::push calls at once, so a command must be
 * built while its rows still fit the project. Insert and remove mirror each other, while the two
 * change commands swap what they hold with the document, so redo and undo must alternate, as the
 * stack makes them.
 */
#include "host/app/gui/ProjectCommands.h"

#include "host/app/core/document/ProjectDocument.h"
#include "host/app/core/runtime/DiscardLater.h"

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

InsertVariableCommand::InsertVariableCommand(ProjectDocument *document, int row,
                                             const Variable &variable)
    : m_document(document), m_row(row), m_variable(variable)
{
    setText(Text::tr("Add %1").arg(variable.name));
}

void InsertVariableCommand::redo()
{
    m_document->insertVariable(m_row, m_variable);
}

void InsertVariableCommand::undo()
{
    m_document->removeVariable(m_row);
}

RemoveVariablesCommand::RemoveVariablesCommand(ProjectDocument *document, QList<int> rows)
    : m_document(document)
{
    std::sort(rows.begin(), rows.end());
    // Copies the variables while they are still in place, since undo has nothing else to restore
    // them from: rows 4 and 1 are kept as 1 and 4, each with its variable.
    for (int row : rows)
        m_removed.append({row, document->project().variables.at(row)});
    setText(m_removed.size() == 1 ? Text::tr("Delete %1").arg(m_removed.first().second.name)
                                  : Text::tr("Delete %n variables", nullptr, m_removed.size()));
}

void RemoveVariablesCommand::redo()
{
    QList<int> rows;
    for (const auto &entry : m_removed)
        rows.append(entry.first);
    m_document->removeVariables(rows);
}

void RemoveVariablesCommand::undo()
{
    m_document->insertVariables(m_removed);
}

ChangeVariablesCommand::ChangeVariablesCommand(ProjectDocument *document, const QString &text,
                                               const QList<QPair<int, Variable>> &changes)
    : m_document(document)
{
    setText(text);
    m_rows.reserve(changes.size());
    m_other.reserve(changes.size());
    // Entry i of m_rows and entry i of m_other belong together; swapVariables gets both lists.
    for (const auto &change : changes) {
        m_rows.append(change.first);
        m_other.append(change.second);
    }
}

ChangeVariablesCommand::~ChangeVariablesCommand()
{
    discardLater(std::move(m_other));
}

void ChangeVariablesCommand::redo()
{
    m_document->swapVariables(m_rows, m_other);
}

void ChangeVariablesCommand::undo()
{
    m_document->swapVariables(m_rows, m_other, true);
}

ChangeProfilesCommand::ChangeProfilesCommand(ProjectDocument *document, const QString &text,
                                             const QList<AlarmProfile> &profiles)
    : m_document(document), m_other(profiles)
{
    setText(text);
}

void ChangeProfilesCommand::redo()
{
    m_document->swapProfiles(m_other);
}

void ChangeProfilesCommand::undo()
{
    // The swap in redo left the former profiles in m_other, so the same call brings them back.
    m_document->swapProfiles(m_other);
}

} // namespace app
} // namespace host
} // namespace orv
