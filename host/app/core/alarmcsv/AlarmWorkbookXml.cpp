#include "host/app/core/alarmcsv/AlarmWorkbookXml.h"

#include <QCoreApplication>

#include <cstring>
#include <limits>

#include <expat.h>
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

// What expat's callbacks share: the parser to stop, the handler, and why it
// stopped when it was not the XML.
struct Parse {
    XML_Parser parser;
    AlarmWorkbookXml::Handler &handler;
    QString fault;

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
    if (!parse->stopped() && !parse->handler.start(AlarmWorkbookXml::localName(name), attributes))
        parse->stop(parse->handler.fault);
}

void XMLCALL ended(void *data, const XML_Char *name)
{
    auto *parse = static_cast<Parse *>(data);
    if (!parse->stopped() && !parse->handler.end(AlarmWorkbookXml::localName(name)))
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
} // namespace

AlarmWorkbookXml::AlarmWorkbookXml(zip_t *archive, const QString &path)
{
    zip_file_t *file = zip_fopen(archive, path.toUtf8().constData(), 0);
    if (!file)
        return;
    m_open = true;
    unpack(file);
    zip_fclose(file);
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
    XML_SetUserData(parser, &parse);
    XML_SetElementHandler(parser, started, ended);
    XML_SetCharacterDataHandler(parser, characters);
    XML_SetStartDoctypeDeclHandler(parser, doctype);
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
