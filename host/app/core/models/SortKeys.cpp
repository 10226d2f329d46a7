/*
 * Makes what a column is sorted by: first each variable's case-folded cell text, then ranks found
 * by comparing those texts.
 */
#include "host/app/core/models/SortKeys.h"

#include "host/app/core/models/SortRanks.h"
#include "host/app/core/models/VariableTableModel.h"

namespace orv {
namespace host {
namespace app {

QString sortKeyOf(const Variable &variable, int column)
{
    return VariableTableModel::cellText(variable, column).toCaseFolded();
}

SortKeys makeSortKeys(const QList<Variable> &variables, int column)
{
    SortKeys made;
    made.keys.reserve(static_cast<std::size_t>(variables.size()));
    for (const Variable &variable : variables)
        made.keys.push_back(sortKeyOf(variable, column));
    // The keys are complete by now, as several threads may read them here. Keys "b", "a", "b" give
    // ranks 1, 0, 1.
    made.ranks = sortRanks(made.keys.size(), [&made](int a, int b) {
        return made.keys[static_cast<std::size_t>(a)] < made.keys[static_cast<std::size_t>(b)];
    });
    return made;
}

} // namespace app
} // namespace host
} // namespace orv
