#include "host/app/ReadOnlyProperties.h"

namespace orv {
namespace host {
namespace app {

void ReadOnlyProperties::getString(const tesk::DLLString &key, tesk::DLLString &value) const
{
    properties.getString(key, value);
}

void ReadOnlyProperties::getDouble(const tesk::DLLString &key, double &value) const
{
    properties.getDouble(key, value);
}

void ReadOnlyProperties::getUInt(const tesk::DLLString &key, std::uint32_t &value) const
{
    properties.getUInt(key, value);
}

void ReadOnlyProperties::getInt(const tesk::DLLString &key, std::int32_t &value) const
{
    properties.getInt(key, value);
}

void ReadOnlyProperties::getBool(const tesk::DLLString &key, bool &value) const
{
    properties.getBool(key, value);
}

bool ReadOnlyProperties::hasCategory(const tesk::DLLString &name) const
{
    return properties.hasCategory(name);
}

} // namespace app
} // namespace host
} // namespace orv
