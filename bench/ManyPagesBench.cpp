// Many pages in one process: 1,000 pages created, loaded, stored and
// released one after the other. Reports the heap a live page holds at most
// and how far the heap is, after the last release, from where it started.

#include "BenchHost.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <malloc.h>

namespace {

double heapInUse()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return static_cast<double>(mallinfo2().uordblks);
}

void manyPages(benchmark::State &state)
{
    const int pages = static_cast<int>(state.range(0));
    orv::host::RefHostContext context;
    orv::host::RefPropertySet set = bench::configuredAnalogVariable(context);
    const auto onePage = [&] {
        bench::HostedPage hosted(context);
        hosted.page->load(&set);
        hosted.page->store(&set, true);
        return heapInUse();
    };
    // The first pages fill what lives as long as the library or Qt (the
    // library's constants, Qt's font, style and pixmap caches): after one page
    // the heap still grows by some 180 KB over the next hundred, after a
    // hundred it no longer does.
    for (int i = 0; i < 100; ++i)
        onePage();
    for (auto _ : state) {
        const double start = heapInUse();
        double peak = start;
        for (int i = 0; i < pages; ++i)
            peak = std::max(peak, onePage());
        const double end = heapInUse();
        state.counters["peak_bytes_per_page"] = peak - start;
        state.counters["heap_growth_bytes"] = end - start;
        state.counters["heap_growth_percent"] = 100.0 * (end - start) / start;
    }
}

} // namespace

BENCHMARK(manyPages)
    ->Name("ManyPages")
    ->Arg(1000)
    ->Arg(4000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
