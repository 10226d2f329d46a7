#include "host/app/core/project/ProjectSource.h"

#include "host/app/core/project/Variable.h"

#include <xxhash.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace orv {
namespace host {
namespace app {

namespace {
// Every part with its length first, so that no two variables give one text.
class DigestText {
public:
    // Made for every variable a file holds: the bytes are kept from one to
    // the next, so that only the first allocates, and a part is copied in
    // place without a call into the string for each.
    explicit DigestText(std::string &bytes) : m_bytes(bytes) {}

    void text(const char *data, std::size_t size)
    {
        number(size);
        append(data, size);
    }
    void text(const std::string &text) { this->text(text.data(), text.size()); }
    template <class T>
    void number(T value)
    {
        append(&value, sizeof value);
    }
    const char *data() const { return m_bytes.data(); }
    std::size_t size() const { return m_size; }

private:
    void append(const void *data, std::size_t size)
    {
        // An empty text may have no bytes at all (a null pointer), which
        // memcpy must not be given.
        if (size == 0)
            return;
        if (m_bytes.size() - m_size < size)
            m_bytes.resize(std::max(2 * m_bytes.size(), m_size + size + 256));
        std::memcpy(&m_bytes[m_size], data, size);
        m_size += size;
    }

    std::string &m_bytes;
    std::size_t m_size = 0;
};
} // namespace

void ProjectSource::digest(const Variable &variable, std::uint64_t (&out)[2])
{
    thread_local std::string bytes;
    DigestText text(bytes);
    // The name as it is held (UTF-16): no conversion for each variable.
    text.text(reinterpret_cast<const char *>(variable.name.utf16()),
              std::size_t(variable.name.size()) * sizeof(char16_t));
    text.number(variable.dataType);
    text.number(variable.properties.categories().size());
    for (const std::string &category : variable.properties.categories())
        text.text(category);
    text.number(variable.properties.size());
    variable.properties.forEach(
        [&text](std::string_view key, const RefPropertySet::ValueRef &value) {
            text.text(key.data(), key.size());
            text.number(static_cast<std::uint8_t>(value.type()));
            switch (value.type()) {
            case RefPropertySet::ValueType::String:
                text.text(value.text().data(), value.text().size());
                break;
            case RefPropertySet::ValueType::Double:
                text.number(value.doubleValue());
                break;
            case RefPropertySet::ValueType::UInt:
                text.number(value.uintValue());
                break;
            case RefPropertySet::ValueType::Int:
                text.number(value.intValue());
                break;
            case RefPropertySet::ValueType::Bool:
                text.number(value.boolValue());
                break;
            }
        });
    text.number(variable.unknownMembers.size());
    for (const JsonMember &member : variable.unknownMembers) {
        text.text(member.key);
        text.text(member.json);
    }
    const XXH128_hash_t hash = XXH3_128bits(text.data(), text.size());
    out[0] = hash.low64;
    out[1] = hash.high64;
}

bool ProjectSource::isUnchanged(const Variable &variable) const
{
    if (variable.sourceIndex < 0 || std::size_t(variable.sourceIndex) >= variables.size())
        return false;
    std::uint64_t now[2];
    digest(variable, now);
    const Span &span = variables[std::size_t(variable.sourceIndex)];
    return now[0] == span.digest[0] && now[1] == span.digest[1];
}

} // namespace app
} // namespace host
} // namespace orv
