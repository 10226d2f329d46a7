#pragma once

#include "host/app/report/ReportPicture.h"

#include <QWidget>

class QLabel;

namespace orv {
namespace host {
namespace app {

struct Variable;

// The alarm overview's side panel: the limit ladder of one variable, as the
// report draws it, or why there is none.
class LadderPanel : public QWidget {
    Q_OBJECT

public:
    explicit LadderPanel(QWidget *parent = nullptr);

    // Null: no variable selected.
    void showVariable(const Variable *variable);
    // Whether a ladder is shown (for tests and pictures).
    bool hasLadder() const { return !m_picture.shapes.isEmpty(); }
    const report::Picture &picture() const { return m_picture; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSizeF pictureSize() const;

    QLabel *m_heading;
    QLabel *m_note;
    report::Picture m_picture;
};

} // namespace app
} // namespace host
} // namespace orv
