#pragma once

#include "host/app/core/runtime/ReadingThreads.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace orv {
namespace host {
namespace app {

// Calls work(begin, end) for shares of [0, count) on the reading threads and
// waits for them all: for a pass over every alarm of a large project that
// would take the window's thread too long alone. work must only read what
// the others read, and write its own share.
template <class Work>
void onShares(int count, const Work &work)
{
    // A few rows are done here at once: a thread costs more than they do.
    constexpr int leastShare = 1024;
    const int threads = static_cast<int>(readingThreads());
    const int share = std::max(leastShare, (count + threads - 1) / threads);
    if (count <= share) {
        work(0, count);
        return;
    }
    std::vector<std::thread> workers;
    for (int begin = 0; begin < count; begin += share)
        workers.emplace_back(
            [&work, begin, end = std::min(count, begin + share)] { work(begin, end); });
    for (std::thread &worker : workers)
        worker.join();
}

} // namespace app
} // namespace host
} // namespace orv
