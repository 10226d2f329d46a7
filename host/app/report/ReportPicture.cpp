/*
 * Builds a drawing as a list of shapes: each call appends one, setting the fields its kind uses
 * and leaving the others at their defaults. The list keeps the order of the calls, and svgOf
 * writes it in that order, so later shapes lie over earlier ones.
 */
#include "host/app/report/ReportPicture.h"

namespace orv {
namespace host {
namespace app {
namespace report {

void Picture::line(QPointF from, QPointF to, const QString &stroke, double width, bool dashed)
{
    Shape shape;
    shape.kind = Shape::Kind::Line;
    shape.from = from;
    shape.to = to;
    shape.stroke = stroke;
    shape.width = width;
    shape.dashed = dashed;
    shapes.append(shape);
}

void Picture::rect(QPointF topLeft, QPointF bottomRight, const QString &fill, const QString &stroke)
{
    Shape shape;
    shape.kind = Shape::Kind::Rect;
    shape.from = topLeft;
    shape.to = bottomRight;
    shape.fill = fill;
    shape.stroke = stroke;
    shapes.append(shape);
}

void Picture::text(QPointF baseline, const QString &text, const QString &colour, double fontSize,
                   bool bold, Shape::Anchor anchor)
{
    Shape shape;
    shape.kind = Shape::Kind::Text;
    shape.from = baseline;
    shape.text = text;
    // A text's colour is kept in fill; its stroke stays empty.
    shape.fill = colour;
    shape.fontSize = fontSize;
    shape.bold = bold;
    shape.anchor = anchor;
    shapes.append(shape);
}

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
