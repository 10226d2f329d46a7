#pragma once

namespace orv {
namespace variable {
namespace dialog {

class EventListener;

// Delivers the host dialog's events; listeners stay registered for the
// dialog's life.
class EventSource {
public:
    virtual void addListener(EventListener *listener) = 0;

protected:
    ~EventSource() = default;
};

} // namespace dialog
} // namespace variable
} // namespace orv
