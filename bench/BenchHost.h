#pragma once

// A page as a host makes it: referenced, its widgets built in the reference
// host's page widget; released again with the widget, and no longer told of
// the dialog's events.

#include "host/reference/RefHostContext.h"
#include "host/reference/RefHostPageWidget.h"
#include "host/reference/RefPropertySet.h"
#include "variable/dialog/plugins/alarming/AlarmingPage.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"

#include <memory>
#include <string>

namespace bench {

struct HostedPage {
    explicit HostedPage(orv::host::RefHostContext &context)
        : context(context), widget(std::make_unique<orv::host::RefHostPageWidget>(&context))
    {
        page = new orv::variable::dialog::plugins::AlarmingPage;
        page->addRef();
        page->createWidget(widget.get());
    }
    ~HostedPage()
    {
        context.events().removeListener(page);
        page->release();
        orv::variable::dialog::plugins::currentHostContext = nullptr;
        orv::variable::dialog::plugins::currentPage = nullptr;
    }

    orv::host::RefHostContext &context;
    std::unique_ptr<orv::host::RefHostPageWidget> widget;
    orv::variable::dialog::plugins::AlarmingPage *page = nullptr;
};

// A double variable with every alarm of the analog table switched on and
// every setting given.
inline orv::host::RefPropertySet configuredAnalogVariable(orv::host::RefHostContext &context)
{
    orv::host::RefPropertySet set;
    set.setDataType(context.services().typeHandle(1));
    const char *const prefixes[] = {"Alarming:HiHi", "Alarming:Hi",     "Alarming:Lo",
                                    "Alarming:LoLo", "Alarming:Status", "Alarming:ROC"};
    double limit = 95.0;
    for (const char *prefix : prefixes) {
        const std::string p = prefix;
        set.putBool(p + ":Enabled", true);
        set.putInt(p + ":Priority", 500);
        set.putString(p + ":Name", p.substr(9) + " Kesseltemperatur");
        set.putString(p + ":AckType", "Manual");
        set.putString(p + ":Area", "Halle 3");
        set.putString(p + ":Description", "Temp\xc3\xa9rature au-del\xc3\xa0 de la limite");
        set.putBool(p + ":AllowLog", true);
        set.putDouble(p + ":Limit", limit);
        set.putDouble(p + ":Deadband", 0.02);
        limit -= 20.0;
    }
    set.putDouble("Alarming:ROC:ROCChange", 2.5);
    set.putUInt("Alarming:ROC:ROCTime", 10);
    set.putBool("Alarming:EventOnDataChange", true);
    set.addCategoryName("Alarming");
    return set;
}

} // namespace bench
