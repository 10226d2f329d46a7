/*
 * Counts the processors this process may run on, by its affinity mask on Linux; elsewhere, or when
 * that call fails, by hardware_concurrency(), which may answer 0.
 */
#include "host/app/core/alarmcsv/OrderedBlocks.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace orv {
namespace host {
namespace app {

unsigned usableProcessors()
{
#ifdef Q_OS_LINUX
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::thread::hardware_concurrency();
}

} // namespace app
} // namespace host
} // namespace orv
