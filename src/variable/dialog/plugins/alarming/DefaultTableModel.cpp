#include "DefaultTableModel.h"

#include "BadStatusAlarm.h"

#include <memory>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

static_assert(int(DefaultTableModel::priorityColumn) == int(TableModelBase::commonPriority) &&
                  int(DefaultTableModel::logColumn) == int(TableModelBase::commonLog),
              "the common columns only");

DefaultTableModel::DefaultTableModel(QObject *parent) : TableModelBase(nullptr, 0, parent)
{
    std::unique_ptr<Alarm> rows[] = {
        std::unique_ptr<Alarm>(new BadStatusAlarm(false, QStringLiteral("Status"), 1, QStringLiteral("Auto"), QString(), QString(), true)),
    };
    setAlarms(rows);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
