#pragma once

#include <cstdint>

namespace orv {
namespace variable {
namespace dialog {

class EventSource;
class HostServices;
class MessageArea;
class PropertyCatalog;

// The host dialog's services, as a page reaches them.
class HostContext {
public:
    virtual const PropertyCatalog &propertyCatalog() const = 0;
    virtual const HostServices &hostServices() const = 0;
    virtual MessageArea &messageArea() = 0;
    virtual EventSource &eventSource() = 0;
    // Shows topic of the help file; 0 when the help was shown.
    virtual std::int32_t showHelp(const char *topic, const char *file) = 0;

protected:
    ~HostContext() = default;
};

} // namespace dialog
} // namespace variable
} // namespace orv
