#pragma once

// A measured operation, set up once and then run many times: shared by the
// timed benchmarks and the instruction counts under callgrind.

#include <memory>

namespace bench {

class Case {
public:
    virtual ~Case() = default;
    virtual void once() = 0;
};

// The page's case, or with baseline true the baseline it is compared with.
std::unique_ptr<Case> pageCreationCase(bool baseline);
std::unique_ptr<Case> loadStoreCase(bool baseline);
// A page's first load and store, each run on the next of that many pages
// created beforehand; the baseline replays the same calls.
std::unique_ptr<Case> firstLoadStoreCase(bool baseline, int pages);

} // namespace bench
