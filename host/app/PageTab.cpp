/*
 * Runs a plug-in page's widget, load, store and help calls under guarded(), so that a
 * std::exception becomes the failed signal and a false result. The constructor reads title and
 * category, open() must follow to build the page's widgets, and the include box then moves the
 * settings in and out of the working set. That set is held by reference and must outlive the tab.
 */
#include "host/app/PageTab.h"

#include "host/reference/RefHostContext.h"
#include "host/reference/RefHostPageWidget.h"
#include "host/reference/RefPropertySet.h"
#include "variable/dialog/QtPage.h"
#include "variable/dialog/WideText.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <exception>

namespace orv {
namespace host {
namespace app {

PageTab::PageTab(variable::dialog::QtPage *page, RefHostContext &context, RefPropertySet &working,
                 QWidget *parent)
    : QWidget(parent), m_page(page), m_working(working), m_includeBox(new QCheckBox),
      m_pageWidget(new RefHostPageWidget(&context))
{
    page->addRef();
    m_title = variable::dialog::fromWide(page->title());
    const tesk::DLLWStringVector &ids = page->ids();
    // A page without identifiers uses its title as the category.
    m_category = ids.size() > 0 ? variable::dialog::fromWide(ids[0]) : m_title;

    m_includeBox->setText(tr("&Include the %1 settings in this variable").arg(m_title));
    // Set before toggled is connected, so that setIncluded does not call load and store on a page
    // that has no widgets yet.
    m_includeBox->setChecked(working.hasCategoryName(m_category.toStdString()));
    m_pageWidget->setEnabled(included());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_includeBox);
    layout->addWidget(m_pageWidget, 1);

    connect(m_includeBox, &QCheckBox::toggled, this, &PageTab::setIncluded);
}

bool PageTab::open()
{
    return guarded([&] {
        m_page->createWidget(m_pageWidget);
        m_page->load(&m_working);
    });
}

PageTab::~PageTab()
{
    // Child widgets are destroyed after this body, so the page is released while its host widget
    // still exists.
    m_page->release();
}

bool PageTab::included() const
{
    return m_includeBox->isChecked();
}

bool PageTab::store()
{
    return storeInto(m_working);
}

bool PageTab::storeInto(RefPropertySet &target)
{
    return guarded([&] { m_page->store(&target, included()); });
}

bool PageTab::help()
{
    // Stays false when the page throws, so a failed call counts as no help shown.
    bool shown = false;
    guarded([&] { shown = m_page->help(); });
    return shown;
}

void PageTab::setIncluded(bool on)
{
    m_pageWidget->setEnabled(on);
    guarded([&] {
        if (on) {
            // An excluded page may show another data type's table by now.
            m_page->load(&m_working);
            m_page->store(&m_working, true);
        } else {
            // Keep what was edited, in case the page is included again.
            m_page->store(&m_working, true);
            m_page->store(&m_working, false);
        }
    });
}

bool PageTab::guarded(const std::function<void()> &call)
{
    try {
        call();
        return true;
    } catch (const std::exception &error) {
        emit failed(tr("The page \"%1\" failed: %2").arg(m_title, QString::fromUtf8(error.what())));
        return false;
    }
}

} // namespace app
} // namespace host
} // namespace orv
