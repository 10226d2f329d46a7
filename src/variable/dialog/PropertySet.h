#pragma once

#include "support/DLLString.h"
#include "variable/dialog/DataTypeHandle.h"

#include <cstdint>

namespace orv {
namespace variable {
namespace dialog {

class PropertyCategory;

// The host's store of one variable's named properties. The host owns it; the
// plug-in never creates, copies or deletes one. The operation order is part of
// the binary boundary.
//
// A getter of a missing key throws orv::tesk::exception::NotFound and leaves
// its out-argument alone; getString hands out storage of the task allocator.
class PropertySet {
public:
    virtual DataTypeHandle dataType() const = 0;
    virtual void getString(const tesk::DLLString &key, tesk::DLLString &value) const = 0;
    virtual void getDouble(const tesk::DLLString &key, double &value) const = 0;
    virtual void getUInt(const tesk::DLLString &key, std::uint32_t &value) const = 0;
    virtual void getInt(const tesk::DLLString &key, std::int32_t &value) const = 0;
    virtual void getBool(const tesk::DLLString &key, bool &value) const = 0;
    virtual bool hasCategory(const tesk::DLLString &name) const = 0;
    virtual void addCategory(const PropertyCategory &category) = 0;
    virtual void removeCategory(const PropertyCategory &category) = 0;
    virtual void setString(const tesk::DLLString &key, const tesk::DLLString &value) = 0;
    virtual void setDouble(const tesk::DLLString &key, double value) = 0;
    virtual void setUInt(const tesk::DLLString &key, std::uint32_t value) = 0;
    virtual void setInt(const tesk::DLLString &key, std::int32_t value) = 0;
    virtual void setBool(const tesk::DLLString &key, bool value) = 0;

protected:
    ~PropertySet() = default;
};

} // namespace dialog
} // namespace variable
} // namespace orv
