#include "HexItemDelegate.h"

#include "EditorChange.h"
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
    if (auto *spinBox = qobject_cast<HexSpinBox *>(editor)) {
        spinBox->setValue(index.data(Qt::EditRole).toUInt());
        markOpened(spinBox);
    }
}

void HexItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                   const QModelIndex &index) const
{
    auto *spinBox = qobject_cast<HexSpinBox *>(editor);
    if (spinBox && changedByUser(spinBox))
        model->setData(index, QVariant(spinBox->value()), Qt::EditRole);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
