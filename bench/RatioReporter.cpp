/*
 * Keeps the time of each successful repetition and, at the end, prints how page benchmarks compare
 * with their baselines. ReportRuns fills m_realTimes under the benchmark's name; Finalize looks up
 * the pairs for a fixed table of groups and passes them to report, which reduces both sides with
 * spreadOf. A group missing from that table is stored but gets no ratio.
 */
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
    // An even count averages the two times around the middle: 1, 2, 4, 9 gives (2 + 4) / 2 = 3.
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
    for (const Goal goal :
         {Goal{"PageCreation", 1.3}, Goal{"LoadStore", 2.0}, Goal{"LoadStoreFirst", 2.0},
          Goal{"Startup", 0.0}, Goal{"CsvExport", 3.0}, Goal{"CsvDurableExport", 3.0},
          Goal{"CsvImport", 3.0}, Goal{"WorkbookExport", 3.0}, Goal{"WorkbookImport", 3.0},
          Goal{"Diff", 2.0}, Goal{"DiffSample", 2.0}, Goal{"Merge", 3.0},
          Goal{"MergeSample", 3.0}}) {
        for (const char *shape : {"", "/varied", "/repeated"}) {
            const std::string group = std::string(goal.group) + "/Page" + shape;
            const auto page = m_realTimes.find(group);
            const auto baseline = m_realTimes.find(std::string(goal.group) + "/Baseline" + shape);
            // A filtered-out or failed benchmark has no entry; a list found here holds at least
            // one time.
            if (page == m_realTimes.end() || baseline == m_realTimes.end())
                continue;
            report(goal.group + std::string(shape), goal.ratio, page->second, baseline->second);
        }
    }
}

void RatioReporter::report(const std::string &name, double goal, const std::vector<double> &pages,
                           const std::vector<double> &baselines)
{
    const Spread p = spreadOf(pages);
    const Spread b = spreadOf(baselines);
    if (b.median <= 0 || b.lowest <= 0)
        return;
    const double ratio = p.median / b.median;
    const int repetitions = static_cast<int>(std::min(pages.size(), baselines.size()));
    // The range pairs opposite extremes: page 8 to 12 against baseline 4 to 5 gives 8 / 5 = 1.60
    // to 12 / 4 = 3.00. The line stays open for the verdict.
    std::printf("%-14s page / baseline = %.2f (medians of %d repetitions; page %.4g [%.4g, "
                "%.4g], baseline %.4g [%.4g, %.4g]; ratio range %.2f to %.2f)",
                name.c_str(), ratio, repetitions, p.median, p.lowest, p.highest, b.median, b.lowest,
                b.highest, p.lowest / b.highest, p.highest / b.lowest);
    // A goal of 0, as for Startup, means the ratio is shown without a verdict.
    if (goal <= 0)
        std::printf("\n");
    else if (repetitions < minimumRepetitions)
        std::printf(": no verdict, run at least %d repetitions\n", minimumRepetitions);
    else
        std::printf(" (goal at most %.2f): %s\n", goal, ratio <= goal ? "met" : "MISSED");
}

} // namespace bench
