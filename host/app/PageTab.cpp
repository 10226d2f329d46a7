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
    : QWidget(parent), page(page), working(working), includeCheck(new QCheckBox),
      hostWidget(new RefHostPageWidget(&context))
{
    page->addRef();
    pageTitle = variable::dialog::fromWide(page->title());
    const tesk::DLLWStringVector &ids = page->ids();
    pageCategory = ids.size() > 0 ? variable::dialog::fromWide(ids[0]) : pageTitle;

    includeCheck->setText(tr("&Include the %1 settings in this variable").arg(pageTitle));
    includeCheck->setChecked(working.hasCategoryName(pageCategory.toStdString()));
    hostWidget->setEnabled(included());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(includeCheck);
    layout->addWidget(hostWidget, 1);

    connect(includeCheck, &QCheckBox::toggled, this, &PageTab::setIncluded);
}

bool PageTab::open()
{
    return guarded([&] {
        page->createWidget(hostWidget);
        page->load(&working);
    });
}

PageTab::~PageTab()
{
    page->release();
}

bool PageTab::included() const
{
    return includeCheck->isChecked();
}

bool PageTab::store()
{
    return guarded([&] { page->store(&working, included()); });
}

bool PageTab::help()
{
    bool shown = false;
    guarded([&] { shown = page->help(); });
    return shown;
}

void PageTab::setIncluded(bool on)
{
    hostWidget->setEnabled(on);
    guarded([&] {
        if (on) {
            // An excluded page may show another data type's table by now.
            page->load(&working);
            page->store(&working, true);
        } else {
            // Keep what was edited, in case the page is included again.
            page->store(&working, true);
            page->store(&working, false);
        }
    });
}

bool PageTab::guarded(const std::function<void()> &call)
{
    try {
        call();
        return true;
    } catch (const std::exception &error) {
        emit failed(
            tr("The page \"%1\" failed: %2").arg(pageTitle, QString::fromUtf8(error.what())));
        return false;
    }
}

} // namespace app
} // namespace host
} // namespace orv
