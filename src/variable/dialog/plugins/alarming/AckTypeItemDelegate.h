#pragma once

#include <QItemDelegate>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Edits an alarm's acknowledgement type by choosing among the types the host
// offers for the row's alarm.
class AckTypeItemDelegate : public QItemDelegate {
    Q_OBJECT

public:
    explicit AckTypeItemDelegate(QObject *parent = nullptr);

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
