#pragma once

#include <QItemDelegate>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Edits an alarm's priority in a spin box limited to the range the model stores.
class PriorityItemDelegate : public QItemDelegate {
    Q_OBJECT

public:
    explicit PriorityItemDelegate(QObject *parent = nullptr);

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
