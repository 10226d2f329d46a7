// Reading a project with simdjson's on-demand parser: the text is indexed
// once and the variables are built straight from it, without a document tree
// in between.

#include "host/app/ProjectJson.h"

#include "host/app/DataTypes.h"

#include <QCoreApplication>
#include <QSet>

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {

// Turns the text of a project file into a Project, or into a reason with a byte offset where one
// is known. Control runs from read() through readPadded() to a Reader, which walks the top-level
// members and hands the catalog and each variable to methods of their own. Two kinds of fault are
// kept apart: broken JSON is thrown as JsonFault and ends the reading, while well-formed JSON with
// wrong content is noted as a problem text and the walk goes on. The noted problems are weighed
// once the whole text has been walked. The caller's project is assigned as the last step, so a
// failed or cancelled reading leaves it as it was.
const std::size_t padding = simdjson::SIMDJSON_PADDING;

namespace {

namespace ondemand = simdjson::ondemand;
using ondemand::json_type;

const std::string_view formatName = "alarming-project";

// The error texts' translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProjectJson)
};

// A fault in the JSON itself, at the parser's position or at offset.
struct JsonFault {
    simdjson::error_code code;
    // Below zero means that the thrower knew no place; the handler in Reader::read() then works
    // one out from the code or from the parser's position.
    std::int64_t offset = -1;
};

// The reader was told to stop.
struct Cancelled {
};

// Unwraps a simdjson result and turns its error code into a JsonFault, so the reading code needs
// no check after each call. The fault carries no offset, which makes the handler ask the parser
// where it stands.
template <class T>
T take(simdjson::simdjson_result<T> &&result)
{
    T value;
    if (const simdjson::error_code code = std::move(result).get(value))
        throw JsonFault{code};
    return value;
}

// Several codes share one text because the user would mend them the same way.
QString faultText(simdjson::error_code code)
{
    switch (code) {
    case simdjson::UTF8_ERROR: return Text::tr("the text is not valid UTF-8");
    case simdjson::UNCLOSED_STRING: return Text::tr("a text has no closing quote");
    case simdjson::UNESCAPED_CHARS:
    case simdjson::STRING_ERROR:
        return Text::tr("a text holds a control character or a bad escape");
    case simdjson::NUMBER_ERROR:
    case simdjson::NUMBER_OUT_OF_RANGE: return Text::tr("a number is malformed or too large");
    case simdjson::T_ATOM_ERROR:
    case simdjson::F_ATOM_ERROR:
    case simdjson::N_ATOM_ERROR:
        return Text::tr("a value that is not true, false, null, a number, a text, a list or an "
                        "object");
    case simdjson::DEPTH_ERROR: return Text::tr("lists and objects nested too deeply");
    case simdjson::CAPACITY: return Text::tr("the file is too large");
    case simdjson::MEMALLOC: return Text::tr("not enough memory");
    // Takes the codes without a text of their own, among them the TAPE_ERROR that Reader::read()
    // throws for text after the project.
    default: return Text::tr("a comma, colon, bracket or brace is missing or out of place");
    }
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QString where(const QString &variable, const QString &key)
{
    return Text::tr("variable \"%1\": key \"%2\": ").arg(variable, key);
}

bool isIntegral(double number, double low, double high)
{
    return std::floor(number) == number && number >= low && number <= high;
}

// A scalar read before its meaning is known (a property's "value" may come
// before its "type"), or what stood there instead.
struct Scalar {
    // Null is also the type of a scalar that was not found, so a test for a wanted type such as
    // string refuses an absent member too; only present tells the two apart.
    json_type type = json_type::null;
    bool present = false;
    double number = 0;
    bool boolean = false;
    // Points into the on-demand parser's string buffer, not into memory of its own. It holds as
    // long as that parser lives and starts no other document, so text that outlasts the reading
    // must be copied.
    std::string_view text;
};

// Names what was found, for the "found ..." part of the messages. Numbers are written with 17
// significant digits, enough to tell any two doubles apart, so a value just outside a range does
// not look as if it were inside.
QString describe(const Scalar &scalar)
{
    if (!scalar.present)
        return QStringLiteral("nothing");
    switch (scalar.type) {
    case json_type::boolean: return QStringLiteral("a Boolean");
    case json_type::number: return QStringLiteral("the number %1").arg(scalar.number, 0, 'g', 17);
    case json_type::string: return QStringLiteral("a string");
    case json_type::array: return QStringLiteral("a list");
    case json_type::object: return QStringLiteral("an object");
    case json_type::null: return QStringLiteral("null");
    }
    return QStringLiteral("nothing");
}

// Kept in the order the writer puts them, among the known members by key, so
// that a project read from a file equals the one read from its saved copy.
void sortByKey(JsonMembers &members)
{
    // The stable sort leaves members with equal keys in file order; with a plain sort their order
    // would be open.
    std::stable_sort(members.begin(), members.end(),
                     [](const JsonMember &a, const JsonMember &b) { return a.key < b.key; });
}

// Holds the text by pointer and the progress callback by reference, so both must outlive the
// reader. The text must be followed by the padding bytes that simdjson may read past its end.
// Offsets are distances from data, which works because the parser's raw tokens point into that
// same buffer.
class Reader {
public:
    Reader(const char *data, std::size_t size, const Progress &progress)
        : data(data), size(size), progress(progress)
    {
    }

    void read(Project &project, ReadError &error);

private:
    std::int64_t offsetOf(const char *at) const { return at - data; }
    std::size_t valueEnd(std::size_t start) const;
    Scalar scalar(ondemand::value value);
    std::string keep(ondemand::value value);
    void readCatalog(ondemand::value value, HostCatalog &catalog, QString &problem);
    void readVariable(ondemand::value value, int index, Variable &variable, QString &problem);
    bool readProperty(ondemand::value value, RefPropertySet::Value &result, QString &problem);
    void readTexts(ondemand::value value, QStringList &texts, bool &ok);
    std::int64_t firstInvalidUtf8() const;
    std::int64_t unclosedQuote() const;

    const char *data;
    std::size_t size;
    const Progress &progress;
    // A second parser, apart from the on-demand one: checking a kept value with it disturbs
    // neither the walk in progress nor the strings already handed out. As a member it can reuse
    // its buffers from one value to the next.
    simdjson::dom::parser validator;
};

// The end of the JSON value that starts at start: the bracket or quote that
// closes it, or the first delimiter after a scalar. Only used on values the
// parser has already indexed, to keep their text.
std::size_t Reader::valueEnd(std::size_t start) const
{
    std::size_t at = start;
    const char first = data[at];
    if (first != '{' && first != '[' && first != '"') {
        // strchr also matches the terminating zero of its list, so a zero byte ends the scalar as
        // well.
        while (at < size && !std::strchr(",}] \t\r\n", data[at]))
            ++at;
        return at;
    }
    // Braces and brackets share one count, so a mismatched pair such as [} would pass here; the
    // full parse in keep() refuses it. For {"a":"}"} the brace inside the text is skipped, the
    // depth returns to 0 at the last brace and the result is 9, one past the end.
    int depth = 0;
    bool inText = false;
    for (; at < size; ++at) {
        const char c = data[at];
        if (inText) {
            // Steps over the escaped character, so that \" does not end the text.
            if (c == '\\')
                ++at;
            else if (c == '"') {
                inText = false;
                // At depth 0 the value is itself a text, and its closing quote ends it.
                if (depth == 0)
                    return at + 1;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return at + 1;
        }
    }
    return size;
}

// The text of a value the program does not know, checked in full: the
// on-demand parser only skips over it.
std::string Reader::keep(ondemand::value value)
{
    const char *start = value.raw_json_token().data();
    const std::size_t begin = static_cast<std::size_t>(offsetOf(start));
    std::string json(start, valueEnd(begin) - begin);
    // The parse covers the cut-out copy alone, so a fault is reported at the start of the value in
    // the file, not at the exact spot within it.
    if (const simdjson::error_code code = validator.parse(json).error())
        throw JsonFault{code, offsetOf(start)};
    return json;
}

// Reads one value whatever its type, checking it in full. Callers also use it on values of the
// wrong type, both to describe them and so that broken JSON inside them is still found.
Scalar Reader::scalar(ondemand::value value)
{
    Scalar result;
    result.present = true;
    // The type is told from the first character and consumes nothing, so the value can still be
    // read afterwards. It also means that a word starting with n counts as null until it is
    // checked below.
    result.type = take(value.type());
    switch (result.type) {
    case json_type::number: result.number = take(value.get_double()); break;
    case json_type::boolean: result.boolean = take(value.get_bool()); break;
    case json_type::string: result.text = take(value.get_string()); break;
    case json_type::null:
        if (!value.is_null())
            throw JsonFault{simdjson::N_ATOM_ERROR, offsetOf(value.raw_json_token().data())};
        break;
    case json_type::array:
    // Lists and objects are checked and their text is dropped; the type is enough for a message.
    case json_type::object: keep(value); break;
    }
    return result;
}

// Sets ok when the value is a list holding nothing but strings. An empty list is ok and adds no
// texts: categories accept that, the catalog refuses it. When ok is false, texts may hold the
// items before the first bad one: ["a", 1, "b"] leaves "a".
void Reader::readTexts(ondemand::value value, QStringList &texts, bool &ok)
{
    ok = take(value.type()) == json_type::array;
    if (!ok) {
        scalar(value);
        return;
    }
    for (auto element : take(value.get_array())) {
        // Items after a bad one are still read, so that malformed JSON among them is not passed
        // over.
        const Scalar item = scalar(take(std::move(element)));
        if (item.type != json_type::string)
            ok = false;
        else if (ok)
            texts.append(fromUtf8(item.text));
    }
}

// Fills the catalog from an object of categories, each an object of keys with a list of choices.
// The first problem is kept and reading goes on, since broken JSON further on takes precedence
// over it.
void Reader::readCatalog(ondemand::value value, HostCatalog &catalog, QString &problem)
{
    if (take(value.type()) != json_type::object) {
        problem = Text::tr("key \"catalog\": expected an object, found %1").arg(describe(scalar(value)));
        return;
    }
    for (auto categoryField : take(value.get_object())) {
        ondemand::field category = take(std::move(categoryField));
        const QString categoryName = fromUtf8(take(category.unescaped_key()));
        ondemand::value keys = category.value();
        if (take(keys.type()) != json_type::object) {
            // Described before the test for an earlier problem, because scalar() is also what
            // checks this value.
            const QString found = describe(scalar(keys));
            if (problem.isEmpty())
                problem = Text::tr("catalog: category \"%1\": expected an object, found %2")
                              .arg(categoryName, found);
            continue;
        }
        for (auto keyField : take(keys.get_object())) {
            ondemand::field key = take(std::move(keyField));
            const QString keyName = fromUtf8(take(key.unescaped_key()));
            ondemand::value list = key.value();
            // Asked before readTexts() consumes the value; the message below needs it to tell a
            // list with wrong content from no list at all.
            const bool isList = take(list.type()) == json_type::array;
            QStringList choices;
            bool ok = false;
            readTexts(list, choices, ok);
            // The page offers the first choice of a new alarm: an empty list is no choice.
            if (!ok || choices.isEmpty()) {
                if (problem.isEmpty())
                    problem = Text::tr("catalog: category \"%1\": key \"%2\": expected a non-empty "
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
bool Reader::readProperty(ondemand::value json, RefPropertySet::Value &value, QString &problem)
{
    if (take(json.type()) != json_type::object) {
        problem = Text::tr("expected an object with \"type\" and \"value\", found %1")
                      .arg(describe(scalar(json)));
        return false;
    }
    Scalar type;
    // Hides the reader's member of the same name: in this method, data is the property's value and
    // not the file's text.
    Scalar data;
    for (auto memberField : take(json.get_object())) {
        ondemand::field member = take(std::move(memberField));
        const std::string_view key = take(member.unescaped_key());
        // The members may come in either order, so both are held as scalars and matched after the
        // loop. A repeated member replaces the earlier one.
        if (key == "type")
            type = scalar(member.value());
        else if (key == "value")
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
    // A type that is not a string matches none of the names below and ends as an unknown value
    // type.
    const std::string_view name = type.type == json_type::string ? type.text : std::string_view();
    if (name == "string") {
        if (data.type != json_type::string)
            return expected(Text::tr("a string"));
        // Copied, because the view ends with the parser while the property lives on in the
        // project.
        value = std::string(data.text);
    } else if (name == "double") {
        if (data.type != json_type::number)
            return expected(Text::tr("a number"));
        value = data.number;
    } else if (name == "uint") {
        // Numbers arrive as doubles, which hold every 32-bit integer exactly. So 4294967295 is
        // accepted and 4294967296 refused, and 7.0 counts as 7.
        if (data.type != json_type::number ||
            !isIntegral(data.number, 0, std::numeric_limits<std::uint32_t>::max()))
            return expected(Text::tr("an unsigned 32-bit integer"));
        value = static_cast<std::uint32_t>(data.number);
    } else if (name == "int") {
        if (data.type != json_type::number ||
            !isIntegral(data.number, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max()))
            return expected(Text::tr("a signed 32-bit integer"));
        value = static_cast<std::int32_t>(data.number);
    } else if (name == "bool") {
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
    // The first property fault and its key, set together so that the message names the key the
    // reason belongs to. They wait until the name is known, which may come later in the file.
    QString propertiesProblem;
    QString propertyKey;
    for (auto memberField : take(json.get_object())) {
        ondemand::field member = take(std::move(memberField));
        const std::string_view key = take(member.unescaped_key());
        ondemand::value value = member.value();
        if (key == "name") {
            name = scalar(value);
        } else if (key == "dataType") {
            type = scalar(value);
        } else if (key == "categories") {
            QStringList categories;
            readTexts(value, categories, categoriesOk);
            for (const QString &category : categories)
                variable.properties.addCategoryName(category.toStdString());
        } else if (key == "properties") {
            if (take(value.type()) != json_type::object) {
                propertiesProblem = Text::tr("expected an object, found %1").arg(describe(scalar(value)));
                propertyKey = QStringLiteral("properties");
                continue;
            }
            for (auto propertyField : take(value.get_object())) {
                ondemand::field property = take(std::move(propertyField));
                const std::string_view propertyName = take(property.unescaped_key());
                RefPropertySet::Value propertyValue;
                QString valueProblem;
                if (readProperty(property.value(), propertyValue, valueProblem)) {
                    // The value goes in at once even if another property has failed; a variable
                    // with a problem is discarded whole by the caller.
                    variable.properties.put(std::string(propertyName), propertyValue);
                } else if (propertiesProblem.isEmpty()) {
                    propertiesProblem = valueProblem;
                    propertyKey = fromUtf8(propertyName);
                }
            }
        } else {
            // Kept as JSON text under its key, so the member stays with the variable without the
            // program knowing its meaning.
            variable.unknownMembers.push_back(JsonMember{std::string(key), keep(value)});
        }
    }

    sortByKey(variable.unknownMembers);
    // Trimming serves this test alone. The name is stored as written, so names that differ in
    // outer spaces count as different.
    if (name.type != json_type::string || fromUtf8(name.text).trimmed().isEmpty()) {
        problem = Text::tr("variable %1: key \"name\": expected a non-empty name").arg(index + 1);
        return;
    }
    variable.name = fromUtf8(name.text);
    // A missing or non-string data type yields no code, the same as an unknown name; the message
    // then describes what was found instead.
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

void Reader::read(Project &project, ReadError &error)
{
    // Parser and document are declared outside the try block because the handler asks the document
    // for its position. The parser must also outlive the string views in the scalars below.
    ondemand::parser parser;
    ondemand::document document;
    // An offset of -1 marks a fault of content, which has no single place in the text.
    const auto fail = [&](const QString &reason, std::int64_t offset) {
        error.reason = reason;
        error.offset = offset;
    };
    try {
        // Indexes the whole text up front. Bad UTF-8 and an unclosed text already show here,
        // before any member is read. The capacity counts the padding bytes behind the text, which
        // the caller must provide.
        document = take(parser.iterate(data, size, size + padding));
        if (take(document.type()) != json_type::object) {
            fail(Text::tr("not a project file: expected a JSON object"), -1);
            return;
        }
        // Everything is gathered here and moved to the caller's project only at the end.
        Project result;
        Scalar format;
        Scalar version;
        QString catalogProblem;
        QString variablesProblem;
        bool hasVariables = false;
        // Stays not present when the file has no "variables" member, so the message reads "found
        // nothing".
        Scalar variablesFound;
        QSet<QString> names;
        for (auto memberField : take(document.get_object())) {
            ondemand::field member = take(std::move(memberField));
            const std::string_view key = take(member.unescaped_key());
            ondemand::value value = member.value();
            if (key == "format") {
                format = scalar(value);
            } else if (key == "version") {
                version = scalar(value);
            } else if (key == "catalog") {
                readCatalog(value, result.catalog, catalogProblem);
            } else if (key == "variables" && take(value.type()) == json_type::array) {
                hasVariables = true;
                int index = 0;
                for (auto element : take(value.get_array())) {
                    ondemand::value json = take(std::move(element));
                    // Asked at elements 0, 512, 1024 and so on, to keep the callback's cost low.
                    // The fraction is the element's byte offset over the size, which is not zero
                    // since readPadded() turns blank text away.
                    if (progress && index % 512 == 0 &&
                        !progress(double(offsetOf(json.raw_json_token().data())) / double(size)))
                        throw Cancelled();
                    Variable variable;
                    QString problem;
                    readVariable(json, index, variable, problem);
                    // The first variable with a name is accepted and the later one is at fault.
                    // Names are compared exactly, case included.
                    if (problem.isEmpty() && names.contains(variable.name))
                        problem = where(variable.name, QStringLiteral("name")) +
                                  Text::tr("the name is used twice");
                    if (!problem.isEmpty()) {
                        // Only the first problem is kept. Later variables are still read, to find
                        // broken JSON, but no longer stored, as the result cannot be used.
                        if (variablesProblem.isEmpty())
                            variablesProblem = problem;
                    } else if (variablesProblem.isEmpty()) {
                        names.insert(variable.name);
                        result.variables.append(std::move(variable));
                    }
                    ++index;
                }
            } else if (key == "variables") {
                hasVariables = false;
                variablesFound = scalar(value);
            } else {
                result.unknownMembers.push_back(JsonMember{std::string(key), keep(value)});
            }
        }
        sortByKey(result.unknownMembers);
        // Nothing but white space may follow the project.
        const char *rest = nullptr;
        // At the end of the text the parser has no current location and returns an error, so
        // success here means that something follows the closing brace.
        if (!document.current_location().get(rest))
            throw JsonFault{simdjson::TAPE_ERROR, offsetOf(rest)};

        // The checks run from the general to the particular, whatever the order in the file. A
        // file of version 2 with a variable this program cannot read is thus reported as too new,
        // not as having a bad variable.
        if (format.type != json_type::string || format.text != formatName) {
            fail(Text::tr("not a project file: key \"format\" must be \"%1\"")
                     .arg(QLatin1String(formatName.data(), int(formatName.size()))),
                 -1);
            return;
        }
        // The upper bound lets the number be cast to int for the message below.
        if (version.type != json_type::number ||
            !isIntegral(version.number, 1, std::numeric_limits<int>::max())) {
            fail(Text::tr("key \"version\": expected a format version, found %1").arg(describe(version)), -1);
            return;
        }
        if (version.number > formatVersion) {
            fail(Text::tr("key \"version\": format version %1 is newer than this program reads (%2)")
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
            fail(Text::tr("key \"variables\": expected a list, found %1").arg(describe(variablesFound)), -1);
            return;
        }
        if (!variablesProblem.isEmpty()) {
            fail(variablesProblem, -1);
            return;
        }
        // The last chance to stop; the caller's project is still untouched at this point.
        if (progress && !progress(1.0))
            throw Cancelled();
        project = std::move(result);
    } catch (const JsonFault &fault) {
        std::int64_t offset = fault.offset;
        const char *at = nullptr;
        // An offset given by the thrower wins. The parser finds these two faults while indexing,
        // before it has a position to ask for, so the text is searched instead. For other faults
        // the parser's position serves, and if that fails too, the end of the text.
        if (offset < 0 && fault.code == simdjson::UTF8_ERROR)
            offset = firstInvalidUtf8();
        else if (offset < 0 && fault.code == simdjson::UNCLOSED_STRING)
            offset = unclosedQuote();
        else if (offset < 0 && !document.current_location().get(at))
            offset = offsetOf(at);
        fail(faultText(fault.code), offset < 0 ? std::int64_t(size) : offset);
    } catch (const Cancelled &) {
        error.cancelled = true;
        // The reason must be set here too, since readPadded() takes an empty reason for success.
        error.reason = Text::tr("cancelled");
    }
}

// Where the first byte is that does not belong to UTF-8 text: the line is
// found with the library's check, then the character within it.
std::int64_t Reader::firstInvalidUtf8() const
{
    std::size_t line = 0;
    while (line < size) {
        // Cutting at newlines is sound because the byte of a newline does not occur inside a
        // longer UTF-8 character. It keeps the repeated checks below to a single line.
        const char *newline = static_cast<const char *>(std::memchr(data + line, '\n', size - line));
        const std::size_t end = newline ? std::size_t(newline - data) + 1 : size;
        if (!simdjson::validate_utf8(data + line, end - line)) {
            std::size_t good = line;
            // Grow the valid prefix one character (up to four bytes) at a time.
            for (std::size_t at = line + 1; at <= end; ++at)
                if (simdjson::validate_utf8(data + line, at - line))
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
    for (std::size_t at = 0; at < size; ++at) {
        // A backslash escapes only inside a text; outside one it has no such meaning and must not
        // hide a quote. In {"a": "b} the quotes at 1 and 3 pair up and the one at 6 stays open, so
        // 6 is returned.
        if (inText && data[at] == '\\') {
            ++at;
        } else if (data[at] == '"') {
            inText = !inText;
            if (inText)
                open = std::int64_t(at);
        }
    }
    return inText ? open : -1;
}

// Empty text counts as blank, as the loop then finds nothing to object to.
bool isBlank(const char *data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        if (!std::strchr(" \t\r\n", data[i]) || data[i] == '\0')
            return false;
    return true;
}

} // namespace

// Reads without copying the text: at least padding bytes past size must be readable, and the
// buffer must stay unchanged during the call. Nothing in the project refers to the buffer
// afterwards.
bool readPadded(const char *data, std::size_t size, Project &project, ReadError &error,
                const Progress &progress)
{
    // Cleared first because success is judged by the reason being empty; one left from an earlier
    // call would turn a good reading into a failure.
    error = ReadError();
    if (isBlank(data, size)) {
        error.reason = Text::tr("the file is empty");
        return false;
    }
    Reader(data, size, progress).read(project, error);
    return error.reason.isEmpty();
}

bool read(const QByteArray &text, Project &project, ReadError &error, const Progress &progress)
{
    // A QByteArray does not promise the padding simdjson needs, so the text is copied into a
    // buffer that has it. The copy can go when the call returns, since the project owns its
    // strings.
    const simdjson::padded_string padded(text.constData(), std::size_t(text.size()));
    return readPadded(padded.data(), padded.size(), project, error, progress);
}

} // namespace ProjectJson
} // namespace app
} // namespace host
} // namespace orv
