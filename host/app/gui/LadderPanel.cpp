/*
 * Draws the limit ladder of one variable below a heading, or shows a note where there is none to
 * draw. showVariable() turns the variable into a stored picture and keeps no pointer to it;
 * sizeHint() and paintEvent() then work from that picture through pictureSize(). The labels are
 * laid out by Qt, while the picture is painted into the stretch under them.
 */
#include "host/app/gui/LadderPanel.h"

#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/runtime/Translations.h"
#include "host/app/report/LimitLadder.h"
#include "host/app/report/PicturePainter.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace orv {
namespace host {
namespace app {

namespace {
// The picture at the screen's size of its points, a little larger to read.
constexpr double zoom = 1.5;
} // namespace

LadderPanel::LadderPanel(QWidget *parent)
    : QWidget(parent), m_heading(new QLabel), m_note(new QLabel)
{
    m_heading->setObjectName(QStringLiteral("ladderHeading"));
    m_note->setObjectName(QStringLiteral("ladderNote"));
    m_note->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_note);
    layout->addStretch(1);
    // As wide as most ladders: the table beside keeps its width, and a wider
    // ladder (of long numbers) is drawn smaller to fit.
    setMinimumWidth(int(report::ladderWidth * logicalDpiX() / 72.0 * zoom) + 16);
    showVariable(nullptr);
}

void LadderPanel::showVariable(const Variable *variable)
{
    // Emptied first, so that no ladder of the variable before stays when this one has none.
    m_picture = report::Picture();
    if (!variable) {
        m_heading->setText(tr("Limit ladder"));
        m_note->setText(tr("Select an alarm to see its variable's levels."));
    } else {
        AlarmReader reader;
        const std::optional<report::Ladder> ladder = report::ladderOf(reader.read(*variable));
        m_heading->setText(tr("Limit ladder of %1").arg(variable->name));
        if (ladder)
            m_picture = report::ladderPicture(*ladder, installedLocale());
        m_note->setText(ladder ? QString() : tr("No level alarm of this variable is on."));
    }
    m_note->setVisible(!m_note->text().isEmpty());
    // The size hint follows the picture, so the layout has to ask again.
    updateGeometry();
    update();
}

QSizeF LadderPanel::pictureSize() const
{
    // From points, 72 to the inch, to pixels: at 96 dpi a width of 150 points becomes 150 * 96 /
    // 72 * 1.5 = 300 pixels.
    return m_picture.size * (logicalDpiY() / 72.0 * zoom);
}

QSize LadderPanel::sizeHint() const
{
    const QSize picture = pictureSize().toSize();
    const QSize text = QWidget::sizeHint();
    return QSize(std::max(picture.width() + 16, text.width()),
                 text.height() + picture.height() + 8);
}

void LadderPanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!hasLadder())
        return;
    QPainter painter(this);
    const QPointF topLeft(8, m_heading->geometry().bottom() + 8);
    QSizeF size = pictureSize();
    const double room = width() - 16;
    // Shrinks width and height alike: in a panel 216 wide the room is 200, so a picture of 400 by
    // 300 is drawn 200 by 150. A smaller picture is not enlarged.
    if (size.width() > room && room > 0)
        size *= room / size.width();
    report::paintPicture(painter, m_picture, QRectF(topLeft, size));
}

} // namespace app
} // namespace host
} // namespace orv
