#pragma once

namespace orv {
namespace variable {

// A property described by the host's metadata catalog. The plug-in only asks
// whether it is enumerated (VariablePropertyEnum).
class VariableProperty {
public:
    virtual ~VariableProperty() = default;
};

} // namespace variable
} // namespace orv
