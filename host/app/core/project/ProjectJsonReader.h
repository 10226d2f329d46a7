#pragma once

// The project file's reader, shared by the files it is made of
// (ProjectJsonRead.cpp and those it names); not for other callers.

#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/ProjectJsonBlocks.h"
#include "host/app/core/project/ProjectSource.h"
#include "host/app/core/project/PropertyTexts.h"

#include <QCoreApplication>
#include <QString>

#include <simdjson.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orv {
namespace host {
namespace app {
namespace ProjectJson {
namespace reading {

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

QString faultText(simdjson::error_code code);

// A list's elements or an object's members stepped over, so that a document
// whose value is not read ends where its text does.
void goThrough(ondemand::value value);

// A leading U+FEFF is part of the text: Qt 5's conversion would drop it as a
// byte-order mark, and a name would then change at the next save.
QString fromUtf8(std::string_view text);

QString where(const QString &variable, const QString &key);

// A text compared with a word of the format: a few bytes, compared in place.
template <std::size_t N>
bool is(std::string_view text, const char (&word)[N])
{
    return text.size() == N - 1 && std::memcmp(text.data(), word, N - 1) == 0;
}

// Whether text is one JSON number, whatever its size.
bool isJsonNumber(std::string_view text);

bool isIntegral(double number, double low, double high);

// A scalar read before its meaning is known (a property's "value" may come
// before its "type"), or what stood there instead.
struct Scalar {
    json_type type = json_type::null;
    bool present = false;
    double number = 0;
    bool boolean = false;
    std::string_view text;
};

QString describe(const Scalar &scalar);

// Kept in the order the writer puts them, among the known members by key, so
// that a project read from a file equals the one read from its saved copy.
void sortByKey(JsonMembers &members);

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

// A stretch of the list of variables, read on a thread of its own.
struct VariableBlock {
    std::size_t begin = 0; // where a variable was guessed to start, at a "{"
    std::size_t cut = 0;   // where the next block begins; 0: no block follows
    std::deque<Variable> variables;
    std::vector<ProjectSource::Span> spans; // when the text is kept
    // The variables' names hashed, made beside the reads: a name given twice
    // across blocks shows as a hash given twice.
    std::vector<std::size_t> nameHashes;
    // Where the variable after the block's last one starts (at or past cut),
    // or after the list's "]" when the list ended in the block.
    std::size_t end = 0;
    bool listEnded = false;
    // False after a fault or a stop: the block tells nothing.
    bool read = false;
};

class Reader {
public:
    Reader(const char *data, std::size_t size, const Progress &progress)
        : m_data(data), m_size(size), m_progress(progress)
    {
    }

    void read(Project &project, ReadError &error);
    void setBlocks(const BlockReading &blocks, BlockReport *report)
    {
        m_blocks = blocks;
        m_report = report;
    }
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
    void readProfiles(ondemand::value value, QList<AlarmProfile> &profiles, QString &problem);
    void readProfile(ondemand::value value, int index, AlarmProfile &profile, QString &problem);
    void readVariable(ondemand::value value, int index, Variable &variable, QString &problem);
    // A string's text is left in text (value holds an empty string).
    bool readProperty(ondemand::value value, RefPropertySet::Value &result, std::string_view &text,
                      QString &problem);
    void readTexts(ondemand::value value, QStringList &texts, bool &ok);
    std::int64_t firstInvalidUtf8() const;
    std::int64_t unclosedQuote() const;
    std::size_t skipSpace(std::size_t at) const;
    std::size_t readVariables(std::size_t begin, Project &result, QString &problem);
    // The variable at at, its window guessed from the lengths read before;
    // returns the offset after it.
    std::size_t readNext(std::size_t at, int index, Variable &variable, QString &problem);
    // Progress, never lower than told before: a list read again after its
    // blocks failed starts over from its beginning.
    bool tell(double done);
    // The list of variables from its "[" at begin read in blocks on several
    // threads, into variables and spans; false when the blocks could not be
    // joined (variables and spans are then left empty).
    bool readInBlocks(std::size_t begin, QList<Variable> &variables,
                      std::vector<ProjectSource::Span> &spans, std::size_t &end);
    // Whether the whole text is UTF-8, checked in pieces on several threads
    // where it is long.
    bool isUtf8() const;
    // Where blocks of the list might begin: where the separator between
    // the first two variables stands again, about every step bytes.
    std::vector<std::size_t> cutList(std::size_t begin, std::size_t step) const;
    // Reads the block's variables up to its cut, checking stop between them,
    // and counts the bytes read in done; a fault in the JSON throws.
    void readBlock(VariableBlock &block, bool withSpans, const std::atomic<bool> &stop,
                   std::atomic<std::size_t> &done);
    bool readInWindow(std::size_t begin, std::size_t length, int index, Variable &variable,
                      QString &problem, std::size_t &end);
    std::size_t indentedWindow(std::size_t begin) const;
    bool readUpTo(std::size_t begin, std::size_t cut, int index, Variable &variable,
                  QString &problem, std::size_t &end);
    std::shared_ptr<ProjectSource> m_source; // set when the text is kept
    template <class Visit>
    void parseValue(std::size_t begin, std::size_t end, Visit visit);

    const char *m_data;
    std::size_t m_size;
    const Progress &m_progress;
    double m_told = 0;
    BlockReading m_blocks;
    BlockReport *m_report = nullptr;
    // Set for the reader of a block: asked instead of progress.
    const std::atomic<bool> *m_stop = nullptr;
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

} // namespace reading
} // namespace ProjectJson
} // namespace app
} // namespace host
} // namespace orv
