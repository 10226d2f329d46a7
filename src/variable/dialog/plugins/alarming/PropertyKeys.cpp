#include "PropertyKeys.h"

#include <cstring>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

const tesk::DLLString &PropertyKeys::key(const tesk::DLLString &prefix, const char *suffix)
{
    const std::size_t length = std::strlen(suffix);
    for (const Key &kept : m_keys)
        if (kept.text.size() == kept.prefixLength + length &&
            std::memcmp(kept.text.c_str() + kept.prefixLength, suffix, length) == 0)
            return kept.text;
    // Built in place: a key that runs out of memory leaves none behind.
    m_keys.emplace_back(prefix, suffix);
    return m_keys.back().text;
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
