#include "ChoiceListEditor.h"

#include <QAbstractItemModel>
#include <QComboBox>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

QComboBox *createChoiceEditor(QWidget *parent, const QStringList &choices)
{
    auto *comboBox = new QComboBox(parent);
    comboBox->addItems(choices);
    return comboBox;
}

void setChoiceEditorData(QWidget *editor, const QModelIndex &index)
{
    if (auto *comboBox = qobject_cast<QComboBox *>(editor)) {
        const QString text = index.data(Qt::DisplayRole).toString();
        comboBox->setCurrentIndex(
            comboBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void setChoiceModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index)
{
    if (auto *comboBox = qobject_cast<QComboBox *>(editor))
        model->setData(index, QVariant(comboBox->currentText()), Qt::EditRole);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
