#include "PropertyKeys.h"

#include "AlarmKeys.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {
const char *const suffixes[] = {enabledSuffix,    prioritySuffix,    nameSuffix,     ackTypeSuffix,
                                areaSuffix,       descriptionSuffix, allowLogSuffix, limitSuffix,
                                deadbandSuffix,   rocChangeSuffix,   rocTimeSuffix,  alarmOnSuffix,
                                invertMaskSuffix, selectMaskSuffix};
constexpr std::size_t suffixCount = sizeof suffixes / sizeof suffixes[0];
} // namespace

PropertyKeys::PropertyKeys(const tesk::DLLString &prefix)
{
    m_keys.reserve(suffixCount);
    for (const char *suffix : suffixes)
        m_keys.push_back(prefix + suffix);
}

const PropertyKeys &PropertyKeys::of(const tesk::DLLString &prefix)
{
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<const PropertyKeys>> sets;
    const std::lock_guard<std::mutex> held(lock);
    std::unique_ptr<const PropertyKeys> &set = sets[std::string(prefix.c_str(), prefix.size())];
    if (!set) {
        // An entry whose set could not be made stays empty, and the next
        // call for its prefix tries again.
        set.reset(new PropertyKeys(prefix));
    }
    return *set;
}

const tesk::DLLString &PropertyKeys::key(const char *suffix) const
{
    // Each suffix is one object in the program (inline in AlarmKeys.h): found
    // by its address; by its text only when a caller has a copy of its own.
    for (std::size_t i = 0; i < suffixCount; ++i)
        if (suffixes[i] == suffix)
            return m_keys[i];
    for (std::size_t i = 0; i < suffixCount; ++i)
        if (std::strcmp(suffixes[i], suffix) == 0)
            return m_keys[i];
    throw std::invalid_argument("PropertyKeys: not an alarm property suffix");
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
