#include "PropertyKeys.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

const tesk::DLLString &PropertyKeys::key(const tesk::DLLString &prefix, AlarmProperty property)
{
    std::int8_t &slot = m_slots[static_cast<std::size_t>(property)];
    if (slot < 0) {
        // Built in place and only then listed: a key that runs out of memory
        // leaves none behind.
        m_keys.emplace_back(prefix, property);
        slot = static_cast<std::int8_t>(m_keys.size() - 1);
    }
    return m_keys[static_cast<std::size_t>(slot)].text;
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
