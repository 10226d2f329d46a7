/*
 * Hands each typed read and the category test straight to m_properties, with the key and the out
 * parameter passed on as they came. What a missing key leads to, and whether value is written
 * then, is therefore settled there and not here.
 */
#include "host/app/core/project/ReadOnlyProperties.h"

namespace orv {
namespace host {
namespace app {

void ReadOnlyProperties::getString(const tesk::DLLString &key, tesk::DLLString &value) const
{
    m_properties.getString(key, value);
}

void ReadOnlyProperties::getDouble(const tesk::DLLString &key, double &value) const
{
    m_properties.getDouble(key, value);
}

void ReadOnlyProperties::getUInt(const tesk::DLLString &key, std::uint32_t &value) const
{
    m_properties.getUInt(key, value);
}

void ReadOnlyProperties::getInt(const tesk::DLLString &key, std::int32_t &value) const
{
    m_properties.getInt(key, value);
}

void ReadOnlyProperties::getBool(const tesk::DLLString &key, bool &value) const
{
    m_properties.getBool(key, value);
}

bool ReadOnlyProperties::hasCategory(const tesk::DLLString &name) const
{
    return m_properties.hasCategory(name);
}

} // namespace app
} // namespace host
} // namespace orv
