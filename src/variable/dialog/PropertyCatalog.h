#pragma once

#include "support/WideChar.h"

namespace orv {
namespace variable {
namespace dialog {

class PropertyCategory;

// The host's metadata catalog of variable properties.
class PropertyCatalog {
public:
    // The named category, or null when the catalog has none.
    virtual const PropertyCategory *category(const tesk::WChar *name) const = 0;

protected:
    ~PropertyCatalog() = default;
};

} // namespace dialog
} // namespace variable
} // namespace orv
