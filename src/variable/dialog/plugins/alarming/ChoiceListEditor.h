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
// Selects the item spelling the cell's text, case included. A text that is
// not among the choices is shown as a first entry of its own that cannot be
// chosen again; an empty one selects nothing.
void setChoiceEditorData(QWidget *editor, const QModelIndex &index);
// Writes the chosen item's text; writes nothing while no choice is current
// or the cell's own text is still shown, so opening a cell changes nothing.
void setChoiceModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index);

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
