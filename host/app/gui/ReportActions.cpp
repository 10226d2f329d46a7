/*
 * Builds a report from the window's project and sends it to a file or a print preview. Both ways
 * start at reportOf, which makes a new report at each call, so edits since the last one are in it.
 * chooseExport only settles a path and leaves the writing to exportTo, which picks the format from
 * the file name and hands an error to the window.
 */
#include "host/app/gui/ReportActions.h"

#include "host/app/core/files/SafeSave.h"
#include "host/app/core/runtime/Translations.h"
#include "host/app/gui/MainWindow.h"
#include "host/app/gui/WindowFit.h"
#include "host/app/report/ReportHtml.h"
#include "host/app/report/ReportPdf.h"
#include "host/app/report/ReportTool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>

#include <memory>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ReportActions)
};

report::ReportDocument reportOf(const MainWindow &window)
{
    report::ReportRequest request;
    request.fileName = window.windowFilePath().isEmpty()
                           ? Text::tr("Untitled")
                           : QFileInfo(window.windowFilePath()).fileName();
    request.locale = installedLocale();
    request.date = QDate::currentDate();
    report::ReportDocument document;
    QString error;
    // Every area: none is asked for, so none is missing.
    report::makeReport(window.project(), request, document, error);
    return document;
}
} // namespace

namespace ReportActions {

void chooseExport(MainWindow &window)
{
    const QString pdf = Text::tr("PDF document (*.pdf)");
    const QString html = Text::tr("Web page (*.html)");
    // Goes in as the filter preselected and comes back as the one the user picked, which the
    // ending added below depends on.
    QString filter = pdf;
    const QString base = window.windowFilePath().isEmpty()
                             ? QDir::homePath()
                             : QFileInfo(window.windowFilePath()).absolutePath();
    QString path = QFileDialog::getSaveFileName(&window, Text::tr("Export Report"),
                                                QDir(base).filePath(Text::tr("alarm-report.pdf")),
                                                pdf + QStringLiteral(";;") + html, &filter);
    if (path.isEmpty())
        return;
    const bool wantsHtml = filter == html;
    // A typed ending wins over the filter: "alarms" with the web page filter becomes
    // "alarms.html", while "alarms.pdf" stays as it is, since exportTo goes by the name.
    if (QFileInfo(path).suffix().isEmpty())
        path += wantsHtml ? QStringLiteral(".html") : QStringLiteral(".pdf");
    exportTo(window, path);
}

bool exportTo(MainWindow &window, const QString &path)
{
    const report::ReportDocument document = reportOf(window);
    QString error;
    const bool written = report::isPdfName(path)
                             ? report::writeReportPdf(document, path, error)
                             : SafeSave::save(path, report::reportHtml(document), error);
    if (!written) {
        window.showError(error);
        return false;
    }
    window.statusBar()->showMessage(
        Text::tr("Report written to %1").arg(QDir::toNativeSeparators(path)), 5000);
    return true;
}

QPrintPreviewDialog *showPrintPreview(MainWindow &window)
{
    // paintRequested can come after this function has returned, and again when the preview is laid
    // out anew, so the handler shares ownership of the report; it goes when the preview and its
    // connection do.
    auto document = std::make_shared<report::ReportDocument>(reportOf(window));
    auto *preview = new QPrintPreviewDialog(&window);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowModality(Qt::WindowModal);
    preview->setWindowTitle(Text::tr("Print Report"));
    QPrinter *printer = preview->printer();
    // Set before the preview opens, as the pages are laid out for this printer. The margins are 12
    // mm on three sides and 8 mm at the bottom.
    printer->setPageLayout(QPageLayout(report::reportPageSize(document->locale),
                                       QPageLayout::Landscape, QMarginsF(12, 12, 12, 8),
                                       QPageLayout::Millimeter));
    printer->setDocName(document->title);
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [document](QPrinter *target) { report::paintReport(*document, *target); });
    // Large enough for a landscape page and the whole tool bar, within the screen.
    placeOnScreen(preview, QSize(1100, 800));
    // Returns at once, so the caller gets a preview that is still open; the pointer is good only
    // until it is closed.
    preview->open();
    return preview;
}

} // namespace ReportActions

} // namespace app
} // namespace host
} // namespace orv
