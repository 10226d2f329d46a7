#include "host/reference/RefHostContext.h"

#include "host/reference/AlarmingCatalog.h"

namespace orv {
namespace host {

RefHostContext::RefHostContext(Catalog contents)
{
    if (contents == Catalog::Alarming)
        addAlarmingCatalog(propertyCatalogObject);
}

RefHostContext::~RefHostContext() = default;

const variable::dialog::PropertyCatalog &RefHostContext::propertyCatalog() const
{
    return propertyCatalogObject;
}

const variable::dialog::HostServices &RefHostContext::hostServices() const
{
    return hostServicesObject;
}

variable::dialog::MessageArea &RefHostContext::messageArea()
{
    return messageAreaObject;
}

variable::dialog::EventSource &RefHostContext::eventSource()
{
    return eventSourceObject;
}

std::int32_t RefHostContext::showHelp(const char *topic, const char *file)
{
    const QString topicText = topic ? QString::fromUtf8(topic) : QString();
    const QString fileText = file ? QString::fromUtf8(file) : QString();
    helpRequests.append(qMakePair(topicText, fileText));
    return helpHandler ? helpHandler(topicText, fileText) : 1;
}

} // namespace host
} // namespace orv
