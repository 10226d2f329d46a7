#pragma once

namespace orv {
namespace variable {
namespace dialog {

class DialogEvent;

// Receives the host dialog's events.
class EventListener {
public:
    virtual ~EventListener() = default;
    virtual void handleEvent(DialogEvent *event) = 0;
};

} // namespace dialog
} // namespace variable
} // namespace orv
