// Where a fault in a project file's text stands, and what it is called.

#include "host/app/core/project/ProjectJsonReader.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {
namespace reading {

QString faultText(simdjson::error_code code)
{
    switch (code) {
    case simdjson::UTF8_ERROR:
        return Text::tr("the text is not valid UTF-8");
    case simdjson::UNCLOSED_STRING:
        return Text::tr("a text has no closing quote");
    case simdjson::UNESCAPED_CHARS:
    case simdjson::STRING_ERROR:
        return Text::tr("a text holds a control character or a bad escape");
    case simdjson::NUMBER_ERROR:
    case simdjson::NUMBER_OUT_OF_RANGE:
        return Text::tr("a number is malformed or too large");
    case simdjson::T_ATOM_ERROR:
    case simdjson::F_ATOM_ERROR:
    case simdjson::N_ATOM_ERROR:
        return Text::tr("a value that is not true, false, null, a number, a text, a list or an "
                        "object");
    case simdjson::DEPTH_ERROR:
        return Text::tr("lists and objects nested too deeply");
    case simdjson::CAPACITY:
        return Text::tr("the file is too large");
    case simdjson::MEMALLOC:
        return Text::tr("not enough memory");
    default:
        return Text::tr("a comma, colon, bracket or brace is missing or out of place");
    }
}

std::int64_t Reader::offsetOf(const char *at) const
{
    const std::less<const char *> before;
    if (m_copy.text && !before(at, m_copy.text) && before(at, m_copy.text + m_copy.size)) {
        // The copy holds the value between a '[' and a ']'.
        const std::int64_t inCopy = std::int64_t(at - m_copy.text) - 1;
        return std::clamp<std::int64_t>(inCopy, 0, std::int64_t(m_copy.length)) +
               std::int64_t(m_copy.begin);
    }
    return at - m_data;
}

std::int64_t Reader::keyOffset(const ondemand::field &field) const
{
    return offsetOf(field.key().raw()) - 1;
}

// Where the first byte is that does not belong to UTF-8 text: the line is
// found with the library's check, then the character within it.
std::int64_t Reader::firstInvalidUtf8() const
{
    std::size_t line = 0;
    while (line < m_size) {
        const char *newline =
            static_cast<const char *>(std::memchr(m_data + line, '\n', m_size - line));
        const std::size_t end = newline ? std::size_t(newline - m_data) + 1 : m_size;
        if (!simdjson::validate_utf8(m_data + line, end - line)) {
            std::size_t good = line;
            // Grow the valid prefix one character (up to four bytes) at a time.
            for (std::size_t at = line + 1; at <= end; ++at)
                if (simdjson::validate_utf8(m_data + line, at - line))
                    good = at;
                else if (at - good > 4)
                    break;
            return std::int64_t(good);
        }
        line = end;
    }
    return -1;
}

// The quote that opens the text left unclosed: the last quote outside a text.
std::int64_t Reader::unclosedQuote() const
{
    std::int64_t open = -1;
    bool inText = false;
    for (std::size_t at = 0; at < m_size; ++at) {
        if (inText && m_data[at] == '\\') {
            ++at;
        } else if (m_data[at] == '"') {
            inText = !inText;
            if (inText)
                open = std::int64_t(at);
        }
    }
    return inText ? open : -1;
}

} // namespace reading
} // namespace ProjectJson
} // namespace app
} // namespace host
} // namespace orv
