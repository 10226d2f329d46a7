#pragma once

namespace orv {
namespace host {
namespace app {

// How many threads read a project's alarms at once: the processors this
// process may run on (a container's or taskset's share), at least one and at
// most 8, as more would take processors from the user's other work.
unsigned readingThreads();

} // namespace app
} // namespace host
} // namespace orv
