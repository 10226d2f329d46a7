#pragma once

#include "host/app/report/ReportDocument.h"

#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

namespace orv {
namespace host {
namespace app {
namespace report {

// The paper a report goes on by default: Letter where the locale measures
// in US units, A4 elsewhere.
QPageSize reportPageSize(const QLocale &locale);

// Lays the report out on device's pages (a PDF writer or a printer, its page
// layout already chosen) and paints every page, numbered at the foot, with
// the alarm tables' header on each page. Needs a QGuiApplication.
void paintReport(const ReportDocument &document, QPagedPaintDevice &device);

// The report as a PDF, landscape on the locale's paper, saved safely.
bool writeReportPdf(const ReportDocument &document, const QString &path, QString &error);

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
