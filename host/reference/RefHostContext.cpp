/*
 * Builds the reference host's dialog context and hands its parts out as the interface types a page
 * works with. The parts are members, so references to them hold only while the context lives.
 */
#include "host/reference/RefHostContext.h"

#include "host/reference/AlarmingCatalog.h"

namespace orv {
namespace host {

RefHostContext::RefHostContext(Catalog contents)
{
    // With Catalog::Empty the catalog starts without categories, and the host fills it through
    // catalog().
    if (contents == Catalog::Alarming)
        addAlarmingCatalog(m_catalog);
}

RefHostContext::~RefHostContext() = default;

const variable::dialog::PropertyCatalog &RefHostContext::propertyCatalog() const
{
    return m_catalog;
}

const variable::dialog::HostServices &RefHostContext::hostServices() const
{
    return m_services;
}

variable::dialog::MessageArea &RefHostContext::messageArea()
{
    return m_messages;
}

variable::dialog::EventSource &RefHostContext::eventSource()
{
    return m_events;
}

std::int32_t RefHostContext::showHelp(const char *topic, const char *file)
{
    const QString topicText = topic ? QString::fromUtf8(topic) : QString();
    const QString fileText = file ? QString::fromUtf8(file) : QString();
    // Recorded before the handler runs, so a handler that reads helpCalls finds its own call last.
    m_helpCalls.append(qMakePair(topicText, fileText));
    return m_helpHandler ? m_helpHandler(topicText, fileText) : 1;
}

} // namespace host
} // namespace orv
