#pragma once

#include <QItemDelegate>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Edits a bit mask cell in a HexSpinBox. The mask moves through the edit role
// as an unsigned integer, never through its display text.
class HexItemDelegate : public QItemDelegate {
    Q_OBJECT

public:
    explicit HexItemDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
