#pragma once

#include <QSize>

class QWidget;

namespace orv {
namespace host {
namespace app {

// Windows that open inside the screen. Qt gives a new window the size it
// asked for and centres it over the window it belongs to, without looking at
// the screen's edges: on a small screen, or over a window low on the screen,
// part of it opens out of reach.

// wanted, no larger than the available area of the screen the window opens
// on (its parent window's) less a frame like the parent window's.
QSize sizeOnScreen(const QWidget *window, const QSize &wanted);

// Pictures made without a display show the windows as on a desktop of this
// size rather than on the offscreen platform's small screen; empty: the
// screen's own area.
void setPictureDesktop(const QSize &size);

// Gives a window about to be shown that size, centres it over its parent
// window (or on the screen) and moves it wholly into the available area.
void placeOnScreen(QWidget *window, const QSize &wanted);

} // namespace app
} // namespace host
} // namespace orv
