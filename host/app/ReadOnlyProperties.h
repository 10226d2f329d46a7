#pragma once

#include "host/reference/RefPropertySet.h"
#include "variable/dialog/PropertySet.h"

namespace orv {
namespace host {
namespace app {

// A project variable's properties as a page reads them, with the data type
// handle of the reader's host context, without copying them. Reading only:
// every change throws std::logic_error.
class ReadOnlyProperties final : public variable::dialog::PropertySet {
public:
    ReadOnlyProperties(const RefPropertySet &properties, variable::dialog::DataTypeHandle type)
        : properties(properties), type(type)
    {
    }
    virtual ~ReadOnlyProperties() = default;

    variable::dialog::DataTypeHandle dataType() const override { return type; }
    void getString(const tesk::DLLString &key, tesk::DLLString &value) const override;
    void getDouble(const tesk::DLLString &key, double &value) const override;
    void getUInt(const tesk::DLLString &key, std::uint32_t &value) const override;
    void getInt(const tesk::DLLString &key, std::int32_t &value) const override;
    void getBool(const tesk::DLLString &key, bool &value) const override;
    bool hasCategory(const tesk::DLLString &name) const override;
    void addCategory(const variable::dialog::PropertyCategory &category) override;
    void removeCategory(const variable::dialog::PropertyCategory &category) override;
    void setString(const tesk::DLLString &key, const tesk::DLLString &value) override;
    void setDouble(const tesk::DLLString &key, double value) override;
    void setUInt(const tesk::DLLString &key, std::uint32_t value) override;
    void setInt(const tesk::DLLString &key, std::int32_t value) override;
    void setBool(const tesk::DLLString &key, bool value) override;

private:
    const RefPropertySet &properties;
    variable::dialog::DataTypeHandle type;
};

} // namespace app
} // namespace host
} // namespace orv
