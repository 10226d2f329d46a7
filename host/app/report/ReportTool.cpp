/*
 * Produces a report in one run: it loads the project, makes a ReportDocument from it and saves
 * that as PDF or HTML. Each step needs the result of the one before, so the first failure prints
 * its reason on err and ends the run with 2.
 */
#include "host/app/report/ReportTool.h"

#include "host/app/core/files/SafeSave.h"
#include "host/app/core/project/ProjectFile.h"
#include "host/app/report/ReportHtml.h"
#include "host/app/report/ReportPdf.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace orv {
namespace host {
namespace app {
namespace report {

bool isPdfName(const QString &path)
{
    // Case doesn't matter: "plant.PDF" is a PDF too. Any other name, also one without an ending,
    // gets HTML.
    return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

int runReport(const AppOptions &options, const QLocale &locale, QTextStream &err)
{
    Project project;
    QString error;
    if (!ProjectFile::load(options.projectPath, project, error)) {
        err << error << "\n";
        return 2;
    }
    ReportRequest request;
    request.fileName = QFileInfo(options.projectPath).fileName();
    request.areas = options.areas;
    request.locale = locale;
    request.date = QDate::currentDate();
    ReportDocument document;
    if (!makeReport(project, request, document, error)) {
        err << QDir::toNativeSeparators(options.projectPath) << ": " << error << "\n";
        return 2;
    }
    // Both ways of writing fill the same error, so one check below serves them.
    const bool written = isPdfName(options.reportPath)
                             ? writeReportPdf(document, options.reportPath, error)
                             : SafeSave::save(options.reportPath, reportHtml(document), error);
    if (!written) {
        err << error << "\n";
        return 2;
    }
    return 0;
}

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
