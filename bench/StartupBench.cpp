// Start-up as a whole process: loading the plug-in library and asking
// GetInterface, title and ids, against a process that only starts Qt's
// widget application.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

namespace {

void runProcess(benchmark::State &state, const char *program, const char *argument)
{
    char *const argv[] = {const_cast<char *>(program), const_cast<char *>(argument), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            return;
        }
    }
}

void startWithPlugin(benchmark::State &state)
{
    runProcess(state, START_PLUGIN_PROGRAM, ALARMING_PLUGIN_FILE);
}

void startQtOnly(benchmark::State &state)
{
    runProcess(state, START_QT_PROGRAM, nullptr);
}

} // namespace

BENCHMARK(startWithPlugin)->Name("Startup/Page")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(startQtOnly)->Name("Startup/Baseline")->UseRealTime()->Unit(benchmark::kMillisecond);
