#pragma once

#include <QItemDelegate>

class QLocale;

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// A delegate whose cells show a text of its own rather than the model's value
// as Qt would write it (six digits): a number as the user typed it, with its
// unit. The cell is painted and sized to that text, and the view shows it as
// the cell's tool tip when it is cut off.
class ShownTextItemDelegate : public QItemDelegate {
    Q_OBJECT

public:
    explicit ShownTextItemDelegate(QObject *parent = nullptr);

    // The text of the cell; empty for a cell painted as any cell.
    virtual QString shownText(const QModelIndex &index, const QLocale &locale) const = 0;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // QItemDelegate::paint draws the text it makes of the model's value
    // through this; the cell's own text takes its place, so that the cell
    // is painted exactly as one holding that text.
    void drawDisplay(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                     const QString &text) const override;

private:
    // The text of the cell being painted; empty between paints.
    mutable QString m_shown;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
