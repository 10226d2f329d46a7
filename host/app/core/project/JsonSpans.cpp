/*
 * Finds byte offsets in JSON text without building a document. object() walks the members in turn,
 * using stringEnd() for keys, valueEnd() for values and skipSpace() between them. None of them
 * checks the syntax; they count on text that has already been accepted as valid.
 */
#include "host/app/core/project/JsonSpans.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace orv {
namespace host {
namespace app {
namespace JsonSpans {

namespace {
// Expects at on the opening quote and returns the offset after the closing one, or the text's size
// if there is none.
std::size_t stringEnd(std::string_view text, std::size_t at)
{
    for (++at; at < text.size(); ++at) {
        // Skips the escaped character, so that an escaped quote does not end the string.
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
    }
    return text.size();
}
} // namespace

std::size_t skipSpace(std::string_view text, std::size_t at)
{
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
        ++at;
    return at;
}

std::size_t valueEnd(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return at;
    if (text[at] == '"')
        return stringEnd(text, at);
    // Numbers, true, false and null have no closing mark; they run up to a separator, a bracket or
    // space.
    if (text[at] != '{' && text[at] != '[') {
        while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ']' &&
               text[at] != ' ' && text[at] != '\n' && text[at] != '\r' && text[at] != '\t')
            ++at;
        return at;
    }
    int depth = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            // Brackets inside a string must not count. The 1 is taken off because the loop adds it
            // again.
            at = stringEnd(text, at) - 1;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return at + 1;
        }
    }
    return text.size();
}

// In {"a":1 , "b":2 } the first member has lead 1, key 1, value 5, valueEnd 6 and end 7, at the
// comma. The second has lead 8, key 9, value 13 and both ends at 14, before the space. The
// object's close is 14 and its end 16.
Object object(std::string_view text, std::size_t begin)
{
    Object result;
    std::size_t at = begin + 1;
    result.close = at;
    for (;;) {
        const std::size_t lead = at;
        at = skipSpace(text, at);
        if (at >= text.size() || text[at] == '}')
            break;
        Member member;
        member.lead = lead;
        member.key = at;
        const std::size_t keyEnd = stringEnd(text, at);
        member.name = unquoted(text.substr(at, keyEnd - at));
        at = skipSpace(text, keyEnd);
        at = skipSpace(text, at + 1); // past the ":"
        member.value = at;
        member.valueEnd = valueEnd(text, at);
        at = skipSpace(text, member.valueEnd);
        // The space before a "," is the member's, before the "}" the object's.
        const bool more = at < text.size() && text[at] == ',';
        member.end = more ? at : member.valueEnd;
        result.close = member.valueEnd;
        result.members.push_back(std::move(member));
        if (!more)
            break;
        ++at;
    }
    at = skipSpace(text, at);
    result.end = at + 1;
    return result;
}

std::string unquoted(std::string_view token)
{
    if (token.find('\\') == std::string_view::npos)
        return std::string(token.substr(1, token.size() - 2));
    // A QJsonDocument has an array or object at its root, so the string is wrapped in an array to
    // have Qt decode its escapes.
    const QByteArray array = '[' + QByteArray(token.data(), int(token.size())) + ']';
    return QJsonDocument::fromJson(array).array().at(0).toString().toStdString();
}

} // namespace JsonSpans
} // namespace app
} // namespace host
} // namespace orv
