#pragma once

#include "host/app/core/runtime/AppOptions.h"

class QTextStream;

namespace orv {
namespace host {
namespace app {

// The command-line modes for version control: --diff, --merge and --text.
// Reports go to out as UTF-8, problems and conflicts to err. Exit status as
// runTool's: 0 clean (equal, merged), 1 differences or conflicts, 2 a file
// could not be read or written, or the report was lost.
namespace ChangeTools {

int diff(const AppOptions &options, QTextStream &out, QTextStream &err);
int merge(const AppOptions &options, QTextStream &err);
int text(const AppOptions &options, QTextStream &out, QTextStream &err);

} // namespace ChangeTools

} // namespace app
} // namespace host
} // namespace orv
