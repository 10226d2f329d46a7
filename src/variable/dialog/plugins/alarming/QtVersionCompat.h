#pragma once

// The few places where Qt 5 and Qt 6 differ for this library.

#include <QMouseEvent>
#include <QPoint>
#include <QtGlobal>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

inline QPoint mousePosition(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position().toPoint();
#else
    return event->pos();
#endif
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
