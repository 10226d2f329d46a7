#pragma once

#include "host/app/core/project/Project.h"

#include <QList>

#include <vector>

namespace orv {
namespace host {
namespace app {

// The variables an alarm table or workbook holds, by their index in the
// project and in its order: those of rows (every variable when rows is empty)
// that include the alarms page's category.
std::vector<int> exportedVariables(const Project &project, const QList<int> &rows);

} // namespace app
} // namespace host
} // namespace orv
