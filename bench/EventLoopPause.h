#pragma once

#include <functional>

namespace bench {

// The longest time in milliseconds between two ticks of a 10 ms timer on the
// event loop, while action runs from that loop and until finished() says the
// work it started is over, then for another 200 ms of what the action left
// posted (layouts, paints, deferred work).
double longestPause(
    const std::function<void()> &action,
    const std::function<bool()> &finished = [] { return true; });

} // namespace bench
