/*
 * Marks the wanted rows as flags, then walks the project once, so the result is in project order
 * without duplicates.
 */
#include "host/app/core/alarmcsv/ExportedVariables.h"

#include "variable/dialog/plugins/alarming/AlarmKeys.h"

namespace orv {
namespace host {
namespace app {

std::vector<int> exportedVariables(const Project &project, const QList<int> &rows)
{
    using variable::dialog::plugins::alarmingCategoryText;
    std::vector<bool> wanted(static_cast<std::size_t>(project.variables.size()), rows.isEmpty());
    // Indexes outside the project are ignored: with 4 variables, rows 5, 2, 2, -1 mark only 2,
    // which still needs the category.
    for (int row : rows)
        if (row >= 0 && row < project.variables.size())
            wanted[static_cast<std::size_t>(row)] = true;
    std::vector<int> variables;
    for (int row = 0; row < project.variables.size(); ++row)
        if (wanted[static_cast<std::size_t>(row)] &&
            project.variables.at(row).properties.hasCategoryName(alarmingCategoryText))
            variables.push_back(row);
    return variables;
}

} // namespace app
} // namespace host
} // namespace orv
