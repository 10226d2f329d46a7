#pragma once

#include "ShownTextItemDelegate.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Edits the "Level/Change" cell: the limit of a level alarm, whole numbers
// for an integer variable, or the change of the rate-of-change alarm. Other
// rows get no editor.
class LevelItemDelegate : public ShownTextItemDelegate {
    Q_OBJECT

public:
    explicit LevelItemDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // A limit or change as the user typed it (shownNumber); empty for the
    // bad-status row.
    QString shownText(const QModelIndex &index, const QLocale &locale) const override;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
