/*
 * Gives a table cell one of two editors by the kind of alarm in its row: a decimal box in percent
 * for a level, a whole-number box for a rate of change. setEditorData fills the box and then marks
 * it opened, and setModelData writes back only if changedByUser finds a difference from that mark.
 * Painting takes its text from shownText, which adds the unit for a level alone.
 */
#include "DeadbandItemDelegate.h"

#include "Alarm.h"
#include "Deadband.h"
#include "EditorChange.h"
#include "RowAlarm.h"
#include "ShownNumber.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

#include <limits>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {

const QString percentSuffix = QStringLiteral(" %");

// A row without an alarm yields 0 instead of a null dereference.
std::int32_t rowKind(const QModelIndex &index)
{
    const Alarm *alarm = rowAlarm(index);
    return alarm ? alarm->kind() : 0;
}

} // namespace

DeadbandItemDelegate::DeadbandItemDelegate(QObject *parent) : ShownTextItemDelegate(parent)
{
}

QWidget *DeadbandItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &index) const
{
    switch (rowKind(index)) {
    case kindLevel: {
        auto *spinBox = new QDoubleSpinBox(parent);
        spinBox->setRange(minimumDeadbandPercent, maximumDeadbandPercent);
        spinBox->setSuffix(percentSuffix);
        return spinBox;
    }
    case kindRateOfChange: {
        auto *spinBox = new QSpinBox(parent);
        spinBox->setRange(0, std::numeric_limits<std::int32_t>::max());
        return spinBox;
    }
    default:
        return nullptr;
    }
}

void DeadbandItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    switch (rowKind(index)) {
    case kindLevel:
        if (auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor)) {
            spinBox->setValue(value.toDouble());
            // The mark must follow the fill, because it records the text as the box shows it. With
            // the default two decimals 12.346 opens as 12.35, and leaving the cell untouched keeps
            // 12.346 in the model.
            markOpened(spinBox);
        }
        break;
    case kindRateOfChange:
        if (auto *spinBox = qobject_cast<QSpinBox *>(editor)) {
            // The time is unsigned: a time beyond the editor's range opens at
            // its top, where a signed conversion would wrap it to 0.
            const quint32 time = value.toUInt();
            spinBox->setValue(
                static_cast<int>(qMin<quint32>(time, static_cast<quint32>(spinBox->maximum()))));
            // The clamped text is what gets recorded, so a time of 3000000000 opens as 2147483647
            // but stays as it was unless the user edits it.
            markOpened(spinBox);
        }
        break;
    default:
        break;
    }
}

void DeadbandItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    auto *box = qobject_cast<QAbstractSpinBox *>(editor);
    if (!box || !changedByUser(box))
        return;
    // The kind is read again here. If the row changed kind while the box was open, the cast below
    // fails and nothing is written.
    switch (rowKind(index)) {
    case kindLevel:
        if (auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor))
            model->setData(index, QVariant(spinBox->value()), Qt::EditRole);
        break;
    case kindRateOfChange:
        if (auto *spinBox = qobject_cast<QSpinBox *>(editor))
            model->setData(index, QVariant(spinBox->value()), Qt::EditRole);
        break;
    default:
        break;
    }
}

QString DeadbandItemDelegate::shownText(const QModelIndex &index, const QLocale &locale) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    if (rowKind(index) != kindLevel || !value.isValid())
        return QString();
    return shownNumber(value.toDouble(), locale) + percentSuffix;
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
