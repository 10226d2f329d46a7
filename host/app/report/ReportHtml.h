#pragma once

#include "host/app/report/ReportDocument.h"

#include <QByteArray>

namespace orv {
namespace host {
namespace app {
namespace report {

// The report as one HTML5 file in UTF-8, its pictures inline SVG.
QByteArray reportHtml(const ReportDocument &document);

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
