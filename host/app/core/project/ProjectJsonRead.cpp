// Reading a project with simdjson's on-demand parser: the variables are built
// straight from the text, one variable's document at a time, without a
// document tree in between. This file follows the project's frame; the
// members of a variable are walked in ProjectJsonMembers.cpp, its values read
// in ProjectJsonValues.cpp, and faults placed in ProjectJsonFaults.cpp.

#include "host/app/core/project/ProjectJsonReader.h"

#include "host/app/core/project/JsonValueEnd.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {

const std::size_t padding = simdjson::SIMDJSON_PADDING;

namespace reading {

std::size_t Reader::valueEnd(std::size_t start) const
{
    return jsonValueEnd(m_data, m_size, start);
}

void Reader::askProgress(std::size_t at)
{
    if ((!m_progress && !m_stop) || m_untilProgress-- > 0)
        return;
    m_untilProgress = 4096;
    if (m_stop ? m_stop->load(std::memory_order_relaxed) : !tell(double(at) / double(m_size)))
        throw Cancelled();
}

bool Reader::tell(double done)
{
    m_told = std::max(m_told, done);
    return m_progress(m_told);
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
        if (!isUtf8())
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
        QString profilesProblem;
        QString variablesProblem;
        // Where the key of a member of the wrong shape stands.
        std::int64_t catalogAt = -1;
        std::int64_t profilesAt = -1;
        std::int64_t variablesAt = -1;
        bool hasVariables = false;
        Scalar variablesFound;
        std::unordered_set<std::string> keys;
        at = skipSpace(at + 1);
        if (m_data[at] == '}')
            ++at;
        while (at < m_size && m_data[at - 1] != '}') {
            if (m_data[at] != '"')
                throw JsonFault{simdjson::TAPE_ERROR, std::int64_t(at)};
            const std::size_t keyAt = at;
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
                if (key == "alarmProfiles") {
                    if (m_data[begin] != '[')
                        profilesAt = std::int64_t(keyAt);
                    parseValue(begin, end, [&](ondemand::value value) {
                        readProfiles(value, result.profiles, profilesProblem);
                    });
                } else if (key != "format" && key != "version" && key != "catalog" &&
                           key != "variables") {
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
                            if (m_data[begin] != '{')
                                catalogAt = std::int64_t(keyAt);
                            readCatalog(value, result.catalog, catalogProblem);
                        } else {
                            variablesAt = std::int64_t(keyAt);
                            variablesFound = scalar(value);
                            goThrough(value);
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
            fail(catalogProblem, catalogAt);
            return;
        }
        if (!profilesProblem.isEmpty()) {
            fail(profilesProblem, profilesAt);
            return;
        }
        if (!hasVariables) {
            fail(Text::tr("key \"variables\": expected a list, found %1")
                     .arg(describe(variablesFound)),
                 variablesAt);
            return;
        }
        if (!variablesProblem.isEmpty()) {
            fail(variablesProblem, -1);
            return;
        }
        if (m_progress && !tell(1.0))
            throw Cancelled();
        if (m_source) {
            m_source->catalog = result.catalog;
            m_source->profiles = result.profiles;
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
    {
        std::vector<ProjectSource::Span> spans;
        std::size_t end = 0;
        if (readInBlocks(begin, result.variables, spans, end)) {
            if (m_source)
                m_source->variables = std::move(spans);
            return end;
        }
    }
    for (int index = 0;; ++index) {
        if (at >= m_size)
            throw JsonFault{simdjson::TAPE_ERROR, std::int64_t(m_size)};
        // No variable where one must stand ("[,", ",,", ",]"): the text is
        // no JSON, and nothing may be read for it.
        if (m_data[at] == ',' || m_data[at] == ']')
            throw JsonFault{simdjson::TAPE_ERROR, std::int64_t(at)};
        if (m_progress && index % 512 == 0 && !tell(double(at) / double(m_size)))
            throw Cancelled();
        Variable variable;
        QString fault;
        const std::size_t end = readNext(at, index, variable, fault);
        add(variable, fault, at, end);
        at = skipSpace(end);
        if (m_data[at] == ']')
            return at + 1;
        if (m_data[at] != ',')
            throw JsonFault{simdjson::TAPE_ERROR, std::int64_t(at)};
        at = skipSpace(at + 1);
    }
}

std::size_t Reader::readNext(std::size_t at, int index, Variable &variable, QString &fault)
{
    std::size_t end = 0;
    const std::size_t longest = *std::max_element(m_recentLengths.begin(), m_recentLengths.end());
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
    return end;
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
std::size_t Reader::indentedWindow(std::size_t begin) const
{
    std::size_t line = begin;
    while (line > 0 && (m_data[line - 1] == ' ' || m_data[line - 1] == '\t'))
        --line;
    if (line == 0 || m_data[line - 1] != '\n' || m_data[begin] != '{')
        return 0;
    const std::size_t indent = begin - line;
    // Each "}" is looked at (they are fewer than the line breaks): the one
    // that follows a line break and the opening line's indentation.
    for (std::size_t at = begin + 1; at < m_size;) {
        const auto *brace = static_cast<const char *>(std::memchr(m_data + at, '}', m_size - at));
        if (!brace)
            return 0;
        const std::size_t found = std::size_t(brace - m_data);
        if (found > begin + indent + 1 && m_data[found - indent - 1] == '\n' &&
            std::memcmp(m_data + found - indent, m_data + line, indent) == 0) {
            const auto *lineBreak =
                static_cast<const char *>(std::memchr(brace, '\n', m_size - found));
            return lineBreak ? std::size_t(lineBreak - m_data) : 0;
        }
        at = found + 1;
    }
    return 0;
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

} // namespace reading

namespace {

using reading::Reader;
using reading::Text;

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
    return readKept(std::move(text), size, project, error, progress, BlockReading(), nullptr);
}

bool readKept(std::shared_ptr<const char> text, std::size_t size, Project &project,
              ReadError &error, const Progress &progress, const BlockReading &blocks,
              BlockReport *report)
{
    error = ReadError();
    if (report)
        *report = BlockReport();
    if (isBlank(text.get(), size)) {
        error.reason = Text::tr("the file is empty");
        return false;
    }
    Reader reader(text.get(), size, progress);
    reader.setBlocks(blocks, report);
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
