#pragma once

#include "host/app/core/runtime/AppOptions.h"

#include <QLocale>

class QTextStream;

namespace orv {
namespace host {
namespace app {
namespace report {

// --report: the project's report to options.reportPath, HTML or PDF by the
// name's ending, its texts in the translation installed and its numbers as
// locale writes them. A PDF needs a QGuiApplication. The exit status: 0
// written, 2 not (the reason on err).
int runReport(const AppOptions &options, const QLocale &locale, QTextStream &err);

// Whether the report goes to a PDF rather than HTML.
bool isPdfName(const QString &path);

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
