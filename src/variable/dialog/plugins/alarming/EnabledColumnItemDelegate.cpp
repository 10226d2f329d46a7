#include "_EnabledColumnItemDelegate.h"

#include "Check.h"
#include "QtVersionCompat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

EnabledColumnItemDelegate::EnabledColumnItemDelegate(QObject *parent) : QItemDelegate(parent)
{
}

bool EnabledColumnItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                            const QStyleOptionViewItem &option,
                                            const QModelIndex &index)
{
    ALARMING_CHECK(event, return false);
    ALARMING_CHECK(model, return false);

    const Qt::ItemFlags flags = model->flags(index);
    if (!flags.testFlag(Qt::ItemIsUserCheckable) || !flags.testFlag(Qt::ItemIsEnabled))
        return false;

    const QVariant state = index.data(Qt::CheckStateRole);
    if (!state.isValid())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        // Only the left button toggles, as with any check box: a right click
        // out of context-menu habit must not switch an alarm.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !checkRect(option).contains(mousePosition(mouse)))
            return false;
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        // Presses and double clicks leave the view its own handling (selection).
        return false;
    }

    // A partially checked cell becomes checked, like an unchecked one.
    const int newState = state.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    return model->setData(index, QVariant(newState), Qt::CheckStateRole);
}

void EnabledColumnItemDelegate::drawFocus(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QRect &) const
{
    QItemDelegate::drawFocus(painter, option, option.rect);
}

void EnabledColumnItemDelegate::drawDisplay(QPainter *painter, const QStyleOptionViewItem &option,
                                            const QRect &rect, const QString &text) const
{
    // The cells have no text, and the empty text area overlaps the centred
    // box: filling it for a selected cell would paint over the box. The table
    // view highlights the whole selected cell behind the box already.
    if (text.isEmpty())
        return;
    QItemDelegate::drawDisplay(painter, option, rect, text);
}

void EnabledColumnItemDelegate::drawCheck(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QRect &, Qt::CheckState state) const
{
    QItemDelegate::drawCheck(painter, option, checkRect(option), state);
}

QRect EnabledColumnItemDelegate::checkRect(const QStyleOptionViewItem &option) const
{
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    const QRect area(option.rect.x() + margin, option.rect.y(), option.rect.width() - 2 * margin,
                     option.rect.height());
    const QSize boxSize = doCheck(option, option.rect, QVariant(int(Qt::Checked))).size();
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, boxSize, area);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
