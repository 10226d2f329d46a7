#include "host/app/ReadOnlyProperties.h"

#include <stdexcept>

namespace orv {
namespace host {
namespace app {

namespace {
[[noreturn]] void refuse()
{
    throw std::logic_error("ReadOnlyProperties: the properties are read only");
}
} // namespace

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

void ReadOnlyProperties::addCategory(const variable::dialog::PropertyCategory &)
{
    refuse();
}
void ReadOnlyProperties::removeCategory(const variable::dialog::PropertyCategory &)
{
    refuse();
}
void ReadOnlyProperties::setString(const tesk::DLLString &, const tesk::DLLString &)
{
    refuse();
}
void ReadOnlyProperties::setDouble(const tesk::DLLString &, double)
{
    refuse();
}
void ReadOnlyProperties::setUInt(const tesk::DLLString &, std::uint32_t)
{
    refuse();
}
void ReadOnlyProperties::setInt(const tesk::DLLString &, std::int32_t)
{
    refuse();
}
void ReadOnlyProperties::setBool(const tesk::DLLString &, bool)
{
    refuse();
}

} // namespace app
} // namespace host
} // namespace orv
