#include "host/app/core/alarmcsv/AlarmWorkbookXml.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include <expat.h>
#include <libdeflate.h>
#include <zip.h>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmWorkbook)
};

// As a table may have: a part that unpacks to more is no alarm spreadsheet (and
// may be made to fill the memory or the time).
constexpr qint64 largestPart = std::numeric_limits<int>::max() / 2;
// The most that deflate makes of one byte of its output.
constexpr zip_uint64_t deflateRatio = 1032;

// What expat's callbacks share: the parser to stop, the handler, and why it
// stopped when it was not the XML.
struct Parse {
    XML_Parser parser;
    AlarmWorkbookXml::Handler &handler;
    QString fault;
    // In a range, the bytes fed that are its own, not its context's or its
    // tail's: the handler sees only their elements.
    bool inRange = false;
    XML_Index ownBegin = 0;
    XML_Index ownEnd = 0;

    bool owns() const
    {
        if (!inRange)
            return true;
        const XML_Index at = XML_GetCurrentByteIndex(parser);
        return at >= ownBegin && at < ownEnd;
    }

    // Expat may still call back after a stop, for what the same bytes held
    // (the end of an empty element): those calls are not the handler's.
    bool stopped() const { return !fault.isEmpty(); }
    void stop(const QString &why)
    {
        fault = why;
        XML_StopParser(parser, XML_FALSE);
    }
};

void XMLCALL started(void *data, const XML_Char *name, const XML_Char **attributes)
{
    auto *parse = static_cast<Parse *>(data);
    if (!parse->stopped() && parse->owns() &&
        !parse->handler.start(AlarmWorkbookXml::localName(name), attributes))
        parse->stop(parse->handler.fault);
}

void XMLCALL ended(void *data, const XML_Char *name)
{
    auto *parse = static_cast<Parse *>(data);
    if (!parse->stopped() && parse->owns() &&
        !parse->handler.end(AlarmWorkbookXml::localName(name)))
        parse->stop(parse->handler.fault);
}

void XMLCALL characters(void *data, const XML_Char *text, int size)
{
    auto *parse = static_cast<Parse *>(data);
    if (!parse->stopped() &&
        !parse->handler.text(std::string_view(text, static_cast<std::size_t>(size))))
        parse->stop(parse->handler.fault);
}

// A document type could declare entities that expand to far more than the
// part (or name files to read); no part of a workbook has one.
void XMLCALL doctype(void *data, const XML_Char *, const XML_Char *, const XML_Char *, int)
{
    auto *parse = static_cast<Parse *>(data);
    if (!parse->stopped())
        parse->stop(Text::tr("it declares a document type at line %1, which a workbook's part "
                             "never has")
                        .arg(XML_GetCurrentLineNumber(parse->parser)));
}

void setHandlers(Parse &parse)
{
    XML_SetUserData(parse.parser, &parse);
    XML_SetElementHandler(parse.parser, started, ended);
    XML_SetCharacterDataHandler(parse.parser, characters);
    XML_SetStartDoctypeDeclHandler(parse.parser, doctype);
}

// The elements open at the end of what a parse was given in one piece:
// their names, and where their start tags are in it; and whether the part
// can be cut at all.
struct Context {
    XML_Parser parser;
    std::vector<std::string> names;
    std::vector<std::pair<XML_Index, int>> tags;
    bool refused = false;
};

void XMLCALL contextStarted(void *data, const XML_Char *name, const XML_Char **)
{
    auto *context = static_cast<Context *>(data);
    context->names.emplace_back(name);
    context->tags.emplace_back(XML_GetCurrentByteIndex(context->parser),
                               XML_GetCurrentByteCount(context->parser));
}

void XMLCALL contextEnded(void *data, const XML_Char *)
{
    auto *context = static_cast<Context *>(data);
    context->names.pop_back();
    context->tags.pop_back();
}

// A range after the first reads as UTF-8: a part in another encoding is
// not cut.
void XMLCALL declared(void *data, const XML_Char *, const XML_Char *encoding, int)
{
    auto *context = static_cast<Context *>(data);
    if (encoding && qstricmp(encoding, "UTF-8") != 0)
        context->refused = true;
}

void XMLCALL contextDoctype(void *data, const XML_Char *, const XML_Char *, const XML_Char *, int)
{
    static_cast<Context *>(data)->refused = true;
}

bool isNameByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Where the next start tag "<element" or "<prefix:element" begins at or
// after from; -1 when none does.
int nextStart(const QByteArray &bytes, std::string_view element, int from)
{
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (std::size_t at = text.find(element, static_cast<std::size_t>(from));
         at != std::string_view::npos; at = text.find(element, at + 1)) {
        const std::size_t after = at + element.size();
        if (at == 0 || after >= text.size())
            continue;
        const char next = text[after];
        if (next != ' ' && next != '\t' && next != '\r' && next != '\n' && next != '>' &&
            next != '/')
            continue;
        std::size_t open = at - 1;
        if (text[open] == ':') {
            while (open > 0 && isNameByte(text[open - 1]))
                --open;
            // A prefix of at least one character, and a '<' before it.
            if (open + 1 == at || open == 0)
                continue;
            --open;
        }
        if (text[open] == '<' && static_cast<int>(open) >= from)
            return static_cast<int>(open);
    }
    return -1;
}
} // namespace

AlarmWorkbookXml::AlarmWorkbookXml(zip_t *archive, const QString &path)
{
    const QByteArray name = path.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    const bool stated = zip_stat(archive, name.constData(), 0, &stat) == 0;
    if (stated && unpackWhole(archive, stat)) {
        m_open = true;
        return;
    }
    zip_file_t *file = zip_fopen(archive, name.constData(), 0);
    if (!file)
        return;
    m_open = true;
    // Room for what the container says the part unpacks to, but never more
    // than deflate can make of its packed bytes (about 1 032 to 1): growing
    // the buffer block by block copied a large sheet several times.
    if (stated && (stat.valid & ZIP_STAT_SIZE) && (stat.valid & ZIP_STAT_COMP_SIZE))
        m_bytes.reserve(static_cast<int>(std::min<zip_uint64_t>(
            {stat.size, stat.comp_size * deflateRatio, zip_uint64_t(largestPart)})));
    unpack(file);
    zip_fclose(file);
}

// libdeflate unpacks a whole deflated part in one call, about twice as fast
// as zlib's stream that libzip reads through. Only a part whose stated sizes
// and checksum deflate could have made, and that unpacks to exactly them;
// anything else is unpacked by libzip, which says what is wrong with it.
bool AlarmWorkbookXml::unpackWhole(zip_t *archive, const zip_stat_t &stat)
{
    constexpr zip_uint64_t needed = ZIP_STAT_INDEX | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE |
                                    ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
    if ((stat.valid & needed) != needed || stat.comp_method != ZIP_CM_DEFLATE ||
        ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) ||
        stat.comp_size > zip_uint64_t(largestPart) || stat.size > zip_uint64_t(largestPart) ||
        stat.size > stat.comp_size * deflateRatio)
        return false;
    zip_file_t *file = zip_fopen_index(archive, stat.index, ZIP_FL_COMPRESSED);
    if (!file)
        return false;
    QByteArray packed(static_cast<int>(stat.comp_size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, packed.data(), stat.comp_size);
    zip_fclose(file);
    if (read != static_cast<zip_int64_t>(stat.comp_size))
        return false;
    std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor *)> unpacker(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!unpacker)
        return false;
    QByteArray bytes(static_cast<int>(stat.size), Qt::Uninitialized);
    if (libdeflate_deflate_decompress(unpacker.get(), packed.constData(), packed.size(),
                                      bytes.data(), bytes.size(), nullptr) != LIBDEFLATE_SUCCESS ||
        libdeflate_crc32(0, bytes.constData(), bytes.size()) != stat.crc)
        return false;
    m_bytes = std::move(bytes);
    return true;
}

// The buffer grows with what unpacks, never beyond largestPart. The size the
// container claims is not taken for it: a small file could claim a gigabyte.
void AlarmWorkbookXml::unpack(zip_file_t *file)
{
    constexpr int block = 1 << 20;
    for (;;) {
        const int at = m_bytes.size();
        if (at > largestPart) {
            m_fault = Text::tr("it unpacks to more than %1 bytes").arg(largestPart);
            return;
        }
        m_bytes.resize(at + block);
        const zip_int64_t read = zip_fread(file, m_bytes.data() + at, block);
        if (read < 0) {
            m_fault = QString::fromUtf8(zip_file_strerror(file));
            return;
        }
        m_bytes.resize(at + static_cast<int>(read));
        if (read == 0)
            return;
    }
}

bool AlarmWorkbookXml::parse(Handler &handler, QString &fault)
{
    if (!m_fault.isEmpty()) {
        fault = m_fault;
        return false;
    }
    // Without namespace processing: the parts use one namespace each, and
    // the names are told apart by their local part.
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser) {
        fault = Text::tr("not enough memory to read it");
        return false;
    }
    Parse parse{parser, handler, QString()};
    setHandlers(parse);
    const bool parsed = XML_Parse(parser, m_bytes.constData(), m_bytes.size(), XML_TRUE) ==
                        XML_STATUS_OK;
    if (!parsed) {
        if (!parse.fault.isEmpty())
            fault = parse.fault;
        else
            fault = Text::tr("not valid XML at line %1, column %2: %3")
                        .arg(XML_GetCurrentLineNumber(parser))
                        .arg(XML_GetCurrentColumnNumber(parser) + 1)
                        .arg(QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser))));
    }
    XML_ParserFree(parser);
    return parsed;
}

std::vector<AlarmWorkbookXml::Range> AlarmWorkbookXml::cut(std::string_view element, int count,
                                                           int least)
{
    const int size = m_bytes.size();
    std::vector<Range> ranges;
    const int step = std::max(least, count > 0 ? size / count : size);
    // UTF-16 by its byte order mark: no cut.
    const bool wide = m_bytes.startsWith("\xFE\xFF") || m_bytes.startsWith("\xFF\xFE");
    const int first = m_fault.isEmpty() && !wide && size > step ? nextStart(m_bytes, element, 0)
                                                                : -1;
    if (first < 0 || !readContext(first)) {
        ranges.push_back(Range{0, size});
        return ranges;
    }
    int begin = 0;
    for (int at = nextStart(m_bytes, element, std::max(first, step)); at > begin;
         at = nextStart(m_bytes, element, at + step)) {
        ranges.push_back(Range{begin, at});
        begin = at;
        if (at > size - step)
            break;
    }
    ranges.push_back(Range{begin, size});
    return ranges;
}

// The context of the ranges after the first: the elements open before the
// first start of the element, read by a parser of their own.
bool AlarmWorkbookXml::readContext(int end)
{
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser)
        return false;
    Context context{parser, {}, {}};
    XML_SetUserData(parser, &context);
    XML_SetElementHandler(parser, contextStarted, contextEnded);
    XML_SetXmlDeclHandler(parser, declared);
    XML_SetStartDoctypeDeclHandler(parser, contextDoctype);
    const bool read = XML_Parse(parser, m_bytes.constData(), end, XML_FALSE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    // A tag the parser could not place (within an entity) cannot be copied.
    const bool placed =
        std::all_of(context.tags.cbegin(), context.tags.cend(),
                    [](const auto &tag) { return tag.first >= 0 && tag.second > 0; });
    if (!read || context.refused || context.tags.empty() || !placed)
        return false;
    m_context.clear();
    m_tail.clear();
    for (const auto &tag : context.tags)
        m_context.append(m_bytes.constData() + tag.first, tag.second);
    for (auto name = context.names.crbegin(); name != context.names.crend(); ++name)
        m_tail.append("</").append(name->data(), static_cast<int>(name->size())).append('>');
    return true;
}

AlarmWorkbookXml::Outcome AlarmWorkbookXml::parseRange(const Range &range, Handler &handler,
                                                       QString &fault) const
{
    if (!m_fault.isEmpty()) {
        fault = m_fault;
        return Outcome::Unsure;
    }
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser) {
        fault = Text::tr("not enough memory to read it");
        return Outcome::Unsure;
    }
    Parse parse{parser, handler, QString()};
    setHandlers(parse);
    parse.inRange = true;
    const bool first = range.begin == 0;
    const bool last = range.end == m_bytes.size();
    parse.ownBegin = first ? 0 : m_context.size();
    parse.ownEnd = parse.ownBegin + (range.end - range.begin);
    const auto feed = [&](const char *bytes, int size, bool final) {
        return XML_Parse(parser, bytes, size, final ? XML_TRUE : XML_FALSE) == XML_STATUS_OK;
    };
    const bool parsed = (first || feed(m_context.constData(), m_context.size(), false)) &&
                        feed(m_bytes.constData() + range.begin, range.end - range.begin, last) &&
                        (last || feed(m_tail.constData(), m_tail.size(), true));
    XML_ParserFree(parser);
    if (parsed)
        return Outcome::Parsed;
    fault = parse.fault;
    return parse.fault.isEmpty() ? Outcome::Unsure : Outcome::Refused;
}

const char *AlarmWorkbookXml::attribute(const char **attributes, const char *name)
{
    for (const char **at = attributes; *at; at += 2)
        if (std::strcmp(*at, name) == 0)
            return at[1];
    return nullptr;
}

std::string_view AlarmWorkbookXml::localName(const char *qualified)
{
    // One pass for the prefix and the length: every element's name comes
    // through here.
    const char *local = nullptr;
    const char *at = qualified;
    for (; *at; ++at)
        if (*at == ':' && !local)
            local = at + 1;
    if (!local)
        local = qualified;
    return std::string_view(local, static_cast<std::size_t>(at - local));
}

} // namespace app
} // namespace host
} // namespace orv
