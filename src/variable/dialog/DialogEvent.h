#pragma once

#include <cstdint>

namespace orv {
namespace variable {
namespace dialog {

class PropertySet;

// Event kinds the page acts on.
constexpr std::int32_t dataTypeChangedEvent = 1;

// An event of the host dialog, about one variable's property set.
class DialogEvent {
public:
    virtual std::int32_t eventKind() const = 0;
    virtual PropertySet *const &propertySet() const = 0;

protected:
    ~DialogEvent() = default;
};

} // namespace dialog
} // namespace variable
} // namespace orv
