#include "host/app/core/project/VariablePropertiesView.h"

#include "support/exception/NotFound.h"
#include "support/exception/throwAt.h"

namespace orv {
namespace host {
namespace app {

namespace {
using Type = RefPropertySet::ValueType;
} // namespace

// A key that is missing is told here, not by the set's own getter: an
// exception costs for every frame it passes, and where variables differ the
// page asks for missing keys a few times a variable.
RefPropertySet::ValueRef VariablePropertiesView::require(const tesk::DLLString &key,
                                                         RefPropertySet::ValueType type) const
{
    const auto found = m_properties.valueOfType(std::string_view(key.c_str(), key.size()), type);
    if (!found)
        tesk::exception::throwNewAt<tesk::exception::NotFound>(__FILE__, __LINE__);
    return *found;
}

void VariablePropertiesView::getString(const tesk::DLLString &key, tesk::DLLString &value) const
{
    const std::string_view text = require(key, Type::String).text();
    // Up to a NUL, as the set's getString hands it out.
    value = tesk::DLLString(text.empty() ? "" : text.data());
}

void VariablePropertiesView::getDouble(const tesk::DLLString &key, double &value) const
{
    value = require(key, Type::Double).doubleValue();
}

void VariablePropertiesView::getUInt(const tesk::DLLString &key, std::uint32_t &value) const
{
    value = require(key, Type::UInt).uintValue();
}

void VariablePropertiesView::getInt(const tesk::DLLString &key, std::int32_t &value) const
{
    value = require(key, Type::Int).intValue();
}

void VariablePropertiesView::getBool(const tesk::DLLString &key, bool &value) const
{
    value = require(key, Type::Bool).boolValue();
}

bool VariablePropertiesView::hasCategory(const tesk::DLLString &name) const
{
    return m_properties.hasCategory(name);
}

} // namespace app
} // namespace host
} // namespace orv
