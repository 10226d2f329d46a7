#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;

namespace orv {
namespace variable {
namespace dialog {
class QtPage;
}
} // namespace variable

namespace host {

class RefHostContext;
class RefHostPageWidget;
class RefPropertySet;

namespace app {

// One plug-in page in the properties dialog: the page's widgets inside the
// host's page widget, and the choice whether the variable includes the
// page's category. The tab holds a reference to the page and drops it when
// it goes.
class PageTab : public QWidget {
    Q_OBJECT

public:
    // Takes a reference to page; open() then builds its widgets.
    PageTab(variable::dialog::QtPage *page, RefHostContext &context, RefPropertySet &working,
            QWidget *parent = nullptr);
    ~PageTab() override;

    QString title() const { return m_title; }
    // The page's category: its first identifier.
    QString category() const { return m_category; }
    bool included() const;

    // Builds the page's widgets and loads the working set.
    bool open();
    // Writes the page into the working set, or drops its category when excluded.
    bool store();
    // The same into another set; the working set stays as it is.
    bool storeInto(RefPropertySet &target);
    // True when the host showed the page's help.
    bool help();

    QCheckBox *includeBox() const { return m_includeBox; }
    RefHostPageWidget *pageWidget() const { return m_pageWidget; }

signals:
    // A page call ended in an exception; the dialog goes on without it.
    void failed(const QString &message);

private:
    bool guarded(const std::function<void()> &call);
    void setIncluded(bool on);

    variable::dialog::QtPage *m_page;
    RefPropertySet &m_working;
    QString m_title;
    QString m_category;
    QCheckBox *m_includeBox;
    RefHostPageWidget *m_pageWidget;
};

} // namespace app
} // namespace host
} // namespace orv
