/*
 * Carries pictures through a QTextDocument as single replacement characters. Insertion stores the
 * picture here and puts its index in the character's format; the layout later calls back for the
 * size and the drawing, and both look the picture up by that index. This object must therefore
 * outlive the layout's use of the document.
 */
#include "host/app/report/PictureTextObject.h"

#include "host/app/report/PicturePainter.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

namespace orv {
namespace host {
namespace app {
namespace report {

namespace {
constexpr int pictureProperty = QTextFormat::UserProperty + 1;
constexpr int widestProperty = QTextFormat::UserProperty + 2;
} // namespace

PictureTextObject::PictureTextObject(double scale, QObject *parent)
    : QObject(parent), m_scale(scale)
{
}

void PictureTextObject::install(QTextDocument *document)
{
    document->documentLayout()->registerHandler(objectType, this);
}

void PictureTextObject::insert(QTextCursor &cursor, const Picture &picture, double widest)
{
    QTextCharFormat format;
    format.setObjectType(objectType);
    // The index is the list's size before the append, and pictures are never removed, so it stays
    // valid.
    format.setProperty(pictureProperty, m_pictures.size());
    format.setProperty(widestProperty, widest);
    m_pictures.append(picture);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

const Picture &PictureTextObject::pictureOf(const QTextFormat &format) const
{
    return m_pictures.at(format.property(pictureProperty).toInt());
}

QSizeF PictureTextObject::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    QSizeF size = pictureOf(format).size;
    const double widest = format.property(widestProperty).toDouble();
    // With widest 150, a picture of 200 by 100 becomes 150 by 75, then is multiplied by the
    // layout's scale.
    if (widest > 0 && size.width() > widest)
        size *= widest / size.width();
    return size * m_scale;
}

void PictureTextObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                   const QTextFormat &format)
{
    paintPicture(*painter, pictureOf(format), rect);
}

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
