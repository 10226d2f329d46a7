#pragma once

// The console report, followed by the ratio of each benchmark to its
// baseline from the same run: "<group>/Page" against "<group>/Baseline".

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> realTimes;
};

} // namespace bench
