/*
 * Replays a picture's list of shapes onto a QPainter. The picture's own units are mapped onto the
 * target rectangle by one translate and scale, so the shapes are then drawn with their stored
 * coordinates. Painter state is saved before and restored after, which leaves the caller's
 * transform, pen, brush and font as they were.
 */
#include "host/app/report/PicturePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace orv {
namespace host {
namespace app {
namespace report {

void paintPicture(QPainter &painter, const Picture &picture, const QRectF &target)
{
    // A width or height of zero or less would make the scale below divide by zero or flip the
    // drawing.
    if (picture.size.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / picture.size.width(), target.height() / picture.size.height());
    // A font's points are the device's; the picture's units are scaled
    // already, so its sizes are given in the device's points per unit.
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    // At 96 dpi this is 0.75: a font of 7.5 units is set as 5.625 points, which is 7.5 device
    // pixels before the painter's scale.
    const double pointsPerUnit = 72.0 / dpi;
    for (const Shape &shape : picture.shapes) {
        switch (shape.kind) {
        case Shape::Kind::Line: {
            QPen pen(QColor(shape.stroke), shape.width);
            // Qt counts dash lengths in pen widths, so dividing by the width keeps dashes of 3
            // units and gaps of 2 for any width above zero.
            if (shape.dashed)
                pen.setDashPattern({3.0 / shape.width, 2.0 / shape.width});
            painter.setPen(pen);
            painter.drawLine(shape.from, shape.to);
            break;
        }
        case Shape::Kind::Rect:
            painter.setPen(shape.stroke.isEmpty() ? QPen(Qt::NoPen) : QPen(QColor(shape.stroke)));
            painter.setBrush(shape.fill.isEmpty() ? QBrush(Qt::NoBrush)
                                                  : QBrush(QColor(shape.fill)));
            painter.drawRect(QRectF(shape.from, shape.to));
            break;
        case Shape::Kind::Text: {
            QFont font(QStringLiteral("Sans Serif"));
            font.setStyleHint(QFont::SansSerif);
            font.setStyleStrategy(QFont::PreferNoShaping); // text as typed, no ligatures
            font.setPointSizeF(shape.fontSize * pointsPerUnit);
            font.setBold(shape.bold);
            painter.setFont(font);
            painter.setPen(QColor(shape.fill));
            QPointF at = shape.from;
            if (shape.anchor != Shape::Anchor::Start) {
                const double advance =
                    QFontMetricsF(font, painter.device()).horizontalAdvance(shape.text);
                at.rx() -= shape.anchor == Shape::Anchor::End ? advance : advance / 2;
            }
            painter.drawText(at, shape.text);
            break;
        }
        }
    }
    painter.restore();
}

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
