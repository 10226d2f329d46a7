#pragma once

#include "host/app/core/runtime/AppOptions.h"

class QTextStream;

namespace orv {
namespace host {
namespace app {

// The modes for scripts: --check, --export-alarms, --import-alarms. They need
// an application object but no window. Problems go to err, results (an
// import's summary) to out. The exit status: 0 clean, 1 problems found (an
// import then changes nothing), 2 a file could not be read or written.
int runTool(const AppOptions &options, QTextStream &out, QTextStream &err);

} // namespace app
} // namespace host
} // namespace orv
