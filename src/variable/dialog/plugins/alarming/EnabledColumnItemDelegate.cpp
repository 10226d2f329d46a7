#include "_EnabledColumnItemDelegate.h"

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
    Q_ASSERT(event);
    Q_ASSERT(model);
    if (!event || !model)
        return false;

    const Qt::ItemFlags flags = model->flags(index);
    if (!flags.testFlag(Qt::ItemIsUserCheckable) || !flags.testFlag(Qt::ItemIsEnabled))
        return false;

    const QVariant state = index.data(Qt::CheckStateRole);
    if (!state.isValid())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (!checkRect(option).contains(mousePosition(static_cast<QMouseEvent *>(event))))
            return false;
        break;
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
