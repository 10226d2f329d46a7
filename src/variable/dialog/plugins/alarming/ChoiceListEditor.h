#pragma once

#include <QStringList>

class QAbstractItemModel;
class QComboBox;
class QModelIndex;
class QWidget;

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The steps the choice delegates (acknowledgement type, alarm on) share: a
// fixed, non-editable list of texts, and the cell's text matched exactly.

QComboBox *createChoiceEditor(QWidget *parent, const QStringList &choices);
// Selects the item spelling the cell's text, case included; none when the
// text is not among the choices.
void setChoiceEditorData(QWidget *editor, const QModelIndex &index);
// Writes the current item's text, or the empty text when none is current.
void setChoiceModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index);

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
