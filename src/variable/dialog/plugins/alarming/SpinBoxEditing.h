#pragma once

#include "EditorChange.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QVariant>
#include <QWidget>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The steps of the delegates whose editor is one kind of spin box, the same
// for every kind: SpinBox is the editor's class.

// Opens the editor on the cell's value in role, converted with toValue
// (&QVariant::toDouble, for example).
template <typename SpinBox, typename Value>
void setSpinBoxEditorData(QWidget *editor, const QModelIndex &index, int role,
                          Value (QVariant::*toValue)(bool *) const)
{
    if (auto *spinBox = qobject_cast<SpinBox *>(editor)) {
        spinBox->setValue((index.data(role).*toValue)(nullptr));
        markOpened(spinBox);
    }
}

// Writes the editor's value to the cell in the edit role, when the user
// changed it.
template <typename SpinBox>
void setSpinBoxModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index)
{
    auto *spinBox = qobject_cast<SpinBox *>(editor);
    if (spinBox && changedByUser(spinBox))
        model->setData(index, QVariant(spinBox->value()), Qt::EditRole);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
