/*
 * Lays a report out as one QTextDocument and paints it page by page on a paged device, which
 * writeReportPdf makes a PDF writer. The helpers append at the end of the document through one
 * shared cursor, so the order of the calls in build is the order on paper. Text sizes, pictures
 * and the footer strip all depend on the device's resolution, so the device needs its resolution
 * and page layout before paintReport runs. Pagination comes last, when the text is complete and
 * the page size is set.
 */
#include "host/app/report/ReportPdf.h"

#include "host/app/core/files/SafeSave.h"
#include "host/app/report/PictureTextObject.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace orv {
namespace host {
namespace app {
namespace report {

namespace {
// Gives the free functions here a tr() whose translation context is "Report".
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

// The strip kept free at the foot of each page for its number; at 600 dpi its 24 points are 200
// pixels.
constexpr double footerPoints = 24;
constexpr int rowsPerTable = 150; // about six pages

QTextCharFormat font(double points, bool bold = false)
{
    QTextCharFormat format;
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

// Starts a block of its own with margins that grow with the font: 14 points give 11.2 above and
// 5.6 below.
void heading(QTextCursor &cursor, const QString &text, double points, bool newPage = false)
{
    QTextBlockFormat block;
    block.setTopMargin(points * 0.8);
    block.setBottomMargin(points * 0.4);
    if (newPage)
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(block, font(points, true));
    cursor.insertText(text);
}

void paragraph(QTextCursor &cursor, const QString &text)
{
    cursor.insertBlock(QTextBlockFormat(), font(9));
    cursor.insertText(text);
}

QTextTableFormat tableFormat(int headerRows)
{
    QTextTableFormat format;
    // Qt repeats this many leading rows at the top of each page that the table runs on to; 0
    // repeats none.
    format.setHeaderRowCount(headerRows);
    format.setBorder(0.5);
    format.setBorderBrush(QColor(0xb0, 0xb0, 0xb0));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellSpacing(0);
    format.setCellPadding(2);
    return format;
}

void cell(QTextTable *table, int row, int column, const QString &text, bool bold = false)
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.insertText(text, font(8, bold));
}

void items(QTextCursor &cursor, const ReportDocument &document, const QString &title,
           const QStringList &texts)
{
    // The heading appears even when there are no texts, with noneText under it, so the reader sees
    // that the section is empty and not left out.
    heading(cursor, title, 10);
    if (texts.isEmpty()) {
        paragraph(cursor, document.noneText);
        return;
    }
    QTextListFormat list;
    list.setStyle(QTextListFormat::ListDisc);
    cursor.insertList(list);
    // insertList has already opened the block of the first bullet. A new block is made only
    // between texts, as one before the first would leave an empty bullet at the top.
    for (int at = 0; at < texts.size(); ++at) {
        if (at > 0)
            cursor.insertBlock();
        cursor.insertText(texts.at(at), font(9));
    }
}

// The rows of variables [first, last) of the area, under the header.
void alarmTable(QTextCursor &cursor, const ReportDocument &document, const ReportArea &area,
                int first, int last, PictureTextObject &pictures)
{
    // The table is created at its full size, so its rows are counted first: the header and every
    // row of each variable. Variables of 3 and 2 rows make 1 + 3 + 2 = 6.
    int rows = 1;
    for (int at = first; at < last; ++at)
        rows += area.variables.at(at).rows.size();
    // One more than the document's own columns: the last is for the ladder.
    const int columns = document.columns.size() + 1;
    QTextTableFormat format = tableFormat(1);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // Narrow columns for the short values, the rest for the texts and the
    // ladder.
    const double widths[] = {9, 8, 10, 8, 8, 6, 8, 13, 6, 24};
    // The ten widths add up to 100 percent. A column past the tenth gets 5, so the table keeps one
    // constraint for each column if the document gains columns.
    QVector<QTextLength> constraints;
    for (int column = 0; column < columns; ++column)
        constraints.append(QTextLength(QTextLength::PercentageLength,
                                       column < int(std::size(widths)) ? widths[column] : 5));
    format.setColumnWidthConstraints(constraints);
    QTextTable *table = cursor.insertTable(rows, columns, format);
    for (int column = 0; column < document.columns.size(); ++column)
        cell(table, 0, column, document.columns.at(column), true);
    cell(table, 0, columns - 1, document.ladderColumn, true);
    QTextCharFormat headerCell;
    headerCell.setBackground(QColor(0xe8, 0xe8, 0xe8));
    for (int column = 0; column < columns; ++column)
        table->cellAt(0, column).setFormat(headerCell);
    int row = 1;
    for (int index = first; index < last; ++index) {
        const ReportVariable &variable = area.variables.at(index);
        // Rows are relative to the variable's first table row. Columns are filled from the left,
        // and the last one is left for the ladder.
        for (int at = 0; at < variable.rows.size(); ++at)
            for (int column = 0; column < variable.rows.at(at).size(); ++column)
                cell(table, row + at, column, variable.rows.at(at).at(column));
        // The ladder's cell spans all the rows of its variable: with row at 4 and 3 rows, rows 4
        // to 6 of the last column become one cell. A single row needs no merging.
        if (variable.rows.size() > 1)
            table->mergeCells(row, columns - 1, variable.rows.size(), 1);
        if (variable.ladder) {
            QTextCursor at = table->cellAt(row, columns - 1).firstCursorPosition();
            pictures.insert(at, ladderPicture(*variable.ladder, document.locale), ladderWidth);
        }
        row += variable.rows.size();
    }
    // insertTable leaves the cursor inside the table's first cell; without this move the next
    // insertion would be nested there.
    cursor.movePosition(QTextCursor::End);
}

void build(QTextDocument &text, const ReportDocument &document, PictureTextObject &pictures)
{
    QTextCursor cursor(&text);
    // One edit: the layout runs once, at the end, not after every cell.
    cursor.beginEditBlock();
    cursor.setBlockCharFormat(font(18, true));
    cursor.insertText(document.title);
    cursor.insertBlock();
    QTextTable *facts = cursor.insertTable(document.facts.size(), 2, tableFormat(0));
    for (int row = 0; row < document.facts.size(); ++row) {
        cell(facts, row, 0, document.facts.at(row).first, true);
        cell(facts, row, 1, document.facts.at(row).second);
    }
    cursor.movePosition(QTextCursor::End);
    for (int at = 0; at < document.areas.size(); ++at) {
        const ReportArea &area = document.areas.at(at);
        // The first area follows the facts on the first page; each later one starts a new page.
        heading(cursor, area.title, 14, at > 0);
        paragraph(cursor, area.counts);
        // The two charts side by side, their tops level.
        cursor.insertBlock();
        QTextTableFormat side;
        side.setBorder(0);
        side.setCellPadding(0);
        side.setCellSpacing(0);
        QTextTable *charts = cursor.insertTable(1, 2, side);
        QTextCursor left = charts->cellAt(0, 0).firstCursorPosition();
        pictures.insert(left, chartPicture(area.byPriority, document.locale));
        QTextCursor right = charts->cellAt(0, 1).firstCursorPosition();
        pictures.insert(right, chartPicture(area.byKind, document.locale));
        cursor.movePosition(QTextCursor::End);
        // A long table is laid out as several, each with the header: the
        // painting of a page walks every row of the tables on it, so one
        // table of a large area would make painting all pages quadratic.
        for (int first = 0; first < area.variables.size();) {
            // Takes whole variables until the limit is reached, so a variable is never split
            // between two tables and its ladder cell can span its rows. The count is tested before
            // a variable is added, so a table can run over: with 4 rows each, 37 variables make
            // 148, a 38th still goes in, and the table ends at 152. At least one variable is taken
            // each time, so the outer loop always advances.
            int last = first;
            for (int rows = 0; last < area.variables.size() && rows < rowsPerTable; ++last)
                rows += area.variables.at(last).rows.size();
            cursor.insertBlock();
            alarmTable(cursor, document, area, first, last, pictures);
            first = last;
        }
        items(cursor, document, document.problemsHeading, area.problems);
        items(cursor, document, document.adviceHeading, area.advice);
    }
    cursor.endEditBlock();
}
} // namespace

QPageSize reportPageSize(const QLocale &locale)
{
    // Only the US imperial system selects Letter; a locale with UK imperial measures gets A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

void paintReport(const ReportDocument &document, QPagedPaintDevice &device)
{
    const double dpi = device.logicalDpiY();
    // Device pixels in a point: 600 dpi gives about 8.33.
    const double scale = dpi / 72.0;
    QTextDocument text;
    // Set before the layout runs, so that font sizes in points are measured at the device's
    // resolution and not the screen's.
    text.documentLayout()->setPaintDevice(&device);
    text.setDocumentMargin(0);
    QFont base(QStringLiteral("Sans Serif"), 9);
    base.setStyleHint(QFont::SansSerif);
    // Without ligatures: the PDF's text is searched and copied as typed.
    base.setStyleStrategy(QFont::PreferNoShaping);
    text.setDefaultFont(base);
    auto *pictures = new PictureTextObject(scale, &text);
    pictures->install(&text);
    build(text, document, *pictures);

    // The printable area inside the margins, in device pixels. The text gets all of it but the
    // footer strip, so the two can't overlap.
    const QRectF paper = device.pageLayout().paintRectPixels(int(dpi));
    const QSizeF body(paper.width(), paper.height() - footerPoints * scale);
    text.setPageSize(body);
    // The count depends on the page size just set, and it is needed before the first page is
    // painted because each footer names the total.
    const int pages = text.pageCount();
    QPainter painter(&device);
    QFont footer = base;
    footer.setPointSizeF(8);
    for (int page = 0; page < pages; ++page) {
        // The painter has already opened the first page, so a new one is asked for only before the
        // later ones.
        if (page > 0)
            device.newPage();
        painter.save();
        // The laid-out document is one tall strip with its pages one below the other. With a body
        // 4000 pixels high, page index 2 covers 8000 to 12000: the strip is moved up by 8000 and
        // only that part is drawn. The restore afterwards brings back page coordinates for the
        // footer.
        painter.translate(0, -page * body.height());
        text.drawContents(&painter, QRectF(QPointF(0, page * body.height()), body));
        painter.restore();
        painter.setFont(footer);
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(0, body.height(), body.width(), footerPoints * scale), Qt::AlignCenter,
            Text::tr("Page %1 of %2")
                .arg(document.locale.toString(page + 1), document.locale.toString(pages)));
    }
}

bool writeReportPdf(const ReportDocument &document, const QString &path, QString &error)
{
    return SafeSave::save(
        path,
        [&](QIODevice &out, QString &) {
            // Resolution and page layout are set before paintReport, which reads both. The painter
            // inside it ends when it returns, which completes the PDF before save regains control.
            QPdfWriter writer(&out);
            writer.setResolution(600);
            writer.setTitle(document.title);
            writer.setCreator(QStringLiteral("alarming-host"));
            writer.setPageLayout(QPageLayout(reportPageSize(document.locale),
                                             QPageLayout::Landscape, QMarginsF(12, 12, 12, 8),
                                             QPageLayout::Millimeter));
            paintReport(document, writer);
            return true;
        },
        error);
}

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
