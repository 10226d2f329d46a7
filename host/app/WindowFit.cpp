#include "host/app/WindowFit.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace orv {
namespace host {
namespace app {

namespace {
QSize pictureDesktop;

// The window the new one belongs to, if any.
const QWidget *anchorOf(const QWidget *window)
{
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

QRect availableArea(const QWidget *window)
{
    if (!pictureDesktop.isEmpty())
        return QRect(QPoint(), pictureDesktop);
    const QWidget *anchor = anchorOf(window);
    const QScreen *screen = anchor ? anchor->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

// A window's frame is known only once it is shown: the parent window's stands in.
QMargins frameOf(const QWidget *window)
{
    const QWidget *anchor = anchorOf(window);
    if (!anchor || !anchor->isVisible())
        return QMargins();
    const QRect outer = anchor->frameGeometry();
    const QRect inner = anchor->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

QSize frameSize(const QMargins &frame)
{
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}
} // namespace

void setPictureDesktop(const QSize &size)
{
    pictureDesktop = size;
}

QSize sizeOnScreen(const QWidget *window, const QSize &wanted)
{
    return wanted.boundedTo(availableArea(window).size() - frameSize(frameOf(window)));
}

void placeOnScreen(QWidget *window, const QSize &wanted)
{
    const QRect available = availableArea(window);
    const QMargins frame = frameOf(window);
    window->resize(sizeOnScreen(window, wanted));
    QRect outer(QPoint(), window->size() + frameSize(frame));
    const QWidget *anchor = anchorOf(window);
    outer.moveCenter(anchor ? anchor->frameGeometry().center() : available.center());
    // Into the area; a window larger than it (its layout's least) keeps its top left in.
    outer.moveLeft(
        std::max(available.left(), std::min(outer.left(), available.right() + 1 - outer.width())));
    outer.moveTop(
        std::max(available.top(), std::min(outer.top(), available.bottom() + 1 - outer.height())));
    window->move(outer.topLeft());
}

} // namespace app
} // namespace host
} // namespace orv
