#pragma once

#include "host/app/report/ReportPicture.h"

#include <QObject>
#include <QTextFormat>
#include <QTextObjectInterface>
#include <QVector>

class QTextCursor;

namespace orv {
namespace host {
namespace app {
namespace report {

// Pictures inside a QTextDocument, painted as vectors where the text's
// layout puts them. scale is the layout's units per point.
class PictureTextObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int objectType = QTextFormat::UserObject + 1;

    PictureTextObject(double scale, QObject *parent);

    // Registers this handler with the document's layout.
    void install(QTextDocument *document);
    // widest > 0: at most that many points wide, a wider picture drawn
    // smaller in its own proportions (a table's column keeps its width).
    void insert(QTextCursor &cursor, const Picture &picture, double widest = 0);

    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;

private:
    const Picture &pictureOf(const QTextFormat &format) const;

    double m_scale;
    QVector<Picture> m_pictures;
};

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
