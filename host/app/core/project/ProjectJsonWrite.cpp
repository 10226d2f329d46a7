// Writing a project as JSON text straight into the device, in the layout
// the files have always had (four spaces of indentation, keys sorted), so
// that a file read and written again comes out byte for byte the same.

#include "host/app/core/project/ProjectJson.h"

#include "host/app/core/alarms/AlarmProfiles.h"
#include "host/app/core/project/DataTypes.h"
#include "host/app/core/project/JsonSpans.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QLocale>

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {

namespace {

// Turns a project into JSON text on one of two paths: whole, with each object's members sorted by
// key, or as a patch that copies the source text and replaces what differs. write() makes one
// Writer, calls project() and then finish(), which sends out what is still buffered. Both paths
// share the same low-level steps for strings, numbers and indentation, steered by the style fields
// m_base, m_unit and m_lineEnd. A refusal, a device error or a cancel is thrown as Failure and
// becomes an error text and false in write(). canWrite() asks beforehand about the one kind of
// value that JSON cannot carry.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProjectJson)
};

// Where a value stands, for a fault: a key of a variable or of a profile.
QString where(bool profile, const QString &name, std::string_view key)
{
    // The length is passed along because a string_view need not end in a zero byte.
    const QString keyText = QString::fromUtf8(key.data(), int(key.size()));
    return profile ? Text::tr("alarm profile \"%1\": key \"%2\": ").arg(name, keyText)
                   : Text::tr("variable \"%1\": key \"%2\": ").arg(name, keyText);
}

// The first key whose value JSON cannot carry (a number that is not finite).
std::optional<std::string_view> unwritableKey(const RefPropertySet &properties)
{
    std::optional<std::string_view> found;
    // The visit goes on after a hit, so the !found test is what makes the result the first key
    // rather than the last. The result is a view, not a copy: canWrite uses it while the set is
    // still there.
    properties.forEach([&](std::string_view name, const RefPropertySet::ValueRef &v) {
        if (!found && v.type() == RefPropertySet::ValueType::Double &&
            !std::isfinite(v.doubleValue()))
            found = name;
    });
    return found;
}

// The name a property's value type has in the file.
const char *typeName(RefPropertySet::ValueType type)
{
    using ValueType = RefPropertySet::ValueType;
    // These words are written to the file and also compared with its "type" in patchProperties. A
    // word changed here makes that method write type and value anew for the properties of that
    // type.
    switch (type) {
    case ValueType::String:
        return "string";
    case ValueType::Double:
        return "double";
    case ValueType::UInt:
        return "uint";
    case ValueType::Int:
        return "int";
    case ValueType::Bool:
        return "bool";
    }
    return "";
}

// Whether a value's text in a file holds the value: the same type, and the
// same number, text or flag however it is spelled.
bool holds(std::string_view type, std::string_view token, const RefPropertySet::ValueRef &value)
{
    if (type != typeName(value.type()))
        return false;
    // The token 12 becomes the document [12], from which at(0) takes the element back out. The
    // padded copy provides the readable bytes past the end that simdjson needs.
    const simdjson::padded_string padded('[' + std::string(token) + ']');
    simdjson::dom::parser parser;
    simdjson::dom::element element;
    // A parse error travels through at(0) into get(), so one test covers both. Answering false
    // costs no data: the caller then writes the value anew.
    if (parser.parse(padded).at(0).get(element))
        return false;
    using ValueType = RefPropertySet::ValueType;
    switch (value.type()) {
    case ValueType::String: {
        std::string_view text;
        return !element.get(text) && text == value.text();
    }
    case ValueType::Bool: {
        bool flag = false;
        return !element.get(flag) && flag == value.boolValue();
    }
    case ValueType::Double:
    case ValueType::UInt:
    case ValueType::Int: {
        // Numbers are compared as doubles whatever their type, so a file's 5.0 still holds the
        // integer 5 and 1.50 holds 1.5, and both keep their spelling.
        double number = 0;
        if (element.get(number))
            return false;
        const double wanted = value.type() == ValueType::Double ? value.doubleValue()
                              : value.type() == ValueType::UInt ? double(value.uintValue())
                                                                : double(value.intValue());
        // 0.0 == -0.0 is true, so the signs are compared as well; otherwise a change from 0 to -0
        // would be lost.
        return number == wanted && std::signbit(number) == std::signbit(wanted);
    }
    }
    return false;
}

// Whether the variable holds a member twice (an unknown one under a known
// key or under the key of another): no text it was read from had that, so it
// is written whole, as it is held, rather than over that text.
bool hasRepeatedMembers(const Variable &variable)
{
    // The set starts with the known keys, so an unknown member called "name" fails to insert just
    // as a second "x" does. patchVariable looks unknown members up by key and takes the first
    // match, so a repeated one would be dropped there.
    std::set<std::string> keys{"categories", "dataType", "name", "properties"};
    for (const JsonMember &member : variable.unknownMembers)
        if (!keys.insert(member.key).second)
            return true;
    return false;
}

// Thrown out of the writer: the reason is the error.
struct Failure {
    QString reason;
};

// Serves one write. The methods append to m_buffer and rely on the style fields as they stand at
// that moment, so a method that changes m_base has to put it back before others write their lines.
class Writer {
public:
    // The room beyond chunk lets short pieces run over the limit before the buffer is drained,
    // without the string growing again. A longer piece still fits, at the cost of a reallocation.
    explicit Writer(QIODevice &out) : m_out(out) { m_buffer.reserve(chunk + 4096); }

    void project(const Project &project, const Progress &progress);
    // The project over the text it was read from: what did not change keeps
    // its bytes, a changed value or variable is written in the file's style.
    void patched(const Project &project, const ProjectSource &source, const Progress &progress);
    // A text shorter than chunk is still wholly in the buffer at this point, so without this call
    // none of it would reach the device.
    void finish() { drain(); }

private:
    // One member of an object, written in key order among the others.
    struct Member {
        // A view into a literal or into the unknown member's own key: the list must not outlive
        // the object it was built from.
        std::string_view key;
        // members() decides by unknown alone: when it is null, this index goes to the caller's
        // callback; when it is set, this is -1 and not looked at.
        int known; // an index into the caller's known members, or -1
        const JsonMember *unknown;
    };

    void put(std::string_view text)
    {
        // The size is tested after the append, so a piece is not split and the buffer may exceed
        // chunk by one piece. The char overload, indent() and nl() do not test; the next text put
        // here catches up for them.
        m_buffer.append(text.data(), text.size());
        if (m_buffer.size() >= chunk)
            drain();
    }
    void put(char c) { m_buffer.push_back(c); }
    void drain()
    {
        // A write that takes fewer bytes than offered counts as a failure and is not tried again.
        // The empty test spares the device a write of nothing.
        if (!m_buffer.empty() &&
            m_out.write(m_buffer.data(), qint64(m_buffer.size())) != qint64(m_buffer.size()))
            throw Failure{m_out.errorString()};
        m_buffer.clear();
    }
    // The file's style: what every line of a depth starts with, and its line end.
    void indent(int depth)
    {
        // The base comes before the counted steps: with a base of eight spaces and a unit of four,
        // depth 1 gives twelve. That lets the patching methods reuse the whole-object writers at
        // depth 0 in the middle of a file.
        m_buffer.append(m_base);
        for (int i = 0; i < depth; ++i)
            m_buffer.append(m_unit);
    }
    void nl() { m_buffer.append(m_lineEnd); }
    void key(std::string_view name, int depth)
    {
        indent(depth);
        string(name);
        put(": ");
    }
    void string(std::string_view utf8);
    void number(double value);
    template <class T>
    void integer(T value)
    {
        // The longest 64-bit integers, -9223372036854775808 and 18446744073709551615, take 20
        // characters each, so to_chars has room and its error is not looked at. Its output does
        // not depend on the locale.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        put(std::string_view(digits, std::size_t(end - digits)));
    }
    // Writes the members in key order: known ones by writeKnown(index, depth).
    template <class WriteKnown>
    void members(std::vector<Member> &list, int depth, WriteKnown writeKnown);
    void texts(const QStringList &list, int depth);
    void variable(const Variable &variable, int depth);
    void profile(const AlarmProfile &profile, int depth);
    // The list of profiles; one that stood unchanged in the source at one of
    // spans (by its index in read) keeps its bytes.
    void profiles(const QList<AlarmProfile> &profiles, int depth,
                  const QList<AlarmProfile> &read = {},
                  const std::vector<std::pair<std::size_t, std::size_t>> &spans = {});
    // The source from begin to end, with the change of its profiles in
    // place where it falls in.
    void sourceText(std::size_t begin, std::size_t end);
    // Writes nothing itself: it sets m_splice, which sourceText() carries out when it reaches that
    // place.
    void spliceProfiles(const Project &project, const ProjectSource &source);
    void value(const RefPropertySet::ValueRef &value);
    void text(std::size_t begin, std::size_t end) { put(m_text.substr(begin, end - begin)); }
    // The style of the line that holds at: its indentation.
    std::string indentationAt(std::size_t at) const;
    void patchVariable(const Variable &variable, std::size_t begin);
    void patchProperties(const Variable &variable, std::size_t begin);
    void categories(const Variable &variable, int depth);
    void properties(const Variable &variable, int depth);
    // A property's value; one that JSON cannot carry is refused.
    void checkedValue(const Variable &variable, std::string_view key,
                      const RefPropertySet::ValueRef &value);
    // "key": {"type": ..., "value": ...} from where the line's indentation
    // ends; its inner lines one step deeper than depth.
    void writeProperty(const Variable &variable, std::string_view key,
                       const RefPropertySet::ValueRef &value, int depth);

    // 1 MiB, the fill at which the buffer goes to the device.
    static constexpr std::size_t chunk = 1 << 20;
    QIODevice &m_out;
    std::string m_buffer;
    // A view only: the ProjectSource it was taken from has to live until the writing is done. It
    // stays empty when the project is written whole.
    std::string_view m_text; // the source being patched
    std::string m_base;
    std::string m_unit = "    ";
    std::string m_lineEnd = "\n";
    // What replaces [begin, end) of the source, when its profiles changed.
    struct Splice {
        // With begin equal to end nothing is replaced and write() inserts at that offset.
        std::size_t begin = 0;
        std::size_t end = 0;
        // Runs later than it is made, and refers to the project and the source by reference, so
        // both must still be there when sourceText() calls it.
        std::function<void()> write;
    };
    std::optional<Splice> m_splice;
    bool m_inProfile = false; // names the owner of a refused value
};

void Writer::string(std::string_view utf8)
{
    // Text that is not UTF-8 (a page may store any bytes) is written as a
    // reader of UTF-8 sees it, rather than as a file that cannot be read back.
    QByteArray repaired;
    if (!simdjson::validate_utf8(utf8.data(), utf8.size())) {
        repaired = QString::fromUtf8(utf8.data(), int(utf8.size())).toUtf8();
        // utf8 now points into repaired, which is why that array is declared outside this block:
        // it has to last until the closing quote is written.
        utf8 = std::string_view(repaired.constData(), std::size_t(repaired.size()));
    }
    put('"');
    // The start of the run not yet written. For a"b the quote at index 1 writes the run a, moves
    // plain to 2 and writes the escape; the b goes out after the loop. Ordinary text thus goes out
    // in whole runs, not byte by byte.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Unsigned, because the bytes of a multi-byte character are 0x80 and above: as a signed
        // char they would be negative, fall below 0x20 and be escaped one by one.
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        put(utf8.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
        case '"':
            put("\\\"");
            break;
        case '\\':
            put("\\\\");
            break;
        case '\b':
            put("\\b");
            break;
        case '\f':
            put("\\f");
            break;
        case '\n':
            put("\\n");
            break;
        case '\r':
            put("\\r");
            break;
        case '\t':
            put("\\t");
            break;
        default: {
            static const char hex[] = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
            put(std::string_view(escaped, sizeof escaped));
        }
        }
    }
    put(utf8.substr(plain));
    put('"');
}

void Writer::number(double value)
{
    // Whole numbers as integers, the rest in the shortest form that reads back
    // exactly, as the files have always had them; -0 keeps its sign.
    constexpr double exactIntegers = 9007199254740992.0; // 2^53
    // This test has to come first, since -0.0 also passes the next one and the cast to an integer
    // would drop its sign. Then 5.0 gives 5, 0.1 gives 0.1, and 1e16, being above the limit, gives
    // 1e+16. Infinity and NaN are refused in checkedValue before they get here.
    if (value == 0 && std::signbit(value))
        put("-0");
    else if (std::floor(value) == value && std::fabs(value) < exactIntegers)
        integer(static_cast<long long>(value));
    else
        put(QByteArray::number(value, 'g', QLocale::FloatingPointShortest).toStdString());
}

template <class WriteKnown>
void Writer::members(std::vector<Member> &list, int depth, WriteKnown writeKnown)
{
    // Callers may list members in whatever order they like: alarmProfiles is added late and still
    // comes out first. Keys compare byte by byte, and the stable sort leaves members with equal
    // keys in the order of the list, known before unknown.
    std::stable_sort(list.begin(), list.end(),
                     [](const Member &a, const Member &b) { return a.key < b.key; });
    put('{');
    nl();
    for (std::size_t i = 0; i < list.size(); ++i) {
        key(list[i].key, depth + 1);
        // An unknown member's text goes out as it is held, inner line breaks and indentation
        // included; depth has no effect on it.
        if (list[i].unknown)
            put(list[i].unknown->json);
        else
            writeKnown(list[i].known, depth + 1);
        // The comma goes before the line end and the last member gets none, as JSON allows no
        // trailing comma. An empty list still puts its two braces on separate lines.
        put(i + 1 < list.size() ? "," : "");
        nl();
    }
    indent(depth);
    put('}');
}

void Writer::texts(const QStringList &list, int depth)
{
    // An empty list comes out as two brackets on two lines, here as in categories(), so a change
    // to [] would alter the files written so far.
    put('[');
    nl();
    for (int i = 0; i < list.size(); ++i) {
        indent(depth + 1);
        string(list.at(i).toStdString());
        put(i + 1 < list.size() ? "," : "");
        nl();
    }
    indent(depth);
    put(']');
}

void Writer::value(const RefPropertySet::ValueRef &value)
{
    using ValueType = RefPropertySet::ValueType;
    // Does not look whether a double is finite: it is reached through checkedValue, which has done
    // so.
    switch (value.type()) {
    case ValueType::String:
        string(value.text());
        break;
    case ValueType::Double:
        number(value.doubleValue());
        break;
    case ValueType::UInt:
        integer(value.uintValue());
        break;
    case ValueType::Int:
        integer(value.intValue());
        break;
    case ValueType::Bool:
        put(value.boolValue() ? "true" : "false");
        break;
    }
}

void Writer::variable(const Variable &variable, int depth)
{
    // The enumerators are only tags handed back by members(); their order has no bearing on the
    // order in the file.
    enum Known { Categories, DataType, Name, Properties };
    std::vector<Member> list{{"categories", Categories, nullptr},
                             {"dataType", DataType, nullptr},
                             {"name", Name, nullptr},
                             {"properties", Properties, nullptr}};
    for (const JsonMember &member : variable.unknownMembers)
        list.push_back(Member{member.key, -1, &member});
    // inner is the depth of the member's own line, so a nested list closes in line with its key.
    members(list, depth, [&](int known, int inner) {
        switch (known) {
        case Categories:
            categories(variable, inner);
            break;
        case DataType:
            string(dataTypeName(variable.dataType).toStdString());
            break;
        case Name:
            string(variable.name.toStdString());
            break;
        case Properties:
            properties(variable, inner);
            break;
        }
    });
}

void Writer::profile(const AlarmProfile &profile, int depth)
{
    // The profile is seen as a variable so that categories() and properties() serve both. Name,
    // table and unknown members are still taken from the profile itself.
    const Variable variable = profileVariable(profile);
    // While this is set, checkedValue words its error for an alarm profile. A throw leaves it set,
    // which does no harm as the throw ends the write.
    m_inProfile = true;
    enum Known { Table, Categories, Name, Properties };
    std::vector<Member> list{{"alarmTable", Table, nullptr},
                             {"categories", Categories, nullptr},
                             {"name", Name, nullptr},
                             {"properties", Properties, nullptr}};
    for (const JsonMember &member : profile.unknownMembers)
        list.push_back(Member{member.key, -1, &member});
    members(list, depth, [&](int known, int inner) {
        switch (known) {
        case Table:
            string(alarmTableName(profile.table));
            break;
        case Categories:
            categories(variable, inner);
            break;
        case Name:
            string(profile.name.toStdString());
            break;
        case Properties:
            properties(variable, inner);
            break;
        }
    });
    m_inProfile = false;
}

void Writer::profiles(const QList<AlarmProfile> &profiles, int depth,
                      const QList<AlarmProfile> &read,
                      const std::vector<std::pair<std::size_t, std::size_t>> &spans)
{
    put('[');
    for (int i = 0; i < profiles.size(); ++i) {
        put(i > 0 ? "," : "");
        nl();
        indent(depth + 1);
        // Found by equality, not by position, so a profile that was only moved keeps its bytes.
        // With A and B read and B and C to write, B copies the second span and C is written anew.
        // With the default arguments read is empty, the index is -1 and all are written.
        const int old = read.indexOf(profiles.at(i));
        if (old >= 0 && std::size_t(old) < spans.size())
            text(spans[std::size_t(old)].first, spans[std::size_t(old)].second);
        else
            profile(profiles.at(i), depth + 1);
    }
    nl();
    indent(depth);
    put(']');
}

void Writer::sourceText(std::size_t begin, std::size_t end)
{
    // patched() calls this for the text before the list of variables and again for the text after
    // it. The half-open test makes the change fall into at most one of the two calls.
    if (!m_splice || m_splice->begin < begin || m_splice->begin >= end) {
        text(begin, end);
        return;
    }
    text(begin, m_splice->begin);
    m_splice->write();
    text(m_splice->end, end);
}

// The profiles' member changes alone: the rest of the top level keeps its
// bytes. A new member goes first, where the sorted keys put it; one left
// empty goes with its separator.
void Writer::spliceProfiles(const Project &project, const ProjectSource &source)
{
    // m_text has to be set already, and the offsets found here are offsets into it.
    const JsonSpans::Object top = JsonSpans::object(m_text, JsonSpans::skipSpace(m_text, 0));
    const auto found =
        std::find_if(top.members.begin(), top.members.end(), [](const JsonSpans::Member &member) {
            return member.name == "alarmProfiles";
        });
    const QList<AlarmProfile> &now = project.profiles;
    if (found == top.members.end()) {
        const JsonSpans::Member &first = top.members.front();
        // An insertion: begin and end are both the first key. What stood before that key is
        // already out, so the new member takes its place, and the same lead is written once more
        // after the comma, which puts the old first member on a line of its own. first is captured
        // by value because top ends with this method.
        m_splice = Splice{first.key, first.key, [this, &now, first] {
                              string("alarmProfiles");
                              put(": ");
                              profiles(now, 1);
                              put(',');
                              text(first.lead, first.key);
                          }};
        return;
    }
    const JsonSpans::Member member = *found;
    if (now.isEmpty()) {
        // With a member behind it, the cut runs from its key to the next key, so the next member
        // moves into its place. As the last member it is cut from the end of the one before, which
        // takes the comma along; otherwise the object would end in a comma.
        if (found + 1 != top.members.end())
            m_splice = Splice{member.key, (found + 1)->key, [] {}};
        else
            m_splice = Splice{(found - 1)->end, member.valueEnd, [] {}};
        return;
    }
    // One pair of offsets for each element, in the file's order, so that an index into
    // source.profiles is an index into spans too. If the value is no list this stays empty and the
    // profiles are written anew.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    if (m_text[member.value] == '[') {
        std::size_t at = JsonSpans::skipSpace(m_text, member.value + 1);
        while (at < member.valueEnd && m_text[at] != ']') {
            const std::size_t end = JsonSpans::valueEnd(m_text, at);
            spans.emplace_back(at, end);
            at = JsonSpans::skipSpace(m_text, end);
            if (m_text[at] == ',')
                at = JsonSpans::skipSpace(m_text, at + 1);
        }
    }
    // Only the value is replaced; the key, the colon and the spacing around them stay. spans is
    // copied into the function, being local, while now and source are referred to.
    m_splice = Splice{member.value, member.valueEnd,
                      [this, &now, &source, spans] { profiles(now, 1, source.profiles, spans); }};
}

void Writer::categories(const Variable &variable, int depth)
{
    put('[');
    nl();
    const auto &categories = variable.properties.categories();
    std::size_t i = 0;
    for (const std::string &category : categories) {
        indent(depth + 1);
        string(category);
        put(++i < categories.size() ? "," : "");
        nl();
    }
    indent(depth);
    put(']');
}

void Writer::properties(const Variable &variable, int depth)
{
    put('{');
    nl();
    std::size_t i = 0;
    const std::size_t count = variable.properties.size();
    // The members come in the order in which forEach visits them; nothing is sorted here. The
    // commas rely on size() being the number of visits.
    variable.properties.forEach([&](std::string_view name, const RefPropertySet::ValueRef &v) {
        indent(depth + 1);
        writeProperty(variable, name, v, depth + 1);
        put(++i < count ? "," : "");
        nl();
    });
    indent(depth);
    put('}');
}

void Writer::checkedValue(const Variable &variable, std::string_view key,
                          const RefPropertySet::ValueRef &v)
{
    // By the time this throws, earlier text may already be on the device. canWrite makes the same
    // test without writing.
    if (v.type() == RefPropertySet::ValueType::Double && !std::isfinite(v.doubleValue()))
        throw Failure{where(m_inProfile, variable.name, key) +
                      Text::tr("the value is not a finite number")};
    value(v);
}

void Writer::writeProperty(const Variable &variable, std::string_view key,
                           const RefPropertySet::ValueRef &v, int depth)
{
    string(key);
    put(": {");
    nl();
    indent(depth + 1);
    // The type words hold nothing that needs escaping, so they are put between quotes directly
    // instead of through string().
    put("\"type\": \"");
    put(typeName(v.type()));
    put("\",");
    nl();
    indent(depth + 1);
    put("\"value\": ");
    checkedValue(variable, key, v);
    nl();
    indent(depth);
    put('}');
}

std::string Writer::indentationAt(std::size_t at) const
{
    // Goes back to the start of the line that holds at, then takes its blanks and tabs, stopping
    // before at. Two members on one line thus get the same indentation, and a file without line
    // breaks that starts with a brace gives an empty one.
    const std::size_t lineStart = m_text.rfind('\n', at);
    const std::size_t from = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    std::size_t end = from;
    while (end < at && (m_text[end] == ' ' || m_text[end] == '\t'))
        ++end;
    return std::string(m_text.substr(from, end - from));
}

void Writer::patched(const Project &project, const ProjectSource &source, const Progress &progress)
{
    m_text = std::string_view(source.text.get(), source.size);
    const std::string_view head = m_text.substr(0, source.listBegin);
    // Judged by the text before the list of variables alone: one CRLF there makes the newly
    // written lines end in CRLF.
    m_lineEnd = head.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    // The unit: the indentation of the top level's first member.
    const JsonSpans::Object top = JsonSpans::object(m_text, JsonSpans::skipSpace(m_text, 0));
    const std::string topIndent = top.members.empty() ? std::string()
                                                      : indentationAt(top.members.front().key);
    // A file indented by a tab goes on with tabs; one whose first member shows no indentation,
    // such as a file on a single line, gets four spaces for what is new.
    m_unit = topIndent.empty() ? std::string("    ") : topIndent;
    const std::vector<ProjectSource::Span> &spans = source.variables;
    // Where a new variable starts its lines: as the first one read, or one
    // step in from the list's line.
    const std::string elementIndent = spans.empty() ? indentationAt(source.listBegin) + m_unit
                                                    : indentationAt(spans.front().begin);
    const std::string newLead = m_lineEnd + elementIndent;

    // Has to come before the first sourceText() call, since the changed profiles may stand in the
    // text before the list.
    if (project.profiles != source.profiles)
        spliceProfiles(project, source);
    // listBegin is the offset of the "[", and the 1 takes the bracket along.
    sourceText(0, source.listBegin + 1);
    const QList<Variable> &variables = project.variables;
    const int count = variables.size();
    int previous = -1; // the source index of the variable written last
    for (int i = 0; i < count; ++i) {
        if (progress && i % 512 == 0 && !progress(double(i) / count))
            throw Failure{Text::tr("cancelled")};
        const Variable &current = variables.at(i);
        // An index beyond the spans counts as not read, so that it cannot reach outside the
        // vector; such a variable is written whole.
        const bool read = current.sourceIndex >= 0 &&
                          std::size_t(current.sourceIndex) < spans.size();
        const int index = read ? current.sourceIndex : -1;
        // What stood before it in the file, where it still follows the same.
        if (i == 0 && index == 0)
            text(source.listBegin + 1, spans.front().begin);
        else if (i > 0 && index >= 0 && index == previous + 1 && previous >= 0)
            text(spans[std::size_t(previous)].end, spans[std::size_t(index)].begin);
        else {
            // For a variable that is new, moved, or stands after a gap. With A, B and C read and B
            // removed, C has index 2 after a previous 0, so the text between them, which holds B,
            // is not copied and C gets a comma and a fresh line.
            if (i > 0)
                put(',');
            put(newLead);
        }
        if (read && source.isUnchanged(current)) {
            text(spans[std::size_t(index)].begin, spans[std::size_t(index)].end);
        } else if (read && !hasRepeatedMembers(current)) {
            patchVariable(current, spans[std::size_t(index)].begin);
        } else {
            // With the base set, depth 0 means the level of the list's elements. It is cleared
            // again afterwards because a change of the profiles behind the list counts its depth
            // from the top level.
            m_base = elementIndent;
            variable(current, 0);
            m_base.clear();
        }
        // A new variable leaves -1 here. The previous >= 0 test above is needed for that case:
        // source variable 0 after a new one would otherwise pass as a follower, since -1 + 1 is 0.
        previous = index;
    }
    // What stood after the last variable, up to the "]".
    if (count > 0 && !spans.empty())
        text(spans.back().end, source.listEnd - 1);
    else if (count > 0)
        put(m_lineEnd + indentationAt(source.listBegin));
    else if (spans.empty())
        text(source.listBegin + 1, source.listEnd - 1);
    // listEnd lies just past the "]", so the copy resumes at the bracket. If the variables read
    // were all removed, nothing was written since the "[", and the list comes out as [].
    sourceText(source.listEnd - 1, source.size);
}

void Writer::patchVariable(const Variable &variable, std::size_t begin)
{
    // The members are walked in the file's order and each is kept, replaced or dropped; those the
    // file lacked follow after them. The caller has already written what stands before the opening
    // brace.
    const JsonSpans::Object object = JsonSpans::object(m_text, begin);
    // The style of its members' lines.
    const std::string memberIndent = object.members.empty()
                                         ? indentationAt(begin) + m_unit
                                         : indentationAt(object.members.front().key);
    const std::string lead = m_lineEnd + memberIndent;
    // Values written below at depth 0 now close in line with their key and have their inner lines
    // one unit deeper.
    m_base = memberIndent;
    bool first = true;
    // The comma is written before a member, not after it, so a dropped member leaves no stray
    // comma behind. A member from the file brings its own lead; a new one passes null and gets the
    // common one.
    const auto separate = [&](const std::string *kept) {
        if (!first)
            put(',');
        first = false;
        put(kept ? std::string_view(*kept) : std::string_view(lead));
    };
    std::set<std::string> seen;
    put('{');
    for (const JsonSpans::Member &member : object.members) {
        const std::string_view old = m_text.substr(member.value, member.valueEnd - member.value);
        const std::string memberLead(m_text.substr(member.lead, member.key - member.lead));
        // Copies from the key to the member's end, so the spelling of the value and what follows
        // it stay as they were.
        const auto keep = [&] {
            separate(&memberLead);
            text(member.key, member.end);
        };
        // The key, the colon and the spacing stay, as does what stands between the value and the
        // member's end; only the value comes from write().
        const auto replace = [&](const std::function<void()> &write) {
            separate(&memberLead);
            text(member.key, member.value);
            write();
            text(member.valueEnd, member.end);
        };
        seen.insert(member.name);
        if (member.name == "name") {
            const std::string now = variable.name.toStdString();
            if (old.front() == '"' && JsonSpans::unquoted(old) == now)
                keep();
            else
                replace([&] { string(now); });
        } else if (member.name == "dataType") {
            const std::string now = dataTypeName(variable.dataType).toStdString();
            if (old.front() == '"' && JsonSpans::unquoted(old) == now)
                keep();
            else
                replace([&] { string(now); });
        } else if (member.name == "categories") {
            // Compared as sets: a file with ["b", "a"] or with a name given twice keeps its bytes
            // as long as the variable has the same categories.
            std::set<std::string> before;
            if (old.front() == '[') {
                std::size_t at = JsonSpans::skipSpace(m_text, member.value + 1);
                // Ends at the bracket, or at the first element that is not a string.
                while (at < member.valueEnd && m_text[at] == '"') {
                    const std::size_t end = JsonSpans::valueEnd(m_text, at);
                    before.insert(JsonSpans::unquoted(m_text.substr(at, end - at)));
                    at = JsonSpans::skipSpace(m_text, end);
                    if (m_text[at] == ',')
                        at = JsonSpans::skipSpace(m_text, at + 1);
                }
            }
            if (before == variable.properties.categories())
                keep();
            else
                replace([&] { categories(variable, 0); });
        } else if (member.name == "properties" && old.front() == '{') {
            // Gone into without a comparison first: patchProperties decides for each property, and
            // those unchanged keep their bytes there.
            replace([&] { patchProperties(variable, member.value); });
        } else if (member.name == "properties") {
            replace([&] { properties(variable, 0); });
        } else {
            const auto found =
                std::find_if(variable.unknownMembers.cbegin(), variable.unknownMembers.cend(),
                             [&](const JsonMember &unknown) { return unknown.key == member.name; });
            // No longer held by the variable: skipping before separate() drops its lead and its
            // comma as well.
            if (found == variable.unknownMembers.cend())
                continue;
            if (found->json == old)
                keep();
            else
                replace([&] { put(found->json); });
        }
    }
    // What the file's variable did not have.
    if (!seen.count("categories") && !variable.properties.categories().empty()) {
        // Members the file lacked go to the end, not to their place by key. An empty list of
        // categories is not added, so a variable that did without the member still does.
        separate(nullptr);
        string("categories");
        put(": ");
        categories(variable, 0);
    }
    if (!seen.count("properties") && variable.properties.size() > 0) {
        separate(nullptr);
        string("properties");
        put(": ");
        properties(variable, 0);
    }
    for (const JsonMember &unknown : variable.unknownMembers)
        if (!seen.count(unknown.key)) {
            separate(nullptr);
            string(unknown.key);
            put(": ");
            put(unknown.json);
        }
    // An object without members has no layout to copy, so its brace gets a line of its own at the
    // indentation of the variable's line. Otherwise the text from close on is copied.
    if (object.members.empty())
        put(m_lineEnd + indentationAt(begin) + "}");
    else
        text(object.close, object.end);
    m_base.clear();
}

void Writer::patchProperties(const Variable &variable, std::size_t begin)
{
    const JsonSpans::Object object = JsonSpans::object(m_text, begin);
    // The base patchVariable set for its own members. It is put back after each property written
    // whole, since patchVariable goes on writing with it.
    const std::string saved = m_base;
    const std::string memberIndent = object.members.empty()
                                         ? indentationAt(begin) + m_unit
                                         : indentationAt(object.members.front().key);
    const std::string lead = m_lineEnd + memberIndent;
    bool first = true;
    const auto separate = [&](std::string_view kept) {
        if (!first)
            put(',');
        first = false;
        put(kept);
    };
    std::set<std::string> seen;
    put('{');
    for (const JsonSpans::Member &member : object.members) {
        seen.insert(member.name);
        const std::optional<RefPropertySet::Value> now = variable.properties.value(member.name);
        if (!now)
            continue; // removed
        const std::string_view memberLead = m_text.substr(member.lead, member.key - member.lead);
        // The value as the set holds it, through a set of its own.
        RefPropertySet one;
        one.put(member.name, *now);
        // The set holds one entry, so this runs once, and a return inside ends the work on this
        // property only; the loop over the members goes on.
        one.forEach([&](std::string_view, const RefPropertySet::ValueRef &value) {
            // A value that is no object yields an empty one, which fails the test for two members
            // and is written whole.
            const JsonSpans::Object inner = m_text[member.value] == '{'
                                                ? JsonSpans::object(m_text, member.value)
                                                : JsonSpans::Object();
            const JsonSpans::Member *type = nullptr;
            const JsonSpans::Member *held = nullptr;
            for (const JsonSpans::Member &part : inner.members) {
                if (part.name == "type")
                    type = &part;
                else if (part.name == "value")
                    held = &part;
            }
            separate(memberLead);
            if (type && held && inner.members.size() == 2) {
                const std::string_view typeText =
                    m_text.substr(type->value, type->valueEnd - type->value);
                const std::string_view valueText =
                    m_text.substr(held->value, held->valueEnd - held->value);
                const bool sameType = typeText.size() >= 2 &&
                                      JsonSpans::unquoted(typeText) == typeName(value.type());
                // Equal in meaning is enough: 1.50 in the file stays when the value is 1.5.
                if (sameType && holds(typeName(value.type()), valueText, value)) {
                    text(member.key, member.end);
                    return;
                }
                // The one value (and its type) anew, every other byte kept,
                // in whichever order the two stand.
                const auto writeType = [&] {
                    if (sameType) {
                        text(type->value, type->valueEnd);
                    } else {
                        put('"');
                        put(typeName(value.type()));
                        put('"');
                    }
                };
                const auto writeValue = [&] { checkedValue(variable, member.name, value); };
                // For {"value": 1, "type": "int"} and a new value 7, one is the value and two the
                // type: the text up to the 1 is copied, 7 written, the text between them copied,
                // then the type and the rest.
                const bool typeFirst = type->value < held->value;
                const JsonSpans::Member &one = typeFirst ? *type : *held;
                const JsonSpans::Member &two = typeFirst ? *held : *type;
                text(member.key, one.value);
                typeFirst ? writeType() : writeValue();
                text(one.valueEnd, two.value);
                typeFirst ? writeValue() : writeType();
                text(two.valueEnd, member.end);
                return;
            }
            // For a property of another shape than the two members. The base is its own line's
            // indentation, so the closing brace lines up with the key.
            m_base = indentationAt(member.key);
            writeProperty(variable, member.name, value, 0);
            m_base = saved;
        });
    }
    // What the file's object did not have follows after its members, in the order of the set.
    variable.properties.forEach([&](std::string_view name, const RefPropertySet::ValueRef &value) {
        if (seen.count(std::string(name)))
            return;
        separate(lead);
        m_base = memberIndent;
        writeProperty(variable, name, value, 0);
        m_base = saved;
    });
    if (object.members.empty())
        put(m_lineEnd + indentationAt(begin) + "}");
    else
        text(object.close, object.end);
}

void Writer::project(const Project &project, const Progress &progress)
{
    // A project read from a file keeps its bytes where it can: its own
    // members and the variables' surroundings as they were.
    if (project.source && project.catalog == project.source->catalog &&
        project.unknownMembers == project.source->unknownMembers) {
        // The patch deals with variables and profiles but copies the rest of the top level, which
        // is why a changed catalog or unknown member leads to the whole text being written below.
        patched(project, *project.source, progress);
        return;
    }
    enum Known { Catalog, Format, Variables, Version, Profiles };
    std::vector<Member> list{{"catalog", Catalog, nullptr},
                             {"format", Format, nullptr},
                             {"variables", Variables, nullptr},
                             {"version", Version, nullptr}};
    // Left out when there are none: a file of a program without profiles
    // stays as it was.
    if (!project.profiles.isEmpty())
        list.push_back(Member{"alarmProfiles", Profiles, nullptr});
    for (const JsonMember &member : project.unknownMembers)
        list.push_back(Member{member.key, -1, &member});
    members(list, 0, [&](int known, int depth) {
        switch (known) {
        case Catalog: {
            put('{');
            nl();
            const auto &categories = project.catalog.categories();
            int i = 0;
            // Two levels of keys, the inner ones holding lists of texts. As members() passes depth
            // 1, the outer keys are indented by 8 spaces, the inner ones by 12 and the texts by
            // 16.
            for (auto category = categories.cbegin(); category != categories.cend(); ++category) {
                key(category.key().toStdString(), depth + 1);
                put('{');
                nl();
                int j = 0;
                for (auto choices = category.value().cbegin(); choices != category.value().cend();
                     ++choices) {
                    key(choices.key().toStdString(), depth + 2);
                    texts(choices.value(), depth + 2);
                    put(++j < category.value().size() ? "," : "");
                    nl();
                }
                indent(depth + 1);
                put(++i < categories.size() ? "}," : "}");
                nl();
            }
            indent(depth);
            put('}');
            break;
        }
        case Format:
            put("\"alarming-project\"");
            break;
        case Variables: {
            put('[');
            nl();
            const int count = project.variables.size();
            for (int i = 0; i < count; ++i) {
                // Asked before the first variable and then every 512, with the share done: for
                // 1024 variables that is 0 and 0.5. An empty progress is not asked.
                if (progress && i % 512 == 0 && !progress(double(i) / count))
                    throw Failure{Text::tr("cancelled")};
                indent(depth + 1);
                variable(project.variables.at(i), depth + 1);
                put(i + 1 < count ? "," : "");
                nl();
            }
            indent(depth);
            put(']');
            break;
        }
        case Version:
            integer(formatVersion);
            break;
        case Profiles:
            profiles(project.profiles, depth);
            break;
        }
    });
    // The text ends in a line break. A patched project gets none added here; it ends as its source
    // did.
    nl();
}

} // namespace

bool write(const Project &project, QIODevice &out, QString &error, const Progress &progress)
{
    try {
        Writer writer(out);
        writer.project(project, progress);
        writer.finish();
        // Asked once more after all bytes are out, so a stop at this point still gives false.
        // After false, out may therefore hold part of the text or all of it.
        if (progress && !progress(1.0))
            throw Failure{Text::tr("cancelled")};
    } catch (const Failure &failure) {
        // Set on failure alone; after a success error still holds what the caller had in it.
        error = failure.reason;
        return false;
    }
    return true;
}

bool canWrite(const Project &project, QString &error)
{
    const auto refused = [&error](bool profile, const QString &name,
                                  const RefPropertySet &properties) {
        // Stops at the first fault, variables before profiles, and words it as checkedValue does,
        // so the user reads the same text whether it is found here or while writing.
        const std::optional<std::string_view> key = unwritableKey(properties);
        if (key)
            error = where(profile, name, *key) + Text::tr("the value is not a finite number");
        return bool(key);
    };
    for (const Variable &variable : project.variables) {
        if (refused(false, variable.name, variable.properties))
            return false;
    }
    for (const AlarmProfile &profile : project.profiles) {
        if (refused(true, profile.name, profile.settings))
            return false;
    }
    return true;
}

bool write(const Project &project, QByteArray &out, QString &error)
{
    // Written into a text of its own and handed over on success, so a failure leaves out as it
    // was.
    QByteArray text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::WriteOnly);
    if (!write(project, buffer, error))
        return false;
    out = text;
    return true;
}

} // namespace ProjectJson
} // namespace app
} // namespace host
} // namespace orv
