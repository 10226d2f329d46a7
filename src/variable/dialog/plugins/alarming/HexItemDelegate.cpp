/*
 * Edits an unsigned mask cell in a HexSpinBox by way of the shared spin box helpers, which are
 * told the box type and, for filling, the role and the conversion.
 */
#include "HexItemDelegate.h"

#include "HexSpinBox.h"
#include "SpinBoxEditing.h"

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
    // toUInt is needed for the upper half of the range: the mask 0x80000000 is 2147483648, one
    // more than toInt can return.
    setSpinBoxEditorData<HexSpinBox>(editor, index, Qt::EditRole, &QVariant::toUInt);
}

void HexItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                   const QModelIndex &index) const
{
    setSpinBoxModelData<HexSpinBox>(editor, model, index);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
