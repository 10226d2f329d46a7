/*
 * Applies edits to the one project it holds and announces them by signals. The revision is raised
 * after the data has changed and before the closing signal, so a listener already sees the new
 * number. Lists of up to 32 rows go through the single-row methods, each row with its own signals
 * and revision; longer ones are rebuilt in one pass and count as one change. Row numbers are not
 * checked here.
 */
#include "host/app/core/document/ProjectDocument.h"

#include "host/app/core/runtime/DiscardLater.h"

#include <algorithm>

namespace orv {
namespace host {
namespace app {

namespace {
// Beyond this many rows replacing every row is quicker for a view than being
// told of each one.
constexpr int rowByRowLimit = 32;
} // namespace

ProjectDocument::ProjectDocument(QObject *parent) : QObject(parent)
{
}

ProjectDocument::ProjectDocument(Project project, QObject *parent)
    : QObject(parent), m_project(std::move(project))
{
}

void ProjectDocument::setProject(Project project)
{
    emit aboutToReplaceVariables();
    Project old = std::move(m_project);
    m_project = std::move(project);
    ++m_revision;
    emit variablesReplaced();
    emit profilesChanged();
    // The old project is kept until the listeners have been told of the new one.
    discardLater(std::move(old));
}

void ProjectDocument::swapProfiles(QList<AlarmProfile> &profiles)
{
    // The caller's list now holds the former profiles, so a second call with it undoes the first.
    std::swap(m_project.profiles, profiles);
    ++m_revision;
    emit profilesChanged();
}

void ProjectDocument::setVariable(int row, const Variable &variable)
{
    m_project.variables[row] = variable;
    ++m_revision;
    emit variablesChanged(row, row);
}

void ProjectDocument::swapVariables(const QList<int> &rows, QList<Variable> &variables,
                                    bool backwards)
{
    if (rows.isEmpty())
        return;
    for (int step = 0; step < rows.size(); ++step) {
        // With row 2 given twice, holding X, and variables A, B, the forward pass leaves B in the
        // row and X, A in the list. Going backwards puts A, then X, back.
        const int i = backwards ? rows.size() - 1 - step : step;
        std::swap(m_project.variables[rows.at(i)], variables[i]);
    }
    ++m_revision;
    // The rows may come in any order, so the span is searched for.
    const auto [first, last] = std::minmax_element(rows.cbegin(), rows.cend());
    emit variablesChanged(*first, *last);
}

void ProjectDocument::insertVariable(int row, const Variable &variable)
{
    emit aboutToInsertVariable(row);
    m_project.variables.insert(row, variable);
    ++m_revision;
    emit variableInserted(row);
}

void ProjectDocument::removeVariable(int row)
{
    emit aboutToRemoveVariable(row);
    m_project.variables.removeAt(row);
    ++m_revision;
    emit variableRemoved(row);
}

void ProjectDocument::removeVariables(const QList<int> &rows)
{
    if (rows.size() <= rowByRowLimit) {
        // From the last row up, so that a removal does not shift the rows still to be removed.
        for (auto row = rows.crbegin(); row != rows.crend(); ++row)
            removeVariable(*row);
        return;
    }
    emit aboutToReplaceVariables();
    QList<Variable> kept;
    kept.reserve(m_project.variables.size() - rows.size());
    // Moves along rows in step with the loop, which needs them ascending and without duplicates: a
    // repeated row would never match again and would hold up the rest.
    auto removed = rows.cbegin();
    for (int row = 0; row < m_project.variables.size(); ++row) {
        if (removed != rows.cend() && *removed == row)
            ++removed;
        else
            kept.append(m_project.variables.at(row));
    }
    m_project.variables = kept;
    ++m_revision;
    emit variablesReplaced();
}

void ProjectDocument::insertVariables(const QList<QPair<int, Variable>> &entries)
{
    if (entries.size() <= rowByRowLimit) {
        for (const auto &entry : entries)
            insertVariable(entry.first, entry.second);
        return;
    }
    emit aboutToReplaceVariables();
    QList<Variable> merged;
    merged.reserve(m_project.variables.size() + entries.size());
    auto entry = entries.cbegin();
    auto old = m_project.variables.cbegin();
    while (entry != entries.cend() || old != m_project.variables.cend()) {
        // The rows count in the finished list: old a, b with x at 0 and y at 2 give x, a, y, b.
        if (entry != entries.cend() && entry->first == merged.size())
            merged.append((entry++)->second);
        else
            merged.append(*old++);
    }
    m_project.variables = merged;
    ++m_revision;
    emit variablesReplaced();
}

} // namespace app
} // namespace host
} // namespace orv
