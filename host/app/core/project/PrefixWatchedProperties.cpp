/*
 * Passes reads on to another property set while one flag notes whether they stay within a prefix.
 * Each typed getter checks its key first and then forwards the call unchanged. The flag starts
 * true and, once cleared, is not set again, so a reader asks onlyPrefixRead after its last read.
 */
#include "host/app/core/project/PrefixWatchedProperties.h"

namespace orv {
namespace host {
namespace app {

void PrefixWatchedProperties::watch(const tesk::DLLString &key) const
{
    const std::string_view read(key.c_str(), key.size());
    // substr stops at the key's end, so a key shorter than the prefix compares unequal instead of
    // throwing: with the prefix "ab.", the key "ab" clears the flag.
    if (read.substr(0, m_prefix.size()) != m_prefix)
        m_insidePrefix = false;
}

variable::dialog::DataTypeHandle PrefixWatchedProperties::dataType() const
{
    return m_properties.dataType();
}

void PrefixWatchedProperties::getString(const tesk::DLLString &key, tesk::DLLString &value) const
{
    watch(key);
    m_properties.getString(key, value);
}

void PrefixWatchedProperties::getDouble(const tesk::DLLString &key, double &value) const
{
    watch(key);
    m_properties.getDouble(key, value);
}

void PrefixWatchedProperties::getUInt(const tesk::DLLString &key, std::uint32_t &value) const
{
    watch(key);
    m_properties.getUInt(key, value);
}

void PrefixWatchedProperties::getInt(const tesk::DLLString &key, std::int32_t &value) const
{
    watch(key);
    m_properties.getInt(key, value);
}

void PrefixWatchedProperties::getBool(const tesk::DLLString &key, bool &value) const
{
    watch(key);
    m_properties.getBool(key, value);
}

// Categories are no keys: a reader that asks for one depends on more than the
// prefix's keys.
bool PrefixWatchedProperties::hasCategory(const tesk::DLLString &name) const
{
    m_insidePrefix = false;
    return m_properties.hasCategory(name);
}

} // namespace app
} // namespace host
} // namespace orv
