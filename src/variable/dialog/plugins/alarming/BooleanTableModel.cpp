#include "BooleanTableModel.h"

#include "BadStatusAlarm.h"
#include "BooleanAlarm.h"
#include "ExtraColumnTitles.h"

#include <iterator>

#include <memory>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {

static_assert(int(BooleanTableModel::alarmOnColumn) == int(TableModelBase::firstExtraColumn) &&
                  int(BooleanTableModel::logColumn) == int(TableModelBase::commonColumnCount),
              "one extra column after \"Name\"");

BooleanAlarm *asBooleanAlarm(Alarm *alarm)
{
    return alarm && alarm->kind() == kindBoolean ? static_cast<BooleanAlarm *>(alarm) : nullptr;
}

} // namespace

BooleanTableModel::BooleanTableModel(QObject *parent)
    : TableModelBase(extraColumnTitles.boolean.data(),
                     static_cast<int>(extraColumnTitles.boolean.size()), parent)
{
    std::unique_ptr<Alarm> rows[] = {
        std::unique_ptr<Alarm>(new BooleanAlarm(false, QStringLiteral("Boolean"), QStringLiteral("High"), 1, QStringLiteral("Auto"), QString(), QString(), true)),
        std::unique_ptr<Alarm>(new BadStatusAlarm(false, QStringLiteral("Status"), 1, QStringLiteral("Auto"), QString(), QString(), true)),
    };
    setAlarms(rows);
}

QVariant BooleanTableModel::data(const QModelIndex &index, int role) const
{
    if (index.column() != alarmOnColumn || (role != Qt::DisplayRole && role != Qt::EditRole))
        return TableModelBase::data(index, role);
    const BooleanAlarm *alarm = asBooleanAlarm(alarmAt(index));
    return alarm ? QVariant(alarm->alarmOn()) : QVariant();
}

bool BooleanTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.column() != alarmOnColumn || role != Qt::EditRole)
        return TableModelBase::setData(index, value, role);
    BooleanAlarm *alarm = asBooleanAlarm(alarmAt(index));
    if (!alarm)
        return false;
    alarm->setAlarmOn(value.toString());
    return true;
}

Qt::ItemFlags BooleanTableModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = TableModelBase::flags(index);
    if (index.column() != alarmOnColumn || flags == Qt::NoItemFlags)
        return flags;
    // The other rows have nothing in this column to edit.
    if (asBooleanAlarm(alarmAt(index)))
        return flags | Qt::ItemIsEditable;
    return flags & ~Qt::ItemIsEditable;
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
