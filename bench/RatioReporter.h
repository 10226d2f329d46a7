#pragma once

// The console report, followed by the ratio of each benchmark to its
// baseline from the same run: "<group>/Page" against "<group>/Baseline", and
// "<group>/Page/<shape>" against "<group>/Baseline/<shape>" for each shape of
// project.
// Every repetition's time is kept; the verdict comes from the medians, and
// the spread (lowest and highest repetition) is shown beside them.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// A verdict needs at least this many repetitions of both sides.
constexpr int minimumRepetitions = 5;

// The median and the spread of a series of times.
struct Spread {
    double median = 0;
    double lowest = 0;
    double highest = 0;
};
Spread spreadOf(std::vector<double> times);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    static void report(const std::string &name, double goal, const std::vector<double> &pages,
                       const std::vector<double> &baselines);

    std::map<std::string, std::vector<double>> m_realTimes;
};

} // namespace bench
