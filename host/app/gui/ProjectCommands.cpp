#include "host/app/gui/ProjectCommands.h"

#include "host/app/core/models/VariableTableModel.h"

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
    : m_model(model), m_row(row), m_variable(variable)
{
    setText(Text::tr("Add %1").arg(variable.name));
}

void InsertVariableCommand::redo()
{
    m_model->insertVariable(m_row, m_variable);
}

void InsertVariableCommand::undo()
{
    m_model->removeVariable(m_row);
}

RemoveVariablesCommand::RemoveVariablesCommand(VariableTableModel *model, QList<int> rows)
    : m_model(model)
{
    std::sort(rows.begin(), rows.end());
    for (int row : rows)
        m_removed.append({row, model->project().variables.at(row)});
    setText(m_removed.size() == 1 ? Text::tr("Delete %1").arg(m_removed.first().second.name)
                                  : Text::tr("Delete %n variables", nullptr, m_removed.size()));
}

void RemoveVariablesCommand::redo()
{
    QList<int> rows;
    for (const auto &entry : m_removed)
        rows.append(entry.first);
    m_model->removeVariables(rows);
}

void RemoveVariablesCommand::undo()
{
    m_model->insertVariables(m_removed);
}

ChangeVariablesCommand::ChangeVariablesCommand(VariableTableModel *model, const QString &text,
                                               const QList<QPair<int, Variable>> &changes)
    : m_model(model)
{
    setText(text);
    for (const auto &change : changes) {
        m_rows.append(change.first);
        m_before.append(model->project().variables.at(change.first));
        m_after.append(change.second);
    }
}

void ChangeVariablesCommand::redo()
{
    for (int i = 0; i < m_rows.size(); ++i)
        m_model->setVariable(m_rows.at(i), m_after.at(i));
}

void ChangeVariablesCommand::undo()
{
    for (int i = 0; i < m_rows.size(); ++i)
        m_model->setVariable(m_rows.at(i), m_before.at(i));
}

} // namespace app
} // namespace host
} // namespace orv
