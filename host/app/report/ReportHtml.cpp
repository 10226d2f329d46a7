/*
 * Writes a report document as one self-contained HTML page, with its style sheet and pictures
 * inline. Texts are escaped on their way in, while the SVG of charts and ladders is inserted as
 * markup. Each area gives its heading, counts and charts, then its alarm table if it has rows,
 * then its problems and advice.
 */
#include "host/app/report/ReportHtml.h"

#include "host/app/report/SvgPicture.h"

namespace orv {
namespace host {
namespace app {
namespace report {

namespace {
// Also escapes double quotes, which the lang attribute below needs.
QString e(const QString &text)
{
    return text.toHtmlEscaped();
}

void list(QString &html, const QString &heading, const QStringList &items, const QString &noneText)
{
    html += QStringLiteral("<h3>%1</h3>\n").arg(e(heading));
    if (items.isEmpty()) {
        html += QStringLiteral("<p>%1</p>\n").arg(e(noneText));
        return;
    }
    html += QLatin1String("<ul>\n");
    for (const QString &item : items)
        html += QStringLiteral("<li>%1</li>\n").arg(e(item));
    html += QLatin1String("</ul>\n");
}

// The print rule repeats the table's heading row on each page a long table runs over.
const char style[] = "body{font-family:sans-serif;font-size:10pt;margin:2em}"
                     "table{border-collapse:collapse}"
                     "table.alarms{width:100%}"
                     "th,td{border:1px solid #b0b0b0;padding:2px 5px;vertical-align:top;"
                     "text-align:left}"
                     "thead th{background:#e8e8e8}"
                     "td.ladder{border-top:1px solid #b0b0b0}"
                     ".charts svg{margin-right:2em;vertical-align:top}"
                     "@media print{thead{display:table-header-group}}";
} // namespace

QByteArray reportHtml(const ReportDocument &document)
{
    // The arguments go into one arg call, which replaces the markers in a single pass. A title
    // containing %3 is thus kept as typed; with chained calls it would be taken for a marker.
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n"
                       "<meta charset=\"utf-8\">\n<title>%2</title>\n"
                       "<style>%3</style>\n</head>\n<body>\n")
            .arg(e(document.locale.bcp47Name()), e(document.title), QLatin1String(style));
    html += QStringLiteral("<h1>%1</h1>\n<table class=\"facts\">\n").arg(e(document.title));
    for (const auto &[what, value] : document.facts)
        html += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(e(what), e(value));
    html += QLatin1String("</table>\n");

    for (const ReportArea &area : document.areas) {
        html += QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n<div class=\"charts\">\n%3\n%4\n</div>\n")
                    .arg(e(area.title), e(area.counts),
                         svgOf(chartPicture(area.byPriority, document.locale)),
                         svgOf(chartPicture(area.byKind, document.locale)));
        // An area with disabled alarms alone has no rows, so it keeps its charts and lists but
        // gets no table.
        if (!area.variables.isEmpty()) {
            html += QLatin1String("<table class=\"alarms\">\n<thead><tr>");
            for (const QString &column : document.columns)
                html += QStringLiteral("<th>%1</th>").arg(e(column));
            html +=
                QStringLiteral("<th>%1</th></tr></thead>\n<tbody>\n").arg(e(document.ladderColumn));
            for (const ReportVariable &variable : area.variables) {
                // The first row carries the ladder cell, spanning the variable's rows. With three
                // rows, the first has ten cells and the others nine. A variable without a ladder
                // still gets the cell, left empty, so the columns line up. The span's number is
                // filled in before the picture, so percent signs in the picture's text are not
                // searched for markers.
                for (int row = 0; row < variable.rows.size(); ++row) {
                    html += QLatin1String("<tr>");
                    for (const QString &cell : variable.rows.at(row))
                        html += QStringLiteral("<td>%1</td>").arg(e(cell));
                    if (row == 0)
                        html +=
                            QStringLiteral("<td class=\"ladder\" rowspan=\"%1\">%2</td>")
                                .arg(variable.rows.size())
                                .arg(variable.ladder
                                         ? svgOf(ladderPicture(*variable.ladder, document.locale))
                                         : QString());
                    html += QLatin1String("</tr>\n");
                }
            }
            html += QLatin1String("</tbody>\n</table>\n");
        }
        list(html, document.problemsHeading, area.problems, document.noneText);
        list(html, document.adviceHeading, area.advice, document.noneText);
    }
    html += QLatin1String("</body>\n</html>\n");
    // The encoding must match the charset declared in the head.
    return html.toUtf8();
}

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
