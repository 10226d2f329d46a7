/*
 * Maps the three extra columns of the bit-array row to the condition and masks of a BitArrayAlarm.
 * The constructor hands both alarms to the base; data() and setData() then serve the extra columns
 * and pass other columns and roles on to TableModelBase. Both fetch the alarm through
 * extraValueAlarm() on each call, and when it gives none the cell reads as empty and refuses the
 * edit.
 */
#include "BitArrayTableModel.h"

#include "AlarmKeys.h"
#include "BitArrayAlarm.h"
#include "ExtraColumnTitles.h"

#include <memory>
#include <type_traits>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {

// logColumn comes last, so with 8 common and 3 extra columns its index is 10, that is 8 + 2.
// data() and setData() rely on this count: their last branch takes whatever is neither
// alarmOnColumn nor invertColumn to be maskColumn.
static_assert(int(BitArrayTableModel::alarmOnColumn) == int(TableModelBase::firstExtraColumn) &&
                  int(BitArrayTableModel::logColumn) == int(TableModelBase::commonColumnCount) + 2,
              "three extra columns after \"Name\"");

// The bit-array row's own defaults: no bit inverted, every bit selected.
constexpr std::uint32_t defaultInvertMask = 0;
constexpr std::uint32_t defaultSelectMask = 0xFFFFFFFFu;

// An editor gets the plain number, a cell the padded text: a mask of 255 is 255 for EditRole and
// "0x000000ff" otherwise.
QVariant maskValue(std::uint32_t mask, int role)
{
    if (role == Qt::EditRole)
        return mask;
    return QStringLiteral("0x%1").arg(mask, 8, 16, QLatin1Char('0'));
}

} // namespace

BitArrayTableModel::BitArrayTableModel(QObject *parent)
    : TableModelBase(extraColumnTitles.bitArray.data(),
                     static_cast<int>(extraColumnTitles.bitArray.size()), parent)
{
    std::unique_ptr<Alarm> rows[] = {
        std::make_unique<BitArrayAlarm>(defaultEnabled, QLatin1String(bitArrayKey),
                                        QStringLiteral("Any"), defaultInvertMask, defaultSelectMask,
                                        defaultPriority, defaultAckType(), QString(), QString(),
                                        defaultAllowLog),
        newBadStatusRow(),
    };
    // A row added above without raising alarmRows stops the build.
    static_assert(std::extent<decltype(rows)>::value == alarmRows, "one row per alarm");
    setAlarms(rows);
}

QVariant BitArrayTableModel::data(const QModelIndex &index, int role) const
{
    if (!isExtraColumn(index.column()) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return TableModelBase::data(index, role);
    // The unchecked cast relies on the kind asked for: kindBitArray is what BitArrayAlarm passes
    // to Alarm as its kind.
    const auto *alarm = static_cast<const BitArrayAlarm *>(extraValueAlarm(index, kindBitArray));
    if (!alarm)
        return QVariant();
    switch (index.column()) {
    case alarmOnColumn:
        return alarm->alarmOn();
    case invertColumn:
        return maskValue(alarm->invertMask(), role);
    default:
        return maskValue(alarm->selectMask(), role);
    }
}

bool BitArrayTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isExtraColumn(index.column()) || role != Qt::EditRole)
        return TableModelBase::setData(index, value, role);
    auto *alarm = static_cast<BitArrayAlarm *>(extraValueAlarm(index, kindBitArray));
    if (!alarm)
        return false;
    if (index.column() == alarmOnColumn) {
        alarm->setAlarmOn(value.toString());
        return true;
    }
    // A value that is no number is refused rather than taken as mask 0.
    bool ok = false;
    // Text converts as decimal: 255 and "255" both give the mask 0xff, but the displayed form
    // "0x000000ff" fails, so an editor has to hand over the number.
    const std::uint32_t mask = value.toUInt(&ok);
    if (!ok)
        return false;
    if (index.column() == invertColumn)
        alarm->setInvertMask(mask);
    else
        alarm->setSelectMask(mask);
    return true;
}

Qt::ItemFlags BitArrayTableModel::flags(const QModelIndex &index) const
{
    return extraColumnFlags(index, kindBitArray);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
