#pragma once

#include <QWidget>

class QTextBrowser;

namespace orv {
namespace host {
namespace app {

// Shows the host's help pages.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    void showPage(const QString &path);
    // Opens first inside the screen, over the window that asked for help.
    void setVisible(bool visible) override;

private:
    QTextBrowser *m_browser;
};

} // namespace app
} // namespace host
} // namespace orv
