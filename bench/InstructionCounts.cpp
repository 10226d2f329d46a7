// Instruction counts of the page's cases and their baselines, for callgrind:
//   valgrind --tool=callgrind --callgrind-out-file=DIR/run bench/alarming_instruction_counts
// Each case is set up, run a few times to warm up, then its counters are
// zeroed and it runs `runs` times before the counters are dumped under the
// case's name; bench/instruction-counts.sh runs it and prints the ratios.
// Instruction counts stay put on a shared machine where times do not.

#include "BenchCase.h"

#include <QApplication>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int warmUps = 3;
constexpr int runs = 20;

void count(const char *name, std::unique_ptr<bench::Case> measured)
{
    for (int i = 0; i < warmUps; ++i)
        measured->once();
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < runs; ++i)
        measured->once();
    CALLGRIND_DUMP_STATS_AT(name);
}

} // namespace

int main(int argc, char **argv)
{
    if (!RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "run this program under valgrind --tool=callgrind\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    std::printf("runs %d\n", runs);
    count("PageCreation/Page", bench::pageCreationCase(false));
    count("PageCreation/Baseline", bench::pageCreationCase(true));
    count("LoadStore/Page", bench::loadStoreCase(false));
    count("LoadStore/Baseline", bench::loadStoreCase(true));
    count("LoadStoreFirst/Page", bench::firstLoadStoreCase(false, warmUps + runs));
    count("LoadStoreFirst/Baseline", bench::firstLoadStoreCase(true, warmUps + runs));
    return 0;
}
