/*
 * Turns a Picture into the text of one SVG element, in a single pass over its shapes. SVG paints
 * in document order, so the order of the list decides what lies on top.
 */
#include "host/app/report/SvgPicture.h"

namespace orv {
namespace host {
namespace app {
namespace report {

namespace {
// QString::number writes a point as the decimal sign whatever the locale, as SVG needs; a third
// becomes "0.33".
QString n(double value)
{
    return QString::number(value, 'f', 2);
}

// An empty colour has to be written as "none", since SVG fills a shape without a fill attribute in
// black.
QString paint(const QString &colour)
{
    return colour.isEmpty() ? QStringLiteral("none") : colour;
}
} // namespace

QString svgOf(const Picture &picture)
{
    // The viewBox has the same numbers as the size in points, so one unit inside the drawing is
    // one point.
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1pt\" "
                                 "height=\"%2pt\" viewBox=\"0 0 %1 %2\" role=\"img\" "
                                 "font-family=\"sans-serif\">")
                      .arg(n(picture.size.width()), n(picture.size.height()));
    svg += QStringLiteral("<title>%1</title>").arg(picture.title.toHtmlEscaped());
    for (const Shape &shape : picture.shapes) {
        switch (shape.kind) {
        case Shape::Kind::Line:
            svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" "
                                  "stroke-width=\"%6\"%7/>")
                       .arg(n(shape.from.x()), n(shape.from.y()), n(shape.to.x()), n(shape.to.y()),
                            paint(shape.stroke), n(shape.width),
                            shape.dashed ? QStringLiteral(" stroke-dasharray=\"3 2\"") : QString());
            break;
        case Shape::Kind::Rect:
            // SVG wants a size where Shape holds two corners: from (10, 5) to (30, 12) gives width
            // 20.00 and height 7.00.
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                                  "fill=\"%5\" stroke=\"%6\"/>")
                       .arg(n(shape.from.x()), n(shape.from.y()), n(shape.to.x() - shape.from.x()),
                            n(shape.to.y() - shape.from.y()), paint(shape.fill),
                            paint(shape.stroke));
            break;
        case Shape::Kind::Text: {
            const char *anchor = shape.anchor == Shape::Anchor::End      ? "end"
                                 : shape.anchor == Shape::Anchor::Middle ? "middle"
                                                                         : "start";
            // All the values go in with one arg call, so a "%1" within the shape's own text is not
            // taken for a placeholder. The escaping keeps "<" and "&" in it from being read as
            // markup.
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" fill=\"%3\" font-size=\"%4\" "
                                  "text-anchor=\"%5\"%6>%7</text>")
                       .arg(n(shape.from.x()), n(shape.from.y()), paint(shape.fill),
                            n(shape.fontSize), QLatin1String(anchor),
                            shape.bold ? QStringLiteral(" font-weight=\"bold\"") : QString(),
                            shape.text.toHtmlEscaped());
            break;
        }
        }
    }
    svg += QLatin1String("</svg>");
    return svg;
}

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
