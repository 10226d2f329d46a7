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
    RefPropertyCatalog &catalog() { return propertyCatalogObject; }
    RefHostServices &services() { return hostServicesObject; }
    RefMessageArea &messages() { return messageAreaObject; }
    RefEventSource &events() { return eventSourceObject; }

    // An empty handler restores the default.
    void setHelpHandler(HelpHandler handler) { helpHandler = std::move(handler); }
    // Every showHelp call as (topic, file), in order.
    const QList<QPair<QString, QString>> &helpCalls() const { return helpRequests; }

private:
    RefPropertyCatalog propertyCatalogObject;
    RefHostServices hostServicesObject;
    RefMessageArea messageAreaObject;
    RefEventSource eventSourceObject;
    HelpHandler helpHandler;
    QList<QPair<QString, QString>> helpRequests;
};

} // namespace host
} // namespace orv
