#include "host/app/core/project/PropertyTexts.h"

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {

const SharedText &PropertyTexts::key(std::string_view text)
{
    std::size_t found = m_keys[m_previous].next;
    if (found == 0 || m_keys[found].text.view() != text) {
        const auto known = m_keyIndex.find(text);
        if (known != m_keyIndex.end()) {
            found = known->second;
        } else {
            found = m_keys.size();
            m_keys.push_back(Key{SharedText(text), SharedText(), 0});
            // The key's view points into its shared block, which does not move.
            m_keyIndex.emplace(m_keys.back().text.view(), found);
        }
        m_keys[m_previous].next = found;
    }
    m_previous = found;
    return m_keys[found].text;
}

const SharedText &PropertyTexts::value(std::string_view text)
{
    SharedText &last = m_keys[m_previous].lastValue;
    if (last.view() != text)
        last = m_values.get(text);
    return last;
}

} // namespace ProjectJson
} // namespace app
} // namespace host
} // namespace orv
