// The values of a project file: scalars, the texts of unknown members kept
// and checked, and how values are named in errors.

#include "host/app/core/project/ProjectJsonReader.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {
namespace reading {

// A leading U+FEFF is part of the text: Qt 5's conversion would drop it as a
// byte-order mark, and a name would then change at the next save.
QString fromUtf8(std::string_view text)
{
    const std::string_view mark = "\xEF\xBB\xBF";
    if (text.substr(0, mark.size()) == mark) {
        const std::string_view rest = text.substr(mark.size());
        return QChar(0xFEFF) + QString::fromUtf8(rest.data(), static_cast<int>(rest.size()));
    }
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QString where(const QString &variable, const QString &key)
{
    return Text::tr("variable \"%1\": key \"%2\": ").arg(variable, key);
}

// Whether text is one JSON number, whatever its size.
bool isJsonNumber(std::string_view text)
{
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at > start;
    };
    if (at < text.size() && text[at] == '-')
        ++at;
    if (at < text.size() && text[at] == '0')
        ++at;
    else if (!digits())
        return false;
    if (at < text.size() && text[at] == '.' && (++at, !digits()))
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (!digits())
            return false;
    }
    return at == text.size();
}

bool isIntegral(double number, double low, double high)
{
    return std::floor(number) == number && number >= low && number <= high;
}

QString describe(const Scalar &scalar)
{
    if (!scalar.present)
        return QStringLiteral("nothing");
    switch (scalar.type) {
    case json_type::boolean:
        return QStringLiteral("a Boolean");
    case json_type::number:
        return QStringLiteral("the number %1").arg(scalar.number, 0, 'g', 17);
    case json_type::string:
        return QStringLiteral("a string");
    case json_type::array:
        return QStringLiteral("a list");
    case json_type::object:
        return QStringLiteral("an object");
    case json_type::null:
        return QStringLiteral("null");
    }
    return QStringLiteral("nothing");
}

// Kept in the order the writer puts them, among the known members by key, so
// that a project read from a file equals the one read from its saved copy.
void sortByKey(JsonMembers &members)
{
    std::stable_sort(members.begin(), members.end(),
                     [](const JsonMember &a, const JsonMember &b) { return a.key < b.key; });
}

// The text of a value the program does not know, checked in full: the
// on-demand parser only skips over it.
void goThrough(ondemand::value value)
{
    const json_type type = take(value.type());
    if (type == json_type::object)
        for (auto field : take(value.get_object()))
            take(std::move(field));
    else if (type == json_type::array)
        for (auto element : take(value.get_array()))
            take(std::move(element));
}

std::string Reader::keep(ondemand::value value)
{
    m_skipped = true;
    const std::size_t begin = static_cast<std::size_t>(offsetOf(value.raw_json_token().data()));
    return keepText(begin, valueEnd(begin));
}

std::string Reader::keepText(std::size_t begin, std::size_t end)
{
    std::string json(m_data + begin, end - begin);
    simdjson::error_code code = m_validator.parse(json).error();
    if (code == simdjson::NUMBER_ERROR || code == simdjson::NUMBER_OUT_OF_RANGE) {
        // The validator refuses numbers it cannot convert (an integer beyond
        // 64 bits, 1e309), which JSON allows and a kept text never converts:
        // each number is checked here and shown to the validator as a 0.
        std::string checked = json;
        bool inText = false;
        for (std::size_t at = 0; at < checked.size(); ++at) {
            const char c = checked[at];
            if (inText) {
                if (c == '\\')
                    ++at;
                else if (c == '"')
                    inText = false;
            } else if (c == '"') {
                inText = true;
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                const std::size_t start = at;
                while (at < checked.size() && std::strchr("0123456789+-.eE", checked[at]) &&
                       checked[at] != '\0')
                    ++at;
                if (!isJsonNumber(std::string_view(checked).substr(start, at - start)))
                    throw JsonFault{simdjson::NUMBER_ERROR, std::int64_t(begin + start)};
                checked.replace(start, at - start, at - start, ' ');
                checked[start] = '0';
                --at;
            }
        }
        code = m_validator.parse(checked).error();
    }
    if (code)
        throw JsonFault{code, std::int64_t(begin)};
    return json;
}

Scalar Reader::scalar(ondemand::value value)
{
    Scalar result;
    result.present = true;
    result.type = take(value.type());
    switch (result.type) {
    case json_type::number:
        result.number = take(value.get_double());
        break;
    case json_type::boolean:
        result.boolean = take(value.get_bool());
        break;
    case json_type::string:
        result.text = take(value.get_string());
        break;
    case json_type::null: {
        // Asked for its error, not converted: a misspelt null ("nul") would
        // throw the library's own exception past every handler.
        bool isNull = false;
        if (value.is_null().get(isNull) || !isNull)
            throw JsonFault{simdjson::N_ATOM_ERROR, offsetOf(value.raw_json_token().data())};
        break;
    }
    case json_type::array:
    case json_type::object:
        keep(value);
        break;
    }
    return result;
}

void Reader::readTexts(ondemand::value value, QStringList &texts, bool &ok)
{
    ok = take(value.type()) == json_type::array;
    if (!ok) {
        scalar(value);
        return;
    }
    for (auto element : take(value.get_array())) {
        const Scalar item = scalar(take(std::move(element)));
        if (item.type != json_type::string)
            ok = false;
        else if (ok)
            texts.append(fromUtf8(item.text));
    }
}

} // namespace reading
} // namespace ProjectJson
} // namespace app
} // namespace host
} // namespace orv
