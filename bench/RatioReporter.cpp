#include "RatioReporter.h"

#include <cstdio>

namespace bench {

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs)
        if (run.run_type == Run::RT_Iteration && !run.error_occurred)
            realTimes[run.run_name.function_name] = run.GetAdjustedRealTime();
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    struct Goal {
        const char *group;
        double ratio;
    };
    for (const Goal goal : {Goal{"PageCreation", 1.3}, Goal{"LoadStore", 2.0},
                            Goal{"Startup", 0.0}}) {
        const std::string group = goal.group;
        const auto page = realTimes.find(group + "/Page");
        const auto baseline = realTimes.find(group + "/Baseline");
        if (page == realTimes.end() || baseline == realTimes.end() || baseline->second <= 0)
            continue;
        const double ratio = page->second / baseline->second;
        if (goal.ratio > 0)
            std::printf("%-14s page / baseline = %.2f (goal at most %.1f): %s\n", goal.group,
                        ratio, goal.ratio, ratio <= goal.ratio ? "met" : "MISSED");
        else
            std::printf("%-14s page / baseline = %.2f\n", goal.group, ratio);
    }
}

} // namespace bench
