#pragma once

#include <QItemDelegate>
#include <QStringList>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Edits a text cell by choosing among a fixed list of choices, such as the
// alarm-on states the host offers.
class EnumItemDelegate : public QItemDelegate {
    Q_OBJECT

public:
    explicit EnumItemDelegate(const QStringList &choices, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    const QStringList &choices() const { return m_choices; }

private:
    const QStringList m_choices;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
