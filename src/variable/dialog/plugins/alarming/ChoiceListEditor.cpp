#include "ChoiceListEditor.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QStandardItemModel>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {

// Marks the entry that shows a stored text the choices do not hold.
constexpr int keptTextRole = Qt::UserRole + 1;

} // namespace

QComboBox *createChoiceEditor(QWidget *parent, const QStringList &choices)
{
    auto *comboBox = new QComboBox(parent);
    comboBox->addItems(choices);
    // The cell may be narrower than the box needs for its longest choice and
    // its arrow: the editor then reaches over the next cell while it is open.
    comboBox->setMinimumWidth(comboBox->sizeHint().width());
    return comboBox;
}

void setChoiceEditorData(QWidget *editor, const QModelIndex &index)
{
    auto *comboBox = qobject_cast<QComboBox *>(editor);
    if (!comboBox)
        return;
    if (comboBox->count() > 0 && comboBox->itemData(0, keptTextRole).toBool())
        comboBox->removeItem(0);
    const QString text = index.data(Qt::DisplayRole).toString();
    const int found = comboBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0 || text.isEmpty()) {
        comboBox->setCurrentIndex(found);
        return;
    }
    // A stored text the host does not offer stays visible, and stays stored
    // unless the user picks a choice; it cannot be picked again once left.
    comboBox->insertItem(0, text);
    comboBox->setItemData(0, true, keptTextRole);
    if (auto *items = qobject_cast<QStandardItemModel *>(comboBox->model()))
        items->item(0)->setFlags(items->item(0)->flags() & ~Qt::ItemIsEnabled);
    comboBox->setCurrentIndex(0);
}

void setChoiceModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index)
{
    auto *comboBox = qobject_cast<QComboBox *>(editor);
    // Nothing chosen: the cell keeps what it holds.
    if (!comboBox || comboBox->currentIndex() < 0 ||
        comboBox->itemData(comboBox->currentIndex(), keptTextRole).toBool())
        return;
    model->setData(index, QVariant(comboBox->currentText()), Qt::EditRole);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
