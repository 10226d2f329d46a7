/*
 * Shows and edits the state text of a BooleanAlarm in the single extra column. The constructor
 * builds the Boolean and bad-status alarms and hands them to the base, which answers for the other
 * columns. An edit changes the alarm object only; storing it is left to the alarm's write().
 */
#include "BooleanTableModel.h"

#include "AlarmKeys.h"
#include "BooleanAlarm.h"
#include "ExtraColumnTitles.h"

#include <memory>
#include <type_traits>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {

// With one extra column the last index equals the common count: 8 common columns and "Alarm On"
// make 9, so logColumn is 8.
static_assert(int(BooleanTableModel::alarmOnColumn) == int(TableModelBase::firstExtraColumn) &&
                  int(BooleanTableModel::logColumn) == int(TableModelBase::commonColumnCount),
              "one extra column after \"Name\"");

} // namespace

BooleanTableModel::BooleanTableModel(QObject *parent)
    : TableModelBase(extraColumnTitles.boolean.data(),
                     static_cast<int>(extraColumnTitles.boolean.size()), parent)
{
    std::unique_ptr<Alarm> rows[] = {
        std::make_unique<BooleanAlarm>(defaultEnabled, QLatin1String(booleanKey),
                                       QStringLiteral("High"), defaultPriority, defaultAckType(),
                                       QString(), QString(), defaultAllowLog),
        newBadStatusRow(),
    };
    static_assert(std::extent<decltype(rows)>::value == alarmRows, "one row per alarm");
    setAlarms(rows);
}

QVariant BooleanTableModel::data(const QModelIndex &index, int role) const
{
    // Roles other than display and edit go to the base for the extra column too.
    if (!isExtraColumn(index.column()) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return TableModelBase::data(index, role);
    // The cast is valid because kindBoolean is the kind BooleanAlarm gives its base. Without such
    // an alarm for the cell the result is an invalid QVariant, which a view shows as blank.
    const auto *alarm = static_cast<const BooleanAlarm *>(extraValueAlarm(index, kindBoolean));
    return alarm ? QVariant(alarm->alarmOn()) : QVariant();
}

bool BooleanTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isExtraColumn(index.column()) || role != Qt::EditRole)
        return TableModelBase::setData(index, value, role);
    auto *alarm = static_cast<BooleanAlarm *>(extraValueAlarm(index, kindBoolean));
    if (!alarm)
        return false;
    alarm->setAlarmOn(value.toString());
    return true;
}

Qt::ItemFlags BooleanTableModel::flags(const QModelIndex &index) const
{
    return extraColumnFlags(index, kindBoolean);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
