#include "host/reference/RefEventSource.h"

#include "variable/dialog/EventListener.h"

namespace orv {
namespace host {

void RefEventSource::addListener(variable::dialog::EventListener *listener)
{
    if (listener)
        registered.append(listener);
}

void RefEventSource::deliver(variable::dialog::DialogEvent &event)
{
    const QList<variable::dialog::EventListener *> now = registered;
    for (variable::dialog::EventListener *listener : now)
        listener->handleEvent(&event);
}

void RefEventSource::removeListener(variable::dialog::EventListener *listener)
{
    registered.removeAll(listener);
}

} // namespace host
} // namespace orv
