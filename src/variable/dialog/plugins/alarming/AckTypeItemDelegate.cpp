/*
 * Opens a choice editor for a table cell, filled with the acknowledgement types of the alarm
 * behind that row. The delegate keeps no state: the row's alarm supplies the choices, and the
 * shared choice-editor functions move the value between model and editor.
 */
#include "AckTypeItemDelegate.h"

#include "Alarm.h"
#include "ChoiceListEditor.h"
#include "RowAlarm.h"

#include <QComboBox>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

AckTypeItemDelegate::AckTypeItemDelegate(QObject *parent) : QItemDelegate(parent)
{
}

QWidget *AckTypeItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &index) const
{
    Alarm *alarm = rowAlarm(index);
    // A row without an alarm still gets an editor, with no choices.
    return createChoiceEditor(parent, alarm ? QStringList(alarm->ackTypes()) : QStringList());
}

void AckTypeItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    setChoiceEditorData(editor, index);
}

void AckTypeItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    setChoiceModelData(editor, model, index);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
