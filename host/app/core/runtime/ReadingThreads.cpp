/*
 * Takes the processor count from the affinity mask on Linux, or else from the standard library's
 * hint, and limits it to 1 to 8.
 */
#include "host/app/core/runtime/ReadingThreads.h"

#include <QtGlobal>

#include <algorithm>
#include <thread>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace orv {
namespace host {
namespace app {

unsigned readingThreads()
{
    constexpr unsigned mostThreads = 8;
    unsigned usable = std::thread::hardware_concurrency();
#ifdef Q_OS_LINUX
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        usable = static_cast<unsigned>(CPU_COUNT(&set));
#endif
    // The hint may be 0 when unknown, which becomes 1; 16 becomes 8.
    return std::clamp(usable, 1u, mostThreads);
}

} // namespace app
} // namespace host
} // namespace orv
