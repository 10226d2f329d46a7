/*
 * Edits a priority cell in a whole-number box limited to the range that Alarm defines, with
 * filling and writing back left to the shared spin box helpers.
 */
#include "PriorityItemDelegate.h"

#include "Alarm.h"
#include "SpinBoxEditing.h"

#include <QSpinBox>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

PriorityItemDelegate::PriorityItemDelegate(QObject *parent) : QItemDelegate(parent)
{
}

QWidget *PriorityItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &) const
{
    auto *spinBox = new QSpinBox(parent);
    // The range must be set before the box is filled, because QSpinBox clamps what it is given:
    // its default range ends at 99, and a priority outside the limits set here opens as the
    // nearest one.
    spinBox->setRange(Alarm::minimumPriority, Alarm::maximumPriority);
    return spinBox;
}

void PriorityItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    setSpinBoxEditorData<QSpinBox>(editor, index, Qt::DisplayRole, &QVariant::toInt);
}

void PriorityItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    setSpinBoxModelData<QSpinBox>(editor, model, index);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
