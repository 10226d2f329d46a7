#include "host/app/core/alarmcsv/CsvDialect.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CsvDialect)
};

const char utf8Mark[] = "\xEF\xBB\xBF";

QString separatorName(char separator)
{
    switch (separator) {
    case ';':
        return Text::tr("semicolons");
    case '\t':
        return Text::tr("tabs");
    default:
        return Text::tr("commas");
    }
}

// UTF-16 of either byte order to UTF-8; false with the line of a unit that
// is half of a pair alone.
bool fromUtf16(const QByteArray &bytes, bool bigEndian, QByteArray &utf8, int &badLine)
{
    const int units = (bytes.size() - 2) / 2;
    QString text(units, Qt::Uninitialized);
    QChar *to = text.data();
    const auto *from = reinterpret_cast<const unsigned char *>(bytes.constData()) + 2;
    int line = 1;
    for (int i = 0; i < units; ++i) {
        const unsigned char first = from[2 * i];
        const unsigned char second = from[2 * i + 1];
        to[i] = QChar(bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first));
    }
    for (int i = 0; i < units; ++i) {
        const QChar c = to[i];
        if (c == QLatin1Char('\n'))
            ++line;
        if (c.isHighSurrogate() && i + 1 < units && to[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            badLine = line;
            return false;
        }
    }
    utf8 = text.toUtf8();
    return true;
}

// The UTF-16 byte order of text without a mark whose first characters are
// ASCII, as a header row's are: every other byte is NUL.
const char *unmarkedUtf16(const QByteArray &bytes)
{
    if (bytes.size() < 8)
        return nullptr;
    bool little = true;
    bool big = true;
    for (int i = 0; i < 8; i += 2) {
        little = little && bytes.at(i) != 0 && bytes.at(i + 1) == 0;
        big = big && bytes.at(i) == 0 && bytes.at(i + 1) != 0;
    }
    return little ? "little-endian" : big ? "big-endian" : nullptr;
}

// The fields of a header line as a separator splits it, unquoted.
QStringList headerFields(const QString &line, char separator)
{
    QStringList fields = line.split(QLatin1Char(separator));
    for (QString &field : fields) {
        field = field.trimmed();
        if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) &&
            field.endsWith(QLatin1Char('"')))
            field = field.mid(1, field.size() - 2);
    }
    return fields;
}

int knownFields(const QString &line, char separator, bool (*knownColumn)(QStringView))
{
    int count = 0;
    for (const QString &field : headerFields(line, separator))
        count += knownColumn(field);
    return count;
}

// A header row's names take a few hundred bytes: a line is looked at as far
// as this, so that a line of millions of fields costs no more.
constexpr int lookedAt = 64 * 1024;

// The line of the table from its offset, without its line end, as far as
// lookedAt.
QByteArray lineAt(const QByteArray &bytes, int offset)
{
    const char *const from = bytes.constData() + offset;
    const int rest = std::min(static_cast<int>(bytes.size()) - offset, lookedAt);
    const char *const found = static_cast<const char *>(std::memchr(from, '\n', rest));
    QByteArray line(from, found ? static_cast<int>(found - from) : rest);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}
} // namespace

bool CsvDialect::fromName(const QString &name, CsvDialect &dialect)
{
    if (name == QLatin1String("standard"))
        dialect = standard();
    else if (name == QLatin1String("german"))
        dialect = german();
    else
        return false;
    return true;
}

namespace CsvDialectRecognition {

Recognised recognise(const QByteArray &bytes, bool (*knownColumn)(QStringView name))
{
    Recognised result;
    const bool littleMark = bytes.startsWith("\xFF\xFE");
    if (littleMark || bytes.startsWith("\xFE\xFF")) {
        if (bytes.size() % 2 != 0) {
            result.fault = Text::tr("the file is UTF-16, but ends in the middle of a character");
            return result;
        }
        if (!fromUtf16(bytes, !littleMark, result.utf8, result.faultLine)) {
            result.fault = Text::tr("the file is UTF-16, but holds half of a character pair");
            return result;
        }
    } else if (const char *order = unmarkedUtf16(bytes)) {
        result.fault = Text::tr("the file is UTF-16 (%1) without a byte-order mark: save it as "
                                "UTF-8, or as UTF-16 with the mark")
                           .arg(QLatin1String(order));
        return result;
    } else {
        result.utf8 = bytes;
    }

    // The header row: the first line that is not empty, after a "sep=" line.
    const int start = result.utf8.startsWith(utf8Mark) ? 3 : 0;
    int offset = start;
    int line = 1;
    char declared = 0;
    QByteArray header = lineAt(result.utf8, offset);
    if (header.startsWith("sep=")) {
        if (header.size() != 5 || !std::strchr(",;\t", header.at(4))) {
            result.fault =
                Text::tr("the first line asks for the separator \"%1\": an alarm spreadsheet "
                         "is separated by commas, semicolons or tabs")
                    .arg(QString::fromUtf8(header.mid(4)));
            return result;
        }
        declared = header.at(4);
        result.skipFirstLine = true;
    }
    while (offset < result.utf8.size() &&
           ((result.skipFirstLine && line == 1) || lineAt(result.utf8, offset).isEmpty())) {
        const int end = result.utf8.indexOf('\n', offset);
        offset = end < 0 ? result.utf8.size() : end + 1;
        ++line;
    }
    header = lineAt(result.utf8, offset);
    const QString headerText = QString::fromUtf8(header);
    result.faultLine = line;

    // A spreadsheet that read the file as Windows-1252 shows its mark as
    // these three characters, and every other character outside ASCII as
    // two or three as well.
    const QString misreadMark = QStringLiteral("\u00EF\u00BB\u00BF");
    if (headerText.startsWith(misreadMark) ||
        headerText.startsWith(QLatin1Char('"') + misreadMark)) {
        result.fault = Text::tr("the header row begins with \"%1\", a UTF-8 byte-order mark "
                                "read as Windows-1252: the spreadsheet opened the table in the "
                                "wrong character set, so its texts are altered. Open the "
                                "exported table as UTF-8 and save it again")
                           .arg(misreadMark);
        return result;
    }

    int best = 0;
    char separator = ',';
    for (const char candidate : {',', ';', '\t'}) {
        const int known = knownFields(headerText, candidate, knownColumn);
        if (known > best) {
            best = known;
            separator = candidate;
        }
    }
    if (declared && declared != separator && best > 1 &&
        knownFields(headerText, declared, knownColumn) <= 1) {
        result.fault =
            Text::tr("the first line says sep=%1, but the header row is separated "
                     "by %2")
                .arg(declared == '\t' ? QStringLiteral("\\t") : QString(QLatin1Char(declared)),
                     separatorName(separator));
        return result;
    }
    if (declared)
        separator = declared;
    if (best == 0) {
        // Names of columns, run together by another separator.
        int named = 0;
        for (const QString &name :
             {QStringLiteral("variable"), QStringLiteral("alarm"), QStringLiteral("priority")})
            named += headerText.contains(name, Qt::CaseInsensitive);
        if (named >= 2) {
            result.fault = Text::tr("the header row names the columns, but separates them by "
                                    "neither commas, semicolons nor tabs");
            return result;
        }
    }
    result.dialect.separator = separator;
    result.dialect.decimalComma = separator != ',';
    return result;
}

QString notUtf8(const QByteArray &table, int line)
{
    int offset = 0;
    for (int at = 1; at < line && offset >= 0; ++at) {
        offset = table.indexOf('\n', offset);
        if (offset >= 0)
            ++offset;
    }
    const QByteArray bytes = lineAt(table, std::max(offset, 0));
    // Windows-1252 leaves five bytes undefined; UTF-8 that is not valid is
    // rarely without any of them.
    const bool windows1252 = std::none_of(bytes.cbegin(), bytes.cend(), [](char byte) {
        const auto unit = static_cast<unsigned char>(byte);
        return unit == 0x81 || unit == 0x8D || unit == 0x8F || unit == 0x90 || unit == 0x9D;
    });
    if (windows1252)
        return Text::tr("not UTF-8: it looks like Windows-1252 at line %1; save the table as "
                        "UTF-8 (\"CSV UTF-8\" in the spreadsheet)")
            .arg(line);
    return Text::tr("not UTF-8 at line %1; save the table as UTF-8").arg(line);
}

} // namespace CsvDialectRecognition

} // namespace app
} // namespace host
} // namespace orv
