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
        : m_eventKind(kind), m_propertySet(propertySet)
    {
    }
    virtual ~RefDialogEvent() = default;

    std::int32_t eventKind() const override { return m_eventKind; }
    variable::dialog::PropertySet *const &propertySet() const override { return m_propertySet; }

private:
    std::int32_t m_eventKind;
    variable::dialog::PropertySet *m_propertySet;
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
    int listenerCount() const { return m_listeners.size(); }
    const QList<variable::dialog::EventListener *> &listeners() const { return m_listeners; }

private:
    QList<variable::dialog::EventListener *> m_listeners;
};

} // namespace host
} // namespace orv
