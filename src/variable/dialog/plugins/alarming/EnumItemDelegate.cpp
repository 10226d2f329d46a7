/*
 * Edits a text cell with a combo box built from a list given at construction. The overrides pass
 * straight to the shared choice editor functions, which hold the rules for matching and writing
 * back.
 */
#include "EnumItemDelegate.h"

#include "ChoiceListEditor.h"

#include <QComboBox>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The list is kept as a const copy, so different choices need a new delegate.
EnumItemDelegate::EnumItemDelegate(const QStringList &choices, QObject *parent)
    : QItemDelegate(parent), m_choices(choices)
{
}

QWidget *EnumItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    return createChoiceEditor(parent, m_choices);
}

void EnumItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    setChoiceEditorData(editor, index);
}

void EnumItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    setChoiceModelData(editor, model, index);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
