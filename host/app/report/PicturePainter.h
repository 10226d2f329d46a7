#pragma once

#include "host/app/report/ReportPicture.h"

#include <QRectF>

class QPainter;

namespace orv {
namespace host {
namespace app {
namespace report {

// Paints the picture as vectors, scaled into target (which should have the
// picture's proportions): lines, rectangles and text, as the SVG shows them.
void paintPicture(QPainter &painter, const Picture &picture, const QRectF &target);

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
