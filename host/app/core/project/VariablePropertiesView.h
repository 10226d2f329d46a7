#pragma once

#include "host/app/core/project/WriteRefusingPropertySet.h"
#include "host/reference/RefPropertySet.h"

namespace orv {
namespace host {
namespace app {

// A project variable's properties as a page reads them, with the data type
// handle of the reader's host context, without copying them.
class VariablePropertiesView final : public WriteRefusingPropertySet {
public:
    VariablePropertiesView(const RefPropertySet &properties, variable::dialog::DataTypeHandle type)
        : m_properties(properties), m_type(type)
    {
    }
    virtual ~VariablePropertiesView() = default;

    variable::dialog::DataTypeHandle dataType() const override { return m_type; }
    void getString(const tesk::DLLString &key, tesk::DLLString &value) const override;
    void getDouble(const tesk::DLLString &key, double &value) const override;
    void getUInt(const tesk::DLLString &key, std::uint32_t &value) const override;
    void getInt(const tesk::DLLString &key, std::int32_t &value) const override;
    void getBool(const tesk::DLLString &key, bool &value) const override;
    bool hasCategory(const tesk::DLLString &name) const override;

private:
    RefPropertySet::ValueRef require(const tesk::DLLString &key,
                                     RefPropertySet::ValueType type) const;

    const RefPropertySet &m_properties;
    variable::dialog::DataTypeHandle m_type;
};

} // namespace app
} // namespace host
} // namespace orv
