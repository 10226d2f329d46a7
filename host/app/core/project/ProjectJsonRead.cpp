// Reading a project with simdjson's on-demand parser: the variables are built
// straight from the text, one variable's document at a time, without a
// document tree in between.

#include "host/app/core/project/ProjectJson.h"

#include "host/app/core/project/DataTypes.h"
#include "host/app/core/project/JsonValueEnd.h"
#include "host/app/core/project/PropertyTexts.h"

#include <QCoreApplication>

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {

const std::size_t padding = simdjson::SIMDJSON_PADDING;

namespace {

namespace ondemand = simdjson::ondemand;
using ondemand::json_type;

const std::string_view formatName = "alarming-project";

// Variables whose lengths differ by less than this count as alike in length.
const std::size_t lengthStep = 64;

// The error texts' translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProjectJson)
};

// A fault in the JSON itself, at the parser's position or at offset.
struct JsonFault {
    simdjson::error_code code;
    std::int64_t offset = -1;
};

// A member given twice in one object: only one of its values could be kept,
// and a file holding both is refused where the second stands.
struct Repeated {
    QString reason;
    std::int64_t offset;
};

// The reader was told to stop.
struct Cancelled {};

template <class T>
T take(simdjson::simdjson_result<T> &&result)
{
    T value;
    if (const simdjson::error_code code = std::move(result).get(value))
        throw JsonFault{code};
    return value;
}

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

// A text compared with a word of the format: a few bytes, compared in place.
template <std::size_t N>
bool is(std::string_view text, const char (&word)[N])
{
    return text.size() == N - 1 && std::memcmp(text.data(), word, N - 1) == 0;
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

// A scalar read before its meaning is known (a property's "value" may come
// before its "type"), or what stood there instead.
struct Scalar {
    json_type type = json_type::null;
    bool present = false;
    double number = 0;
    bool boolean = false;
    std::string_view text;
};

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

// The names of the variables read, hashed by their bytes: Qt 5's hash of a
// text puts names that differ only in a number at their end ("Tank1",
// "Tank2") into few buckets.
struct NameHash {
    std::size_t operator()(const QString &name) const
    {
        return std::hash<std::u16string_view>()(std::u16string_view(
            reinterpret_cast<const char16_t *>(name.utf16()), std::size_t(name.size())));
    }
};

class Reader {
public:
    Reader(const char *data, std::size_t size, const Progress &progress)
        : m_data(data), m_size(size), m_progress(progress)
    {
    }

    void read(Project &project, ReadError &error);
    // The text stays with the project read (its ProjectSource), owned by text.
    void keep(std::shared_ptr<const char> text)
    {
        m_source = std::make_shared<ProjectSource>();
        m_source->text = std::move(text);
        m_source->size = m_size;
    }

private:
    // Where at stands in the file's text, also when it points into the copy
    // that a scalar is parsed in.
    std::int64_t offsetOf(const char *at) const;
    // Where the key of a field parsed in place starts: at its opening quote.
    std::int64_t keyOffset(const ondemand::field &field) const;
    // Once in so many properties, progress is asked whether to go on.
    void askProgress(std::size_t at);
    // The end of the JSON value that starts at start (jsonValueEnd). Only used
    // on values the parser has already indexed, to keep their text.
    std::size_t valueEnd(std::size_t start) const;
    Scalar scalar(ondemand::value value);
    // Only for values of a document parsed in place.
    std::string keep(ondemand::value value);
    std::string keepText(std::size_t begin, std::size_t end);
    void readCatalog(ondemand::value value, HostCatalog &catalog, QString &problem);
    void readVariable(ondemand::value value, int index, Variable &variable, QString &problem);
    // A string's text is left in text (value holds an empty string).
    bool readProperty(ondemand::value value, RefPropertySet::Value &result, std::string_view &text,
                      QString &problem);
    void readTexts(ondemand::value value, QStringList &texts, bool &ok);
    std::int64_t firstInvalidUtf8() const;
    std::int64_t unclosedQuote() const;
    std::size_t skipSpace(std::size_t at) const;
    std::size_t readVariables(std::size_t begin, Project &result, QString &problem);
    bool readInWindow(std::size_t begin, std::size_t length, int index, Variable &variable,
                      QString &problem, std::size_t &end);
    std::size_t indentedWindow(std::size_t begin);
    bool readUpTo(std::size_t begin, std::size_t cut, int index, Variable &variable,
                  QString &problem, std::size_t &end);
    std::shared_ptr<ProjectSource> m_source; // set when the text is kept
    template <class Visit>
    void parseValue(std::size_t begin, std::size_t end, Visit visit);

    const char *m_data;
    std::size_t m_size;
    const Progress &m_progress;
    simdjson::dom::parser m_validator;
    ondemand::parser m_parser;
    // Keys and texts repeat from variable to variable: each is held once.
    PropertyTexts m_shared;
    // The lengths of the variables read last, for the window the next one is
    // parsed in: the length (and the number of properties) that followed a
    // variable of about the last one's length before, else the longest of the
    // last few. After a length that once did not follow, the next variable's
    // end is found first: where variables differ, a window too short costs a
    // parse that fails, an exception and another parse.
    std::array<std::size_t, 8> m_recentLengths{};
    struct Expected {
        std::size_t length = 0;
        std::size_t properties = 0;
        bool missed = false;
    };
    std::unordered_map<std::size_t, Expected> m_after;
    // The room the next variable's properties get at first.
    std::size_t m_expectedProperties = 0;
    // Whether a value was kept since the variable's read began: the parser
    // steps over a value it was not asked to read by its brackets alone, and
    // whatever stands there is then checked by finding the variable's end.
    bool m_skipped = false;
    // The line that closes a variable laid out over lines (indentedWindow).
    std::string m_closing;
    // Where each key of the variable's properties stands, in the file's order.
    std::vector<std::int64_t> m_keyOffsets;
    std::size_t m_untilProgress = 0;
    // The copy a scalar is being parsed in, and where its value stands in data.
    struct Copy {
        const char *text = nullptr;
        std::size_t size = 0;
        std::size_t begin = 0;
        std::size_t length = 0;
    } m_copy;
};

std::size_t Reader::valueEnd(std::size_t start) const
{
    return jsonValueEnd(m_data, m_size, start);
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

void Reader::askProgress(std::size_t at)
{
    if (!m_progress || m_untilProgress-- > 0)
        return;
    m_untilProgress = 4096;
    if (!m_progress(double(at) / double(m_size)))
        throw Cancelled();
}

// The text of a value the program does not know, checked in full: the
// on-demand parser only skips over it.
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

void Reader::readCatalog(ondemand::value value, HostCatalog &catalog, QString &problem)
{
    if (take(value.type()) != json_type::object) {
        problem =
            Text::tr("key \"catalog\": expected an object, found %1").arg(describe(scalar(value)));
        return;
    }
    std::unordered_set<std::string> categories;
    for (auto categoryField : take(value.get_object())) {
        ondemand::field category = take(std::move(categoryField));
        const std::int64_t categoryAt = keyOffset(category);
        const std::string_view categoryKey = take(category.unescaped_key());
        const QString categoryName = fromUtf8(categoryKey);
        if (!categories.emplace(categoryKey).second)
            throw Repeated{Text::tr("catalog: category \"%1\" is given twice").arg(categoryName),
                           categoryAt};
        ondemand::value keys = category.value();
        if (take(keys.type()) != json_type::object) {
            const QString found = describe(scalar(keys));
            if (problem.isEmpty())
                problem = Text::tr("catalog: category \"%1\": expected an object, found %2")
                              .arg(categoryName, found);
            continue;
        }
        std::unordered_set<std::string> keysRead;
        for (auto keyField : take(keys.get_object())) {
            ondemand::field key = take(std::move(keyField));
            const std::int64_t keyAt = keyOffset(key);
            const std::string_view keyText = take(key.unescaped_key());
            const QString keyName = fromUtf8(keyText);
            if (!keysRead.emplace(keyText).second)
                throw Repeated{Text::tr("catalog: category \"%1\": key \"%2\" is given twice")
                                   .arg(categoryName, keyName),
                               keyAt};
            ondemand::value list = key.value();
            const bool isList = take(list.type()) == json_type::array;
            QStringList choices;
            bool ok = false;
            readTexts(list, choices, ok);
            // The page offers the first choice of a new alarm: an empty list is no choice.
            if (!ok || choices.isEmpty()) {
                if (problem.isEmpty())
                    problem =
                        Text::tr("catalog: category \"%1\": key \"%2\": expected a non-empty "
                                 "list of texts, found %3")
                            .arg(categoryName, keyName,
                                 isList ? QStringLiteral("a list") : QStringLiteral("a value"));
                continue;
            }
            catalog.setChoices(categoryName, keyName, choices);
        }
    }
}

// One typed value, {"type": ..., "value": ...}.
bool Reader::readProperty(ondemand::value json, RefPropertySet::Value &value,
                          std::string_view &text, QString &problem)
{
    if (take(json.type()) != json_type::object) {
        problem = Text::tr("expected an object with \"type\" and \"value\", found %1")
                      .arg(describe(scalar(json)));
        return false;
    }
    Scalar type;
    Scalar data;
    for (auto memberField : take(json.get_object())) {
        ondemand::field member = take(std::move(memberField));
        // Compared where they stand: most keys are "type" or "value" without
        // escapes; the others are unescaped first.
        const ondemand::raw_json_string raw = member.key();
        bool isType = raw.unsafe_is_equal("type");
        bool isValue = !isType && raw.unsafe_is_equal("value");
        if (!isType && !isValue) {
            const std::string_view key = take(member.unescaped_key());
            isType = is(key, "type");
            isValue = is(key, "value");
        }
        if ((isType && type.present) || (isValue && data.present))
            throw Repeated{Text::tr("\"%1\" is given twice")
                               .arg(isType ? QStringLiteral("type") : QStringLiteral("value")),
                           keyOffset(member)};
        if (isType)
            type = scalar(member.value());
        else if (isValue)
            data = scalar(member.value());
        else
            keep(member.value());
    }
    if (!type.present || !data.present) {
        problem = Text::tr("expected an object with \"type\" and \"value\", found %1")
                      .arg(QStringLiteral("an object"));
        return false;
    }
    const auto expected = [&](const QString &what) {
        problem = Text::tr("expected %1, found %2").arg(what, describe(data));
        return false;
    };
    const std::string_view name = type.type == json_type::string ? type.text : std::string_view();
    if (is(name, "string")) {
        if (data.type != json_type::string)
            return expected(Text::tr("a string"));
        value = std::string();
        text = data.text;
    } else if (is(name, "double")) {
        if (data.type != json_type::number)
            return expected(Text::tr("a number"));
        value = data.number;
    } else if (is(name, "uint")) {
        if (data.type != json_type::number ||
            !isIntegral(data.number, 0, std::numeric_limits<std::uint32_t>::max()))
            return expected(Text::tr("an unsigned 32-bit integer"));
        value = static_cast<std::uint32_t>(data.number);
    } else if (is(name, "int")) {
        if (data.type != json_type::number ||
            !isIntegral(data.number, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max()))
            return expected(Text::tr("a signed 32-bit integer"));
        value = static_cast<std::int32_t>(data.number);
    } else if (is(name, "bool")) {
        if (data.type != json_type::boolean)
            return expected(Text::tr("a Boolean"));
        value = data.boolean;
    } else {
        problem = Text::tr("unknown value type \"%1\" (expected string, double, uint, int or bool)")
                      .arg(fromUtf8(name));
        return false;
    }
    return true;
}

// The members may come in any order; the faults are reported in the order
// name, data type, categories, properties, whichever came first in the file.
void Reader::readVariable(ondemand::value json, int index, Variable &variable, QString &problem)
{
    if (take(json.type()) != json_type::object) {
        scalar(json);
        problem = Text::tr("variable %1: key \"name\": expected a non-empty name").arg(index + 1);
        return;
    }
    Scalar name;
    Scalar type;
    bool categoriesOk = true;
    bool hasCategories = false;
    bool hasProperties = false;
    QString propertiesProblem;
    QString propertyKey;
    std::unordered_set<std::string> unknownKeys;
    // Named as far as the name is read.
    const auto label = [&] {
        return name.type == json_type::string
                   ? Text::tr("variable \"%1\": ").arg(fromUtf8(name.text))
                   : Text::tr("variable %1: ").arg(index + 1);
    };
    for (auto memberField : take(json.get_object())) {
        ondemand::field member = take(std::move(memberField));
        const std::int64_t keyAt = keyOffset(member);
        const std::string_view key = take(member.unescaped_key());
        ondemand::value value = member.value();
        const bool twice = is(key, "name")         ? name.present
                           : is(key, "dataType")   ? type.present
                           : is(key, "categories") ? std::exchange(hasCategories, true)
                           : is(key, "properties") ? std::exchange(hasProperties, true)
                                                   : !unknownKeys.emplace(key).second;
        if (twice)
            throw Repeated{label() + Text::tr("key \"%1\" is given twice").arg(fromUtf8(key)),
                           keyAt};
        if (is(key, "name")) {
            name = scalar(value);
        } else if (is(key, "dataType")) {
            type = scalar(value);
        } else if (is(key, "categories")) {
            QStringList categories;
            readTexts(value, categories, categoriesOk);
            for (const QString &category : categories)
                variable.properties.addCategoryName(category.toStdString());
        } else if (is(key, "properties")) {
            if (take(value.type()) != json_type::object) {
                propertiesProblem =
                    Text::tr("expected an object, found %1").arg(describe(scalar(value)));
                propertyKey = QStringLiteral("properties");
                continue;
            }
            m_shared.startVariable();
            variable.properties.reserve(m_expectedProperties);
            m_keyOffsets.clear();
            for (auto propertyField : take(value.get_object())) {
                ondemand::field property = take(std::move(propertyField));
                const std::int64_t propertyAt = keyOffset(property);
                askProgress(std::size_t(propertyAt));
                const std::string_view propertyName = take(property.unescaped_key());
                RefPropertySet::Value propertyValue;
                QString valueProblem;
                std::string_view text;
                bool ok = false;
                try {
                    ok = readProperty(property.value(), propertyValue, text, valueProblem);
                } catch (Repeated &repeated) {
                    repeated.reason = label() +
                                      Text::tr("key \"%1\": ").arg(fromUtf8(propertyName)) +
                                      repeated.reason;
                    throw;
                }
                // Added in the file's order and sorted once at the end: a
                // variable's keys need not be sorted in the file.
                const SharedText &sharedKey = m_shared.key(propertyName);
                m_keyOffsets.push_back(propertyAt);
                if (!ok) {
                    variable.properties.add(sharedKey, RefPropertySet::Value(false));
                    if (propertiesProblem.isEmpty()) {
                        propertiesProblem = valueProblem;
                        propertyKey = fromUtf8(propertyName);
                    }
                } else if (std::holds_alternative<std::string>(propertyValue)) {
                    variable.properties.addString(sharedKey, m_shared.value(text));
                } else {
                    variable.properties.add(sharedKey, propertyValue);
                }
            }
            if (const auto again = variable.properties.sortAdded())
                throw Repeated{label() +
                                   Text::tr("key \"%1\" is given twice").arg(fromUtf8(again->key)),
                               m_keyOffsets[again->index]};
        } else {
            variable.unknownMembers.push_back(JsonMember{std::string(key), keep(value)});
        }
    }

    sortByKey(variable.unknownMembers);
    variable.properties.shrinkToFit();
    if (name.type == json_type::string)
        variable.name = fromUtf8(name.text);
    if (name.type != json_type::string || variable.name.trimmed().isEmpty()) {
        problem = Text::tr("variable %1: key \"name\": expected a non-empty name").arg(index + 1);
        return;
    }
    const auto code = type.type == json_type::string ? dataTypeCode(fromUtf8(type.text))
                                                     : std::optional<std::int32_t>();
    if (!code) {
        problem = where(variable.name, QStringLiteral("dataType")) +
                  Text::tr("unknown data type %1 (known: %2)")
                      .arg(type.type == json_type::string
                               ? QStringLiteral("\"%1\"").arg(fromUtf8(type.text))
                               : describe(type),
                           dataTypeNames().join(QStringLiteral(", ")));
        return;
    }
    variable.dataType = *code;
    if (!categoriesOk) {
        problem = where(variable.name, QStringLiteral("categories")) +
                  Text::tr("expected a list of category names");
        return;
    }
    if (!propertiesProblem.isEmpty())
        problem = where(variable.name, propertyKey) + propertiesProblem;
}

// The project's frame (the top-level object and the list of variables) is
// followed here; each member's value and each variable is then parsed as a
// document of its own, in place. The parser's index so never covers more than
// one variable, instead of the whole file beside the project being built.
void Reader::read(Project &project, ReadError &error)
{
    const auto fail = [&](const QString &reason, std::int64_t offset) {
        error.reason = reason;
        error.offset = offset;
    };
    try {
        // Said as it is: the parser would only find no value where the mark stands.
        if (m_size >= 3 && std::memcmp(m_data, "\xEF\xBB\xBF", 3) == 0) {
            fail(Text::tr("the file begins with a byte-order mark (U+FEFF), which JSON does not "
                          "allow; save it as UTF-8 without one"),
                 0);
            error.inJson = true;
            return;
        }
        if (!simdjson::validate_utf8(m_data, m_size))
            throw JsonFault{simdjson::UTF8_ERROR};
        std::size_t at = skipSpace(0);
        if (m_data[at] != '{') {
            // Still a fault in the JSON, unless it is JSON of another shape.
            if (const simdjson::error_code code = m_validator.parse(m_data, m_size, false).error())
                throw JsonFault{code, std::int64_t(at)};
            fail(Text::tr("not a project file: expected a JSON object"), -1);
            return;
        }
        Project result;
        bool hasFormat = false;
        std::string format;
        Scalar version;
        QString catalogProblem;
        QString variablesProblem;
        bool hasVariables = false;
        Scalar variablesFound;
        std::unordered_set<std::string> keys;
        at = skipSpace(at + 1);
        if (m_data[at] == '}')
            ++at;
        while (at < m_size && m_data[at - 1] != '}') {
            if (m_data[at] != '"')
                throw JsonFault{simdjson::TAPE_ERROR, std::int64_t(at)};
            const std::size_t keyEnd = valueEnd(at);
            std::string key;
            parseValue(at, keyEnd,
                       [&](ondemand::value value) { key = std::string(take(value.get_string())); });
            if (!keys.insert(key).second)
                throw Repeated{Text::tr("key \"%1\" is given twice").arg(fromUtf8(key)),
                               std::int64_t(at)};
            at = skipSpace(keyEnd);
            if (m_data[at] != ':')
                throw JsonFault{simdjson::TAPE_ERROR, std::int64_t(at)};
            const std::size_t begin = skipSpace(at + 1);
            if (begin >= m_size)
                throw JsonFault{simdjson::TAPE_ERROR, std::int64_t(m_size)};
            // The list of variables is read as it is found, without a scan for its end.
            std::size_t end = 0;
            if (key == "variables" && m_data[begin] == '[') {
                hasVariables = true;
                end = readVariables(begin, result, variablesProblem);
                if (m_source) {
                    m_source->listBegin = begin;
                    m_source->listEnd = end;
                }
            } else {
                end = valueEnd(begin);
                if (key != "format" && key != "version" && key != "catalog" && key != "variables") {
                    result.unknownMembers.push_back(JsonMember{key, keepText(begin, end)});
                } else {
                    parseValue(begin, end, [&](ondemand::value value) {
                        if (key == "format") {
                            const Scalar found = scalar(value);
                            hasFormat = found.type == json_type::string;
                            format = std::string(found.text);
                        } else if (key == "version") {
                            version = scalar(value);
                        } else if (key == "catalog") {
                            readCatalog(value, result.catalog, catalogProblem);
                        } else {
                            variablesFound = scalar(value);
                        }
                    });
                }
            }
            at = skipSpace(end);
            if (m_data[at] == ',')
                at = skipSpace(at + 1);
            else if (m_data[at] == '}')
                ++at;
            else
                throw JsonFault{simdjson::TAPE_ERROR, std::int64_t(at)};
        }
        // Nothing but white space may follow the project.
        if (skipSpace(at) != m_size || m_data[at - 1] != '}')
            throw JsonFault{simdjson::TAPE_ERROR, std::int64_t(std::min(skipSpace(at), m_size))};
        sortByKey(result.unknownMembers);

        if (!hasFormat || format != formatName) {
            fail(Text::tr("not a project file: key \"format\" must be \"%1\"")
                     .arg(QLatin1String(formatName.data(), int(formatName.size()))),
                 -1);
            return;
        }
        if (version.type != json_type::number ||
            !isIntegral(version.number, 1, std::numeric_limits<int>::max())) {
            fail(Text::tr("key \"version\": expected a format version, found %1")
                     .arg(describe(version)),
                 -1);
            return;
        }
        if (version.number > formatVersion) {
            fail(
                Text::tr("key \"version\": format version %1 is newer than this program reads (%2)")
                    .arg(static_cast<int>(version.number))
                    .arg(formatVersion),
                -1);
            return;
        }
        if (!catalogProblem.isEmpty()) {
            fail(catalogProblem, -1);
            return;
        }
        if (!hasVariables) {
            fail(Text::tr("key \"variables\": expected a list, found %1")
                     .arg(describe(variablesFound)),
                 -1);
            return;
        }
        if (!variablesProblem.isEmpty()) {
            fail(variablesProblem, -1);
            return;
        }
        if (m_progress && !m_progress(1.0))
            throw Cancelled();
        if (m_source) {
            m_source->catalog = result.catalog;
            m_source->unknownMembers = result.unknownMembers;
            result.source = std::move(m_source);
        }
        project = std::move(result);
    } catch (const JsonFault &fault) {
        std::int64_t offset = fault.offset;
        if (offset < 0 && fault.code == simdjson::UTF8_ERROR)
            offset = firstInvalidUtf8();
        else if (offset < 0 && fault.code == simdjson::UNCLOSED_STRING)
            offset = unclosedQuote();
        fail(faultText(fault.code), offset < 0 ? std::int64_t(m_size) : offset);
        error.inJson = true;
    } catch (const Repeated &repeated) {
        fail(repeated.reason, repeated.offset);
    } catch (const Cancelled &) {
        error.cancelled = true;
        error.reason = Text::tr("cancelled");
    }
}

std::size_t Reader::skipSpace(std::size_t at) const
{
    while (at < m_size &&
           (m_data[at] == ' ' || m_data[at] == '\n' || m_data[at] == '\r' || m_data[at] == '\t'))
        ++at;
    return at;
}

// The list of variables from its "[" at begin; returns the offset after its "]".
std::size_t Reader::readVariables(std::size_t begin, Project &result, QString &problem)
{
    std::unordered_set<QString, NameHash> names;
    const auto add = [&](Variable &variable, QString &fault, std::size_t at, std::size_t end) {
        if (fault.isEmpty() && names.count(variable.name) != 0)
            fault =
                where(variable.name, QStringLiteral("name")) + Text::tr("the name is used twice");
        if (!fault.isEmpty()) {
            if (problem.isEmpty())
                problem = fault;
        } else if (problem.isEmpty()) {
            names.insert(variable.name);
            if (m_source) {
                ProjectSource::Span span;
                span.begin = at;
                span.end = end;
                ProjectSource::digest(variable, span.digest);
                variable.sourceIndex = std::int32_t(m_source->variables.size());
                m_source->variables.push_back(span);
            }
            // Moved in: Qt 5's QList only appends a copy.
            result.variables.append(Variable());
            result.variables.last() = std::move(variable);
        }
    };
    std::size_t at = skipSpace(begin + 1);
    if (m_data[at] == ']')
        return at + 1;
    for (int index = 0;; ++index) {
        if (at >= m_size)
            throw JsonFault{simdjson::TAPE_ERROR, std::int64_t(m_size)};
        // No variable where one must stand ("[,", ",,", ",]"): the text is
        // no JSON, and nothing may be read for it.
        if (m_data[at] == ',' || m_data[at] == ']')
            throw JsonFault{simdjson::TAPE_ERROR, std::int64_t(at)};
        if (m_progress && index % 512 == 0 && !m_progress(double(at) / double(m_size)))
            throw Cancelled();
        std::size_t end = 0;
        Variable variable;
        QString fault;
        const std::size_t longest =
            *std::max_element(m_recentLengths.begin(), m_recentLengths.end());
        const std::size_t last = m_recentLengths[std::size_t(index + 7) % m_recentLengths.size()];
        const auto after = m_after.find(last / lengthStep);
        const bool seen = after != m_after.end();
        const bool known = seen && !after->second.missed;
        const std::size_t guess = known ? after->second.length : longest;
        m_expectedProperties = seen ? after->second.properties : 0;
        bool missed = seen && after->second.missed;
        // Where the variable's layout tells its end, its window ends there.
        const std::size_t indented = indentedWindow(at);
        bool done = indented != 0 && readUpTo(at, indented, index, variable, fault, end);
        if (!done)
            done = !missed && readInWindow(at, guess, index, variable, fault, end);
        if (!done && !missed) {
            missed = known;
            done = longest > guess && readInWindow(at, longest, index, variable, fault, end);
        }
        if (!done) {
            end = valueEnd(at);
            parseValue(at, end,
                       [&](ondemand::value json) { readVariable(json, index, variable, fault); });
        }
        if (index > 0)
            m_after[last / lengthStep] = Expected{end - at, variable.properties.size(), missed};
        m_recentLengths[std::size_t(index) % m_recentLengths.size()] = end - at;
        add(variable, fault, at, end);
        at = skipSpace(end);
        if (m_data[at] == ']')
            return at + 1;
        if (m_data[at] != ',')
            throw JsonFault{simdjson::TAPE_ERROR, std::int64_t(at)};
        at = skipSpace(at + 1);
    }
}

// Reads the variable at begin as the first value of a window of the text that
// ends at a line break a little past where the variable is expected to end
// (length bytes after begin): the parser then finds its end,
// without a scan of our own before it. A line break cannot stand inside a
// text, so the window never ends in one, and the parser, looking at the line
// break past the window, sees white space where more was expected. False when
// the window did not hold the whole variable, when the text has no line break
// near there, or when the variable's text has a fault: the caller then finds
// its end first, which also tells where a fault is.
bool Reader::readInWindow(std::size_t begin, std::size_t length, int index, Variable &variable,
                          QString &problem, std::size_t &end)
{
    if (m_data[begin] != '{')
        return false;
    const std::size_t expected = begin + length + length / 8 + 64;
    // Beyond this, a line is too long for the window to be worth it.
    const std::size_t lineSearch = 4096;
    if (expected >= m_size)
        return false;
    const auto *lineBreak = static_cast<const char *>(
        std::memchr(m_data + expected, '\n', std::min(m_size - expected, lineSearch)));
    if (!lineBreak)
        return false;
    return readUpTo(begin, std::size_t(lineBreak - m_data), index, variable, problem, end);
}

// The window of a variable laid out over lines, whose closing brace stands at
// the start of a line indented as the line of its opening brace, as this
// program writes it: up to the line break after that brace; 0 when it is laid
// out otherwise. A line break cannot stand inside a text, so the brace found
// is the first outside all texts that may close the variable; one that
// closes a value inside it instead makes the window too short, and the
// parser, looking at the line break past the window, sees white space where
// more was expected.
std::size_t Reader::indentedWindow(std::size_t begin)
{
    std::size_t line = begin;
    while (line > 0 && (m_data[line - 1] == ' ' || m_data[line - 1] == '\t'))
        --line;
    if (line == 0 || m_data[line - 1] != '\n' || m_data[begin] != '{')
        return 0;
    m_closing.assign(1, '\n');
    m_closing.append(m_data + line, begin - line);
    m_closing += '}';
    const std::string_view text(m_data, m_size);
    const std::size_t found = text.find(m_closing, begin);
    if (found == std::string_view::npos)
        return 0;
    const std::size_t lineBreak = text.find('\n', found + m_closing.size());
    return lineBreak == std::string_view::npos ? 0 : lineBreak;
}

// Reads the variable at begin from the window of the text that ends at cut,
// at a line break.
bool Reader::readUpTo(std::size_t begin, std::size_t cut, int index, Variable &variable,
                      QString &problem, std::size_t &end)
{
    try {
        ondemand::document document =
            take(m_parser.iterate(m_data + begin, cut - begin, m_size - begin + padding));
        m_skipped = false;
        readVariable(take(document.get_value()), index, variable, problem);
        const char *rest = nullptr;
        // The variable may end right at the window's end.
        end = document.current_location().get(rest) ? cut : std::size_t(rest - m_data);
        // The parser checks the commas and colons between the values it
        // reads, and skips the others without checking their structure: where
        // it stopped must then be where the value's brackets close, or the
        // text is no JSON (and the caller says where).
        if (m_skipped && end != valueEnd(begin)) {
            variable = Variable();
            problem.clear();
            return false;
        }
        return true;
    } catch (const JsonFault &) {
        variable = Variable();
        problem.clear();
        return false;
    }
}

// Parses the JSON value at [begin, end) as a document of its own and hands
// it to visit. A list or an object is parsed where it stands; a scalar, which
// the parser does not hand out as a value on its own, inside a copy in [ ].
template <class Visit>
void Reader::parseValue(std::size_t begin, std::size_t end, Visit visit)
{
    ondemand::document document;
    simdjson::padded_string wrapped;
    const bool inPlace = m_data[begin] == '{' || m_data[begin] == '[';
    // A document whose indexing failed has no position to ask for.
    bool indexed = false;
    try {
        if (inPlace) {
            document =
                take(m_parser.iterate(m_data + begin, end - begin, m_size - begin + padding));
            indexed = true;
            visit(take(document.get_value()));
        } else {
            std::string text = "[";
            text.append(m_data + begin, end - begin);
            text += ']';
            wrapped = simdjson::padded_string(text);
            m_copy = {wrapped.data(), wrapped.size(), begin, end - begin};
            document = take(m_parser.iterate(wrapped));
            for (auto element : take(document.get_array()))
                visit(take(std::move(element)));
        }
        // The value must end where its text ends.
        const char *rest = nullptr;
        if (inPlace && !document.current_location().get(rest))
            throw JsonFault{simdjson::TAPE_ERROR, offsetOf(rest)};
    } catch (JsonFault &fault) {
        const char *at = nullptr;
        if (fault.offset < 0 && fault.code != simdjson::UNCLOSED_STRING)
            fault.offset = inPlace && indexed && !document.current_location().get(at)
                               ? offsetOf(at)
                               : std::int64_t(begin);
        m_copy = {};
        throw;
    }
    m_copy = {};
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

bool isBlank(const char *data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        if (!std::strchr(" \t\r\n", data[i]) || data[i] == '\0')
            return false;
    return true;
}

} // namespace

bool readPadded(const char *data, std::size_t size, Project &project, ReadError &error,
                const Progress &progress)
{
    error = ReadError();
    if (isBlank(data, size)) {
        error.reason = Text::tr("the file is empty");
        return false;
    }
    Reader(data, size, progress).read(project, error);
    return error.reason.isEmpty();
}

bool readKept(std::shared_ptr<const char> text, std::size_t size, Project &project,
              ReadError &error, const Progress &progress)
{
    error = ReadError();
    if (isBlank(text.get(), size)) {
        error.reason = Text::tr("the file is empty");
        return false;
    }
    Reader reader(text.get(), size, progress);
    reader.keep(std::move(text));
    reader.read(project, error);
    return error.reason.isEmpty();
}

bool read(const QByteArray &text, Project &project, ReadError &error, const Progress &progress)
{
    const std::size_t size = std::size_t(text.size());
    std::shared_ptr<char> padded(new char[size + padding], std::default_delete<char[]>());
    std::memcpy(padded.get(), text.constData(), size);
    return readKept(std::move(padded), size, project, error, progress);
}

} // namespace ProjectJson
} // namespace app
} // namespace host
} // namespace orv
