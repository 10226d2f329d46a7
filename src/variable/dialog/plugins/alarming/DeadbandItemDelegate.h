#pragma once

#include <QItemDelegate>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Edits the "Deadband/Time" cell: a level alarm's deadband in percent, or the
// rate-of-change alarm's time in whole units. Other rows get no editor. The
// row's kind is looked up anew in each step.
class DeadbandItemDelegate : public QItemDelegate {
    Q_OBJECT

public:
    explicit DeadbandItemDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // A deadband is painted with its unit, "1 %", as its editor shows it; the
    // model's value stays the number. Other rows paint as any cell.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The text painted for a deadband; empty for the other rows.
    QString deadbandText(const QModelIndex &index, const QLocale &locale) const;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
