#pragma once

#include "support/WideChar.h"

namespace orv {
namespace variable {
class VariableProperty;

namespace dialog {

// A category of the host's metadata catalog, such as "Alarming".
class PropertyCategory {
public:
    // The described property under key, or null when the category has none.
    virtual VariableProperty *property(const tesk::WChar *key) const = 0;

protected:
    ~PropertyCategory() = default;
};

} // namespace dialog
} // namespace variable
} // namespace orv
