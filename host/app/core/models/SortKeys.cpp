#include "host/app/core/models/SortKeys.h"

#include "host/app/core/models/VariableTableModel.h"

#include <algorithm>
#include <numeric>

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
    std::vector<int> order(made.keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return made.keys[static_cast<std::size_t>(a)] < made.keys[static_cast<std::size_t>(b)];
    });
    made.ranks.resize(order.size());
    int rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto row = static_cast<std::size_t>(order[i]);
        if (i > 0 && made.keys[row] != made.keys[static_cast<std::size_t>(order[i - 1])])
            rank = static_cast<int>(i);
        made.ranks[row] = rank;
    }
    return made;
}

} // namespace app
} // namespace host
} // namespace orv
