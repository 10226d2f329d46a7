#pragma once

#include <QItemDelegate>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The delegate of the check-box columns ("Enabled", "Log?"): the box sits in
// the middle of the cell and toggles on a mouse release inside it or on the
// space or select key. The model's flags decide whether the cell may toggle.
class EnabledColumnItemDelegate : public QItemDelegate {
    Q_OBJECT

public:
    explicit EnabledColumnItemDelegate(QObject *parent = nullptr);

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

protected:
    // A selected cell is highlighted behind its box, never over it.
    void drawDisplay(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                     const QString &text) const override;
    // The cell has no text, so the frame goes around the whole cell.
    void drawFocus(QPainter *painter, const QStyleOptionViewItem &option,
                   const QRect &rect) const override;
    void drawCheck(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                   Qt::CheckState state) const override;

private:
    // Where the box is drawn and hit: centred in the cell less the focus
    // frame's margin on either side.
    QRect checkRect(const QStyleOptionViewItem &option) const;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
