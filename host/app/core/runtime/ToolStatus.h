#pragma once

namespace orv {
namespace host {
namespace app {

// The exit status of a command-line mode, which scripts test: 0 done, 1 it ran
// and found problems (faults, refusals, nothing matched), 2 a file could not
// be read or written.
enum ToolStatus { clean = 0, problemsFound = 1, unreadable = 2 };

} // namespace app
} // namespace host
} // namespace orv
