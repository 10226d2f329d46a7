#pragma once

#include "variable/dialog/DataTypeHandle.h"

#include <cstdint>

namespace orv {
namespace variable {
namespace dialog {

// Data-type codes that decodeDataType reports; any other code is another type.
enum DataTypeCode : std::int32_t {
    typeFloat = 0,
    typeDouble = 1,
    typeInt8 = 2,
    typeUInt8 = 3,
    typeInt16 = 4,
    typeUInt16 = 5,
    typeInt32 = 6,
    typeUInt32 = 7,
    typeInt64 = 8,
    typeUInt64 = 9,
    typeBoolean = 10,
    typeBitArray = 13,
};

class HostServices {
public:
    // The host's mode; chooses the page's help file.
    virtual bool modeFlag() const = 0;
    // Decodes handle into a type code; 0 on success. A set flag (when flag is
    // not null) means the type is to be treated as another type. reserved is
    // always null.
    virtual std::int32_t decodeDataType(const DataTypeHandle &handle, std::int32_t &code,
                                        bool *flag, void *reserved) const = 0;

protected:
    ~HostServices() = default;
};

} // namespace dialog
} // namespace variable
} // namespace orv
