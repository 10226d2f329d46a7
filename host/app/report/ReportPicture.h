#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector>

namespace orv {
namespace host {
namespace app {
namespace report {

// A small vector drawing in points, from which both the HTML's SVG and the
// PDF's painting are made, so that the two show the same picture.
struct Shape {
    enum class Kind { Line, Rect, Text };
    enum class Anchor { Start, Middle, End };
    Kind kind = Kind::Line;
    QPointF from;   // a line's start, a rectangle's top left, a text's baseline point
    QPointF to;     // a line's end, a rectangle's bottom right
    QString stroke; // "#rrggbb"; empty: none
    QString fill;   // "#rrggbb"; empty: none (a text's colour)
    double width = 1;
    bool dashed = false;
    QString text;
    double fontSize = 8;
    bool bold = false;
    Anchor anchor = Anchor::Start;
};

struct Picture {
    QSizeF size;
    QString title; // what it shows, in words
    QVector<Shape> shapes;

    void line(QPointF from, QPointF to, const QString &stroke, double width = 1,
              bool dashed = false);
    void rect(QPointF topLeft, QPointF bottomRight, const QString &fill,
              const QString &stroke = QString());
    void text(QPointF baseline, const QString &text, const QString &colour, double fontSize,
              bool bold = false, Shape::Anchor anchor = Shape::Anchor::Start);
};

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
