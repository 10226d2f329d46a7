#include "HexItemDelegate.h"

#include "HexSpinBox.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

HexItemDelegate::HexItemDelegate(QObject *parent) : QItemDelegate(parent)
{
}

QWidget *HexItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &) const
{
    return new HexSpinBox(parent);
}

void HexItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *spinBox = qobject_cast<HexSpinBox *>(editor))
        spinBox->setValue(index.data(Qt::EditRole).toUInt());
}

void HexItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                   const QModelIndex &index) const
{
    if (auto *spinBox = qobject_cast<HexSpinBox *>(editor))
        model->setData(index, QVariant(spinBox->value()), Qt::EditRole);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
