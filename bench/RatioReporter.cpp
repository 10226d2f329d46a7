#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>

namespace bench {

Spread spreadOf(std::vector<double> times)
{
    Spread spread;
    if (times.empty())
        return spread;
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    spread.median = times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    spread.lowest = times.front();
    spread.highest = times.back();
    return spread;
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    // One entry per repetition; the aggregates Google Benchmark adds are
    // computed again below from the repetitions themselves.
    for (const Run &run : runs)
        if (run.run_type == Run::RT_Iteration && !run.error_occurred)
            m_realTimes[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    struct Goal {
        const char *group;
        double ratio;
    };
    for (const Goal goal : {Goal{"PageCreation", 1.3}, Goal{"LoadStore", 2.0}, Goal{"Startup", 0.0},
                            Goal{"CsvExport", 3.0}, Goal{"CsvDurableExport", 3.0},
                            Goal{"CsvImport", 3.0}, Goal{"Diff", 2.0}, Goal{"DiffSample", 2.0},
                            Goal{"Merge", 3.0}, Goal{"MergeSample", 3.0}}) {
        const std::string group = goal.group;
        const auto page = m_realTimes.find(group + "/Page");
        const auto baseline = m_realTimes.find(group + "/Baseline");
        if (page == m_realTimes.end() || baseline == m_realTimes.end())
            continue;
        const Spread p = spreadOf(page->second);
        const Spread b = spreadOf(baseline->second);
        if (b.median <= 0 || b.lowest <= 0)
            continue;
        const double ratio = p.median / b.median;
        const int repetitions =
            static_cast<int>(std::min(page->second.size(), baseline->second.size()));
        std::printf("%-14s page / baseline = %.2f (medians of %d repetitions; page %.4g [%.4g, "
                    "%.4g], baseline %.4g [%.4g, %.4g]; ratio range %.2f to %.2f)",
                    goal.group, ratio, repetitions, p.median, p.lowest, p.highest, b.median,
                    b.lowest, b.highest, p.lowest / b.highest, p.highest / b.lowest);
        if (goal.ratio <= 0)
            std::printf("\n");
        else if (repetitions < minimumRepetitions)
            std::printf(": no verdict, run at least %d repetitions\n", minimumRepetitions);
        else
            std::printf(" (goal at most %.2f): %s\n", goal.ratio,
                        ratio <= goal.ratio ? "met" : "MISSED");
    }
}

} // namespace bench
