#pragma once

#include "host/app/core/project/WriteRefusingPropertySet.h"

#include <string_view>

namespace orv {
namespace host {
namespace app {

// Reads through another property set and notes whether every key read began
// with one prefix: what a reader learned from such reads depends on no other
// key.
class PrefixWatchedProperties final : public WriteRefusingPropertySet {
public:
    // prefix must outlive this object.
    PrefixWatchedProperties(const variable::dialog::PropertySet &properties,
                            std::string_view prefix)
        : m_properties(properties), m_prefix(prefix)
    {
    }
    virtual ~PrefixWatchedProperties() = default;

    // False once a key outside the prefix was read (found or not).
    bool onlyPrefixRead() const { return m_insidePrefix; }

    variable::dialog::DataTypeHandle dataType() const override;
    void getString(const tesk::DLLString &key, tesk::DLLString &value) const override;
    void getDouble(const tesk::DLLString &key, double &value) const override;
    void getUInt(const tesk::DLLString &key, std::uint32_t &value) const override;
    void getInt(const tesk::DLLString &key, std::int32_t &value) const override;
    void getBool(const tesk::DLLString &key, bool &value) const override;
    bool hasCategory(const tesk::DLLString &name) const override;

private:
    void watch(const tesk::DLLString &key) const;

    const variable::dialog::PropertySet &m_properties;
    std::string_view m_prefix;
    mutable bool m_insidePrefix = true;
};

} // namespace app
} // namespace host
} // namespace orv
