#include "PriorityItemDelegate.h"

#include "Alarm.h"
#include "EditorChange.h"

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
    spinBox->setRange(Alarm::minimumPriority, Alarm::maximumPriority);
    return spinBox;
}

void PriorityItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *spinBox = qobject_cast<QSpinBox *>(editor)) {
        spinBox->setValue(index.data(Qt::DisplayRole).toInt());
        markOpened(spinBox);
    }
}

void PriorityItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    auto *spinBox = qobject_cast<QSpinBox *>(editor);
    if (spinBox && changedByUser(spinBox))
        model->setData(index, QVariant(spinBox->value()), Qt::EditRole);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
