// Writing a project as JSON text straight into the device, in the layout
// the files have always had (four spaces of indentation, keys sorted), so
// that a file read and written again comes out byte for byte the same.

#include "host/app/ProjectJson.h"

#include "host/app/DataTypes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QLocale>

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {

namespace {

// Turns a project into indented JSON text on a device, and can tell beforehand whether its numbers
// have a JSON form. Writer goes from the project through its variables to each property and
// collects the pieces in one string, which goes to the device in blocks of about a megabyte.
// Objects that mix known and unknown members pass through members(), which sorts the keys and
// calls back for the known ones. A bad number, a short write or a cancel is thrown as Failure,
// which write() turns into false and a reason. finish() has to follow project(), or the last block
// never reaches the device.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProjectJson)
};

// Both names go into one arg() call, which replaces the markers in a single pass, so a variable
// that is itself called "%2" comes out unchanged. The text ends in a colon and a space because the
// caller appends the reason.
QString where(const QString &variable, const QString &key)
{
    return Text::tr("variable \"%1\": key \"%2\": ").arg(variable, key);
}

// The name a property's value type has in the file.
const char *typeName(RefPropertySet::ValueType type)
{
    using ValueType = RefPropertySet::ValueType;
    // There is no default, so a compiler can warn when a new type lacks its case. value() needs
    // the matching case too, or the property would get a type and no value.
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

// Thrown out of the writer: the reason is the error.
struct Failure {
    QString reason;
};

class Writer {
public:
    // The extra room takes the piece that carries the buffer past chunk, so short pieces cause no
    // reallocation; a longer one makes the string grow.
    explicit Writer(QIODevice &out) : m_out(out) { m_buffer.reserve(chunk + 4096); }

    void project(const Project &project, const Progress &progress);
    void finish() { drain(); }

private:
    // One member of an object, written in key order among the others.
    struct Member {
        std::string_view key;
        int known; // an index into the caller's known members, or -1
        // Points into the project's own list, so the project must outlive the writing. Null marks
        // a known member: members() chooses by this field, not by known.
        const JsonMember *unknown;
    };

    // Only this overload checks the size, and it does so after appending: 10 bytes added to
    // 1048570 make 1048580, past the 1048576 of chunk, and the whole buffer goes out.
    void put(std::string_view text)
    {
        m_buffer.append(text.data(), text.size());
        if (m_buffer.size() >= chunk)
            drain();
    }
    void put(char c) { m_buffer.push_back(c); }
    // A short write counts as a failure like any error, since the rest is not tried again.
    void drain()
    {
        if (!m_buffer.empty() &&
            m_out.write(m_buffer.data(), qint64(m_buffer.size())) != qint64(m_buffer.size()))
            throw Failure{m_out.errorString()};
        m_buffer.clear();
    }
    // The file's style: what every line of a depth starts with, and its line end.
    void indent(int depth)
    {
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
    // The longest 64-bit integer takes 20 characters with its sign, so to_chars has room enough in
    // 24 and its error code is not looked at.
    template <class T>
    void integer(T value)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        put(std::string_view(digits, std::size_t(end - digits)));
    }
    // Writes the members in key order: known ones by writeKnown(index, depth).
    template <class WriteKnown>
    void members(std::vector<Member> &list, int depth, WriteKnown writeKnown);
    void texts(const QStringList &list, int depth);
    void variable(const Variable &variable, int depth);
    void value(const RefPropertySet::ValueRef &value);

    static constexpr std::size_t chunk = 1 << 20;
    QIODevice &m_out;
    std::string m_buffer;
    std::string m_base;
    std::string m_unit = "    ";
    std::string m_lineEnd = "\n";
};

void Writer::string(std::string_view utf8)
{
    // Text that is not UTF-8 (a page may store any bytes) is written as a
    // reader of UTF-8 sees it, rather than as a file that cannot be read back.
    QByteArray repaired;
    if (!simdjson::validate_utf8(utf8.data(), utf8.size())) {
        // repaired lives outside this block because utf8 now points at its bytes and is read until
        // the end of the method.
        repaired = QString::fromUtf8(utf8.data(), int(utf8.size())).toUtf8();
        utf8 = std::string_view(repaired.constData(), std::size_t(repaired.size()));
    }
    put('"');
    // plain is where the text not yet written starts. For a"b the quote at index 1 first sends out
    // a, moves plain to 2 and writes \", and the put after the loop adds b.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Unsigned, because the bytes of multi-byte characters are 0x80 and up; as negative values
        // they would be taken for control characters.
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
    // The order matters: -0 would also pass the test for whole numbers and lose its sign in the
    // cast. The limit keeps that cast in range, so 3.0 becomes 3 while 1e300 takes the last
    // branch. Infinity and NaN would end there too, as text that is not JSON, so variable()
    // rejects them first.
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
    // Sorting puts an unknown "notes" between "format" and "variables". Positions change, which is
    // why each entry carries its own index in known. Equal keys stay in the order they were
    // listed.
    std::stable_sort(list.begin(), list.end(),
                     [](const Member &a, const Member &b) { return a.key < b.key; });
    put('{');
    nl();
    for (std::size_t i = 0; i < list.size(); ++i) {
        key(list[i].key, depth + 1);
        // The text of an unknown member goes out as it is, without escaping or new indentation, so
        // it must already be JSON laid out for this depth.
        if (list[i].unknown)
            put(list[i].unknown->json);
        else
            writeKnown(list[i].known, depth + 1);
        put(i + 1 < list.size() ? "," : "");
        nl();
    }
    // No line end follows the brace, so that the caller can still put a comma behind it.
    indent(depth);
    put('}');
}

void Writer::texts(const QStringList &list, int depth)
{
    // An empty list still takes two lines, the opening bracket and the indented closing one.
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
    enum Known { Categories, DataType, Name, Properties };
    std::vector<Member> list{{"categories", Categories, nullptr},
                             {"dataType", DataType, nullptr},
                             {"name", Name, nullptr},
                             {"properties", Properties, nullptr}};
    for (const JsonMember &member : variable.unknownMembers)
        list.push_back(Member{member.key, -1, &member});
    members(list, depth, [&](int known, int inner) {
        switch (known) {
        case Categories: {
            put('[');
            nl();
            const auto &categories = variable.properties.categories();
            // Counts the categories written, as the loop has no index: with three of them the last
            // test is 3 < 3, which leaves out the comma.
            std::size_t i = 0;
            for (const std::string &category : categories) {
                indent(inner + 1);
                string(category);
                put(++i < categories.size() ? "," : "");
                nl();
            }
            indent(inner);
            put(']');
            break;
        }
        case DataType:
            string(dataTypeName(variable.dataType).toStdString());
            break;
        case Name:
            string(variable.name.toStdString());
            break;
        case Properties: {
            put('{');
            nl();
            std::size_t i = 0;
            const std::size_t count = variable.properties.size();
            // Nothing is sorted here: the order in which forEach visits the properties is their
            // order in the file. The commas rely on count being the number of visits.
            variable.properties.forEach(
                [&](std::string_view name, const RefPropertySet::ValueRef &v) {
                    // Tested before any part of the property is written. The throw leaves forEach
                    // and members() at once, but blocks already drained stay in the device.
                    if (v.type() == RefPropertySet::ValueType::Double &&
                        !std::isfinite(v.doubleValue()))
                        throw Failure{
                            where(variable.name, QString::fromUtf8(name.data(), int(name.size()))) +
                            Text::tr("the value is not a finite number")};
                    key(name, inner + 1);
                    put('{');
                    nl();
                    indent(inner + 2);
                    put("\"type\": \"");
                    put(typeName(v.type()));
                    put("\",");
                    nl();
                    indent(inner + 2);
                    put("\"value\": ");
                    value(v);
                    nl();
                    indent(inner + 1);
                    put(++i < count ? "}," : "}");
                    nl();
                });
            indent(inner);
            put('}');
            break;
        }
        }
    });
}

void Writer::project(const Project &project, const Progress &progress)
{
    enum Known { Catalog, Format, Variables, Version };
    std::vector<Member> list{{"catalog", Catalog, nullptr},
                             {"format", Format, nullptr},
                             {"variables", Variables, nullptr},
                             {"version", Version, nullptr}};
    for (const JsonMember &member : project.unknownMembers)
        list.push_back(Member{member.key, -1, &member});
    members(list, 0, [&](int known, int depth) {
        switch (known) {
        case Catalog: {
            put('{');
            nl();
            const auto &categories = project.catalog.categories();
            int i = 0;
            // Categories and their choices are likewise written in the order their containers
            // iterate.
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
                // Asks at every 512th variable, starting with the first: for 1000 variables the
                // calls get 0.0 and 0.512. Without variables the loop is not entered, so there is
                // no division by zero.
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
        }
    });
    // members() stops right behind the closing brace, so the last line gets its end here.
    nl();
}

} // namespace

// Sets error only on failure. After false the device may hold part of the text, or all of it if
// the last progress call cancelled, so the caller must not take its content for a finished file.
bool write(const Project &project, QIODevice &out, QString &error, const Progress &progress)
{
    try {
        Writer writer(out);
        writer.project(project, progress);
        writer.finish();
        // Comes after finish(), so 1.0 is reported only when the device has accepted every byte.
        if (progress && !progress(1.0))
            throw Failure{Text::tr("cancelled")};
    } catch (const Failure &failure) {
        error = failure.reason;
        return false;
    }
    return true;
}

// Finds before any writing what would make variable() throw, so the test must stay the same in
// both places. True does not rule out a device error or a cancel later.
bool canWrite(const Project &project, QString &error)
{
    for (const Variable &variable : project.variables) {
        bool finite = true;
        variable.properties.forEach([&](std::string_view name, const RefPropertySet::ValueRef &v) {
            // forEach goes on after a bad value, so finite also keeps the first error from being
            // overwritten by later ones.
            if (finite && v.type() == RefPropertySet::ValueType::Double &&
                !std::isfinite(v.doubleValue())) {
                error = where(variable.name, QString::fromUtf8(name.data(), int(name.size()))) +
                        Text::tr("the value is not a finite number");
                finite = false;
            }
        });
        if (!finite)
            return false;
    }
    return true;
}

bool write(const Project &project, QByteArray &out, QString &error)
{
    // Filled in place of out, which therefore keeps its old content when writing fails.
    QByteArray text;
    QBuffer buffer(&text);
    // The buffer accepts no bytes until it is open, and the writer does not open the device
    // itself.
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
