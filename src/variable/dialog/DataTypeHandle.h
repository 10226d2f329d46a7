#pragma once

#include <cstdint>

namespace orv {
namespace variable {
namespace dialog {

// The host's opaque token for a variable's data type; only the host's
// HostServices::decodeDataType knows what it means.
struct DataTypeHandle {
    std::uintptr_t token = 0;
};

} // namespace dialog
} // namespace variable
} // namespace orv
