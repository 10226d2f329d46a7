/*
 * Paints and measures cells by the text that shownText gives instead of the model's own. During a
 * paint the text travels in m_shown: paint sets it, the base class calls drawDisplay, which swaps
 * it in, and paint clears it again. sizeHint runs outside a paint and so asks shownText itself.
 */
#include "ShownTextItemDelegate.h"

#include <QWidget>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

ShownTextItemDelegate::ShownTextItemDelegate(QObject *parent) : QItemDelegate(parent)
{
}

void ShownTextItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    m_shown = shownText(index, option.locale);
    QItemDelegate::paint(painter, option, index);
    m_shown.clear();
}

QSize ShownTextItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const QString text = shownText(index, option.locale);
    if (text.isEmpty())
        return QItemDelegate::sizeHint(option, index);
    // QItemDelegate::sizeHint, measuring the cell's text on one line.
    QRect decorationRect = rect(option, index, Qt::DecorationRole);
    QRect checkRect = rect(option, index, Qt::CheckStateRole);
    const QStyleOptionViewItem cellOption = setOptions(index, option);
    // The huge rectangle keeps the text from being wrapped or cut while it is measured.
    QRect displayRect = textRectangle(nullptr, QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                      cellOption.font, text);
    // The last argument asks for sizes only, not for final positions within the cell.
    doLayout(option, &checkRect, &decorationRect, &displayRect, true);
    return (decorationRect | displayRect | checkRect).size();
}

void ShownTextItemDelegate::drawDisplay(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QRect &rect, const QString &text) const
{
    // An empty m_shown means the cell has no text of its own, so the model's text is drawn.
    QItemDelegate::drawDisplay(painter, option, rect, m_shown.isEmpty() ? text : m_shown);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
