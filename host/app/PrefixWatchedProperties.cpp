/*
 * Passes reads on to another property set and records in insidePrefix whether they stayed among
 * the keys that begin with prefix. Key getters go through watch() first; one key outside the
 * prefix, or a category query, clears the flag, and nothing here sets it again. The calls that
 * would change the set throw instead.
 */
#include "host/app/PrefixWatchedProperties.h"

#include <stdexcept>

namespace orv {
namespace host {
namespace app {

namespace {
// Throwing makes a reader that tries to write stand out, where ignoring the write would hide it.
[[noreturn]] void refuse()
{
    throw std::logic_error("PrefixWatchedProperties: the properties are read only");
}
} // namespace

void PrefixWatchedProperties::watch(const tesk::DLLString &key) const
{
    const std::string_view read(key.c_str(), key.size());
    // With the prefix "A:x:", the key "A:x:Limit" leaves the flag alone and "A:y:Limit" clears it.
    // A key shorter than the prefix compares unequal and also counts as outside.
    if (read.substr(0, prefix.size()) != prefix)
        insidePrefix = false;
}

variable::dialog::DataTypeHandle PrefixWatchedProperties::dataType() const
{
    // The data type is no key, so asking for it does not touch insidePrefix.
    return properties.dataType();
}

void PrefixWatchedProperties::getString(const tesk::DLLString &key, tesk::DLLString &value) const
{
    // Noted before the read, so the key counts even if the call below throws.
    watch(key);
    properties.getString(key, value);
}

void PrefixWatchedProperties::getDouble(const tesk::DLLString &key, double &value) const
{
    watch(key);
    properties.getDouble(key, value);
}

void PrefixWatchedProperties::getUInt(const tesk::DLLString &key, std::uint32_t &value) const
{
    watch(key);
    properties.getUInt(key, value);
}

void PrefixWatchedProperties::getInt(const tesk::DLLString &key, std::int32_t &value) const
{
    watch(key);
    properties.getInt(key, value);
}

void PrefixWatchedProperties::getBool(const tesk::DLLString &key, bool &value) const
{
    watch(key);
    properties.getBool(key, value);
}

// Categories are no keys: a reader that asks for one depends on more than the
// prefix's keys.
bool PrefixWatchedProperties::hasCategory(const tesk::DLLString &name) const
{
    insidePrefix = false;
    return properties.hasCategory(name);
}

void PrefixWatchedProperties::addCategory(const variable::dialog::PropertyCategory &)
{
    refuse();
}
void PrefixWatchedProperties::removeCategory(const variable::dialog::PropertyCategory &)
{
    refuse();
}
void PrefixWatchedProperties::setString(const tesk::DLLString &, const tesk::DLLString &)
{
    refuse();
}
void PrefixWatchedProperties::setDouble(const tesk::DLLString &, double)
{
    refuse();
}
void PrefixWatchedProperties::setUInt(const tesk::DLLString &, std::uint32_t)
{
    refuse();
}
void PrefixWatchedProperties::setInt(const tesk::DLLString &, std::int32_t)
{
    refuse();
}
void PrefixWatchedProperties::setBool(const tesk::DLLString &, bool)
{
    refuse();
}

} // namespace app
} // namespace host
} // namespace orv
