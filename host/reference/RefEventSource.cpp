/*
 * Keeps a list of listeners and passes each event to them in the order they were added.
 */
#include "host/reference/RefEventSource.h"

#include "variable/dialog/EventListener.h"

namespace orv {
namespace host {

void RefEventSource::addListener(variable::dialog::EventListener *listener)
{
    if (listener)
        m_listeners.append(listener);
}

void RefEventSource::deliver(variable::dialog::DialogEvent &event)
{
    // Loops over a copy, so a listener may add or remove listeners while it handles the event; one
    // added then first hears the next event.
    const QList<variable::dialog::EventListener *> now = m_listeners;
    for (variable::dialog::EventListener *listener : now)
        listener->handleEvent(&event);
}

void RefEventSource::removeListener(variable::dialog::EventListener *listener)
{
    // Drops every entry of a listener that was added more than once.
    m_listeners.removeAll(listener);
}

} // namespace host
} // namespace orv
