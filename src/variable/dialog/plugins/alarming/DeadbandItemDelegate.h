#pragma once

#include "ShownTextItemDelegate.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Edits the "Deadband/Time" cell: a level alarm's deadband in percent, or the
// rate-of-change alarm's time in whole units. Other rows get no editor. The
// row's kind is looked up anew in each step.
class DeadbandItemDelegate : public ShownTextItemDelegate {
    Q_OBJECT

public:
    explicit DeadbandItemDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // A deadband shows with its unit, "1 %", as its editor shows it; the
    // model's value stays the number. Empty for the other rows, which paint
    // as any cell.
    QString shownText(const QModelIndex &index, const QLocale &locale) const override;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
