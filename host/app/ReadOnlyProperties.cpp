#include "host/app/ReadOnlyProperties.h"

#include "support/exception/NotFound.h"
#include "support/exception/throwAt.h"

namespace orv {
namespace host {
namespace app {

namespace {
using Type = RefPropertySet::ValueType;
} // namespace

// A key that is missing is told here, not by the set below: an exception
// costs for every frame it passes, and where variables differ the page asks
// for missing keys a few times a variable.
void ReadOnlyProperties::require(const tesk::DLLString &key, RefPropertySet::ValueType type) const
{
    if (!m_properties.holds(std::string_view(key.c_str(), key.size()), type))
        tesk::exception::throwAt(tesk::exception::NotFound(), __FILE__, __LINE__);
}

void ReadOnlyProperties::getString(const tesk::DLLString &key, tesk::DLLString &value) const
{
    require(key, Type::String);
    m_properties.getString(key, value);
}

void ReadOnlyProperties::getDouble(const tesk::DLLString &key, double &value) const
{
    require(key, Type::Double);
    m_properties.getDouble(key, value);
}

void ReadOnlyProperties::getUInt(const tesk::DLLString &key, std::uint32_t &value) const
{
    require(key, Type::UInt);
    m_properties.getUInt(key, value);
}

void ReadOnlyProperties::getInt(const tesk::DLLString &key, std::int32_t &value) const
{
    require(key, Type::Int);
    m_properties.getInt(key, value);
}

void ReadOnlyProperties::getBool(const tesk::DLLString &key, bool &value) const
{
    require(key, Type::Bool);
    m_properties.getBool(key, value);
}

bool ReadOnlyProperties::hasCategory(const tesk::DLLString &name) const
{
    return m_properties.hasCategory(name);
}

} // namespace app
} // namespace host
} // namespace orv
