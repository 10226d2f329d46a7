/*
 * Shows a local help page in a window of its own, which is reused for later pages.
 */
#include "host/app/HelpWindow.h"

#include "host/app/WindowFit.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace orv {
namespace host {
namespace app {

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser)
{
    setWindowTitle(tr("Help"));
    // The name by which tests find the page shown.
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
}

void HelpWindow::setVisible(bool visible)
{
    // Once the window has been given a position it keeps it when shown again. Placing comes before
    // showing, so it does not jump.
    if (visible && !testAttribute(Qt::WA_Moved))
        placeOnScreen(this, QSize(560, 480));
    QWidget::setVisible(visible);
}

void HelpWindow::showPage(const QString &path)
{
    m_browser->setSource(QUrl::fromLocalFile(path));
    show();
    // The window may already be open behind others.
    raise();
    activateWindow();
}

} // namespace app
} // namespace host
} // namespace orv
