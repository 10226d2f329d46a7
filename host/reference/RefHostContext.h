#pragma once

#include "host/reference/RefEventSource.h"
#include "host/reference/RefHostServices.h"
#include "host/reference/RefMessageArea.h"
#include "host/reference/RefPropertyCatalog.h"
#include "variable/dialog/HostContext.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace orv {
namespace host {

// The reference host's dialog context. It owns the catalog, the services, the
// message area and the event source, which the host side reaches through the
// non-const accessors. showHelp records each call and answers what the help
// handler returns (by default 1: not shown).
class RefHostContext : public variable::dialog::HostContext {
public:
    enum class Catalog {
        Alarming, // with addAlarmingCatalog's category "Alarming"
        Empty,
    };
    using HelpHandler = std::function<int(const QString &topic, const QString &file)>;

    explicit RefHostContext(Catalog contents = Catalog::Alarming);
    RefHostContext(const RefHostContext &) = delete;
    RefHostContext &operator=(const RefHostContext &) = delete;
    virtual ~RefHostContext();

    // --- HostContext ---
    const variable::dialog::PropertyCatalog &propertyCatalog() const override;
    const variable::dialog::HostServices &hostServices() const override;
    variable::dialog::MessageArea &messageArea() override;
    variable::dialog::EventSource &eventSource() override;
    // topic and file: UTF-8 C strings, null read as empty.
    std::int32_t showHelp(const char *topic, const char *file) override;

    // --- Host side ---
    RefPropertyCatalog &catalog() { return m_catalog; }
    RefHostServices &services() { return m_services; }
    RefMessageArea &messages() { return m_messages; }
    RefEventSource &events() { return m_events; }

    // An empty handler restores the default.
    void setHelpHandler(HelpHandler handler) { m_helpHandler = std::move(handler); }
    // Every showHelp call as (topic, file), in order.
    const QList<QPair<QString, QString>> &helpCalls() const { return m_helpCalls; }

private:
    RefPropertyCatalog m_catalog;
    RefHostServices m_services;
    RefMessageArea m_messages;
    RefEventSource m_events;
    HelpHandler m_helpHandler;
    QList<QPair<QString, QString>> m_helpCalls;
};

} // namespace host
} // namespace orv
