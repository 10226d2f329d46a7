// Start-up: inside one fresh process per iteration, the plug-in's load,
// GetInterface, title and ids, against the construction of the widget
// application in the same process. Timing inside the process leaves out the
// process start and exit, which are far larger and far noisier than either.

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// The two durations of one start, in seconds; false when the program failed.
bool startOnce(double &qtSeconds, double &pluginSeconds)
{
    const std::string command =
        std::string("'") + START_PLUGIN_PROGRAM + "' '" + ALARMING_PLUGIN_FILE + "'";
    FILE *output = popen(command.c_str(), "r");
    if (!output)
        return false;
    long long qtNs = 0;
    long long pluginNs = 0;
    const bool read = std::fscanf(output, "%lld %lld", &qtNs, &pluginNs) == 2;
    const bool exited = pclose(output) == 0;
    qtSeconds = static_cast<double>(qtNs) * 1e-9;
    pluginSeconds = static_cast<double>(pluginNs) * 1e-9;
    return read && exited;
}

void measure(benchmark::State &state, bool plugin)
{
    for (auto _ : state) {
        double qt = 0;
        double page = 0;
        if (!startOnce(qt, page)) {
            state.SkipWithError("the start program failed");
            return;
        }
        state.SetIterationTime(plugin ? page : qt);
    }
}

void startPlugin(benchmark::State &state)
{
    measure(state, true);
}
void startQt(benchmark::State &state)
{
    measure(state, false);
}

} // namespace

BENCHMARK(startPlugin)
    ->Name("Startup/Page")
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(startQt)
    ->Name("Startup/Baseline")
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMicrosecond);
