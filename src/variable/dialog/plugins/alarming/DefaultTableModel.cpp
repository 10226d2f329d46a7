/*
 * Builds a table whose only row is the bad-status alarm, and checks at compile time that its
 * column numbers and row count agree with their declarations.
 */
#include "DefaultTableModel.h"

#include <memory>
#include <type_traits>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

static_assert(int(DefaultTableModel::priorityColumn) == int(TableModelBase::commonPriority) &&
                  int(DefaultTableModel::logColumn) == int(TableModelBase::commonLog),
              "the common columns only");

DefaultTableModel::DefaultTableModel(QObject *parent) : TableModelBase(nullptr, 0, parent)
{
    std::unique_ptr<Alarm> rows[] = {newBadStatusRow()};
    // The array takes its length from its initializer, so adding a row without raising alarmRows
    // stops the build.
    static_assert(std::extent<decltype(rows)>::value == alarmRows, "one row per alarm");
    setAlarms(rows);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
