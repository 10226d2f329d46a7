/*
 * Turns a list of differences into report bytes in one of three formats. write() picks the format:
 * the CSV and HTML tables share header() for the titles and cells() for the rows, while the text
 * format takes its lines from ProjectDiff::line and leaves the two project names unused. With no
 * differences, the tables still have their title row and the text is empty.
 */
#include "host/app/core/changes/DiffReport.h"

#include "host/app/core/alarmcsv/CsvWriter.h"
#include "host/app/core/text/SpreadsheetText.h"

#include <QCoreApplication>
#include <QStringList>

namespace orv {
namespace host {
namespace app {
namespace DiffReport {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DiffReport)
};

using ProjectDiff::Difference;

// The order must match header()'s, since both tables pair titles and cells by position only. For
// an added or removed variable, settingText() fills the setting column with a note.
QStringList cells(const Difference &difference)
{
    return {difference.variable, difference.alarm, settingText(difference), difference.before,
            difference.after};
}

QStringList header(const QString &beforeName, const QString &afterName)
{
    return {Text::tr("Variable"), Text::tr("Alarm"), Text::tr("Setting"), beforeName, afterName};
}

QByteArray csv(const QList<Difference> &differences, const QStringList &titles)
{
    // The three bytes are the UTF-8 byte-order mark, by which spreadsheet programs recognise the
    // encoding.
    CsvWriter out(QByteArray("\xEF\xBB\xBF"));
    for (const QString &title : titles)
        out.text(title);
    out.endRecord();
    for (const Difference &difference : differences) {
        // A text a spreadsheet would run as a formula is written as text.
        for (const QString &cell : cells(difference))
            out.text(SpreadsheetText::needsEscape(cell) ? SpreadsheetText::escape(cell) : cell);
        out.endRecord();
    }
    return out.take();
}

// Titles and cells are escaped one by one before they join the markup, so a value such as a<b
// shows as typed instead of opening a tag. The charset named in the head must stay in step with
// the toUtf8() at the end.
QByteArray html(const QList<Difference> &differences, const QStringList &titles)
{
    QString page = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>%1</title>\n</head>\n<body>\n<table border=\"1\">\n"
                                  "<tr>")
                       .arg(Text::tr("Differences").toHtmlEscaped());
    for (const QString &title : titles)
        page += QStringLiteral("<th>%1</th>").arg(title.toHtmlEscaped());
    page += QStringLiteral("</tr>\n");
    for (const Difference &difference : differences) {
        page += QStringLiteral("<tr>");
        for (const QString &cell : cells(difference))
            page += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
        page += QStringLiteral("</tr>\n");
    }
    page += QStringLiteral("</table>\n</body>\n</html>\n");
    return page.toUtf8();
}
} // namespace

// The notes stand in parentheses in the column where setting names otherwise stand. A changed
// setting falls out of the switch and gives its own name.
QString settingText(const Difference &difference)
{
    switch (difference.kind) {
    case Difference::Added:
        return Text::tr("(variable added)");
    case Difference::Removed:
        return Text::tr("(variable removed)");
    case Difference::Changed:
        break;
    }
    return difference.setting;
}

QByteArray write(const QList<Difference> &differences, Format format, const QString &beforeName,
                 const QString &afterName)
{
    switch (format) {
    case Format::Csv:
        return csv(differences, header(beforeName, afterName));
    case Format::Html:
        return html(differences, header(beforeName, afterName));
    case Format::Text:
        break;
    }
    QByteArray text;
    for (const Difference &difference : differences)
        text += ProjectDiff::line(difference).toUtf8() + '\n';
    return text;
}

} // namespace DiffReport
} // namespace app
} // namespace host
} // namespace orv
