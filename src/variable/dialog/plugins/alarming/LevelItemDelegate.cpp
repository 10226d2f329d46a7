/*
 * Edits and paints the number of a level or rate-of-change row with a decimal box. createEditor
 * and setModelData each look up the row's alarm, while shownText goes by the type of the cell's
 * value. Filling and writing back are left to the shared spin box helpers.
 */
#include "LevelItemDelegate.h"

#include "AnalogAlarm.h"
#include "RowAlarm.h"
#include "ShownNumber.h"
#include "SpinBoxEditing.h"

#include <QDoubleSpinBox>

#include <limits>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {

// Only a limit and a change have a "Level/Change" value.
bool hasLevel(const Alarm *alarm)
{
    return alarm && (alarm->kind() == kindLevel || alarm->kind() == kindRateOfChange);
}

} // namespace

LevelItemDelegate::LevelItemDelegate(QObject *parent) : ShownTextItemDelegate(parent)
{
}

QWidget *LevelItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                         const QModelIndex &index) const
{
    const Alarm *alarm = rowAlarm(index);
    if (!hasLevel(alarm))
        return nullptr;

    auto *spinBox = new QDoubleSpinBox(parent);
    // A QDoubleSpinBox starts with the range 0 to 99.99, so without this a limit of 250 would open
    // as 99.99 and a negative one as 0.
    spinBox->setRange(-std::numeric_limits<double>::infinity(),
                      std::numeric_limits<double>::infinity());
    const auto *level = dynamic_cast<const AnalogAlarm *>(alarm);
    // The cast is null for an alarm that is not an AnalogAlarm; its box then keeps the default two
    // decimals.
    if (level && level->wholeLimit()) {
        spinBox->setDecimals(0);
        spinBox->setSingleStep(1.0);
    }
    return spinBox;
}

void LevelItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    setSpinBoxEditorData<QDoubleSpinBox>(editor, index, Qt::DisplayRole, &QVariant::toDouble);
}

void LevelItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                     const QModelIndex &index) const
{
    // The alarm is looked up again, so nothing is written if the row no longer holds a kind with a
    // level.
    if (hasLevel(rowAlarm(index)))
        setSpinBoxModelData<QDoubleSpinBox>(editor, model, index);
}

QString LevelItemDelegate::shownText(const QModelIndex &index, const QLocale &locale) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    // Tests the type held, not whether it converts: an integer 5 or the text "5" would convert to
    // a double, yet gives an empty string here.
    return value.userType() == QMetaType::Double ? shownNumber(value.toDouble(), locale)
                                                 : QString();
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
