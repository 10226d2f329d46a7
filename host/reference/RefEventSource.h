#pragma once

#include "variable/dialog/DialogEvent.h"
#include "variable/dialog/EventSource.h"

#include <QList>

#include <cstdint>

namespace orv {
namespace variable {
namespace dialog {
class EventListener;
class PropertySet;
} // namespace dialog
} // namespace variable

namespace host {

// An event of the reference host: a kind and the property set concerned.
class RefDialogEvent : public variable::dialog::DialogEvent {
public:
    RefDialogEvent(std::int32_t kind, variable::dialog::PropertySet *propertySet)
        : kind(kind), set(propertySet)
    {
    }
    virtual ~RefDialogEvent() = default;

    std::int32_t eventKind() const override { return kind; }
    variable::dialog::PropertySet *const &propertySet() const override { return set; }

private:
    std::int32_t kind;
    variable::dialog::PropertySet *set;
};

// The reference host's event source. addListener appends (a listener added
// twice is called twice; null is ignored); deliver calls every listener's
// handleEvent in the order added (the listeners registered when it starts).
class RefEventSource : public variable::dialog::EventSource {
public:
    RefEventSource() = default;
    RefEventSource(const RefEventSource &) = delete;
    RefEventSource &operator=(const RefEventSource &) = delete;
    virtual ~RefEventSource() = default;

    void addListener(variable::dialog::EventListener *listener) override;

    void deliver(variable::dialog::DialogEvent &event);
    // Host side: drops every registration of listener (for a page the host
    // releases, which must not get events any more).
    void removeListener(variable::dialog::EventListener *listener);
    int listenerCount() const { return registered.size(); }
    const QList<variable::dialog::EventListener *> &listeners() const { return registered; }

private:
    QList<variable::dialog::EventListener *> registered;
};

} // namespace host
} // namespace orv
