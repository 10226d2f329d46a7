// Load, then store with include true, of a fully configured analog variable,
// against replaying the property-set calls the page makes (taken from the
// reference host's journal) without the page: the host's share of the time.

#include "BenchCase.h"
#include "BenchHost.h"
#include "RatioReporter.h"

#include "host/reference/JournalEntry.h"
#include "support/exception/NotFound.h"
#include "variable/dialog/PropertyCatalog.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using orv::host::RefHostContext;
using orv::host::RefPropertySet;
using orv::tesk::DLLString;

// One journaled call, ready to be made again on a property set.
using Call = std::function<void(RefPropertySet &)>;

// Turns a journal entry into a call. The operation is matched and the value parsed here, once, so
// that the replay spends no time on either. The key and value are captured as copies, but category
// only as a pointer, so what it points to must outlive the call.
Call replayOf(const orv::host::JournalEntry &entry,
              const orv::variable::dialog::PropertyCategory *category)
{
    const std::string key = entry.key.toStdString();
    const QString op = entry.operation;
    const QString value = entry.value;
    // Wraps a typed read so that a property that is not there does not end the replay: NotFound is
    // swallowed and the next call follows. The DLLString is built anew on each call and so is part
    // of the measured time.
    const auto get = [key](auto read) {
        return [key, read](RefPropertySet &set) {
            try {
                read(set, DLLString(key.c_str()));
            } catch (const orv::tesk::exception::NotFound &) {
            }
        };
    };
    // The result is not used, so DoNotOptimize keeps the compiler from dropping the read.
    if (op == "dataType")
        return [](RefPropertySet &set) { benchmark::DoNotOptimize(set.dataType()); };
    if (op == "getBool")
        return get([](RefPropertySet &s, const DLLString &k) {
            bool v;
            s.getBool(k, v);
        });
    if (op == "getInt")
        return get([](RefPropertySet &s, const DLLString &k) {
            std::int32_t v;
            s.getInt(k, v);
        });
    if (op == "getUInt")
        return get([](RefPropertySet &s, const DLLString &k) {
            std::uint32_t v;
            s.getUInt(k, v);
        });
    if (op == "getDouble")
        return get([](RefPropertySet &s, const DLLString &k) {
            double v;
            s.getDouble(k, v);
        });
    if (op == "getString")
        return get([](RefPropertySet &s, const DLLString &k) {
            DLLString v;
            s.getString(k, v);
        });
    if (op == "hasCategory")
        return [key](RefPropertySet &set) { set.hasCategory(DLLString(key.c_str())); };
    // The category passed in is used whatever key the entry has, so this fits only a journal whose
    // category calls are all about that one.
    if (op == "addCategory")
        return [category](RefPropertySet &set) { set.addCategory(*category); };
    if (op == "removeCategory")
        return [category](RefPropertySet &set) { set.removeCategory(*category); };
    if (op == "setBool") {
        // Only the exact text "true" gives true.
        const bool v = value == "true";
        return [key, v](RefPropertySet &set) { set.setBool(DLLString(key.c_str()), v); };
    }
    if (op == "setInt") {
        const std::int32_t v = value.toInt();
        return [key, v](RefPropertySet &set) { set.setInt(DLLString(key.c_str()), v); };
    }
    if (op == "setUInt") {
        const std::uint32_t v = value.toUInt();
        return [key, v](RefPropertySet &set) { set.setUInt(DLLString(key.c_str()), v); };
    }
    if (op == "setDouble") {
        const double v = value.toDouble();
        return [key, v](RefPropertySet &set) { set.setDouble(DLLString(key.c_str()), v); };
    }
    // Whatever operation was not matched above is replayed as setString, so a new kind of journal
    // entry needs its own branch before this line.
    const std::string text = value.toStdString();
    return [key, text](RefPropertySet &set) {
        set.setString(DLLString(key.c_str()), DLLString(text.c_str()));
    };
}

// One page and one property set serve all runs, so from the second run on the page loads what it
// stored itself.
class PageLoadStore : public bench::Case {
public:
    PageLoadStore() : set(bench::configuredAnalogVariable(context)), hosted(context) {}
    void once() override
    {
        hosted.page->load(&set);
        hosted.page->store(&set, true);
    }

private:
    // Declared first because the set and the page are built from it; members are built in this
    // order and destroyed in reverse.
    RefHostContext context;
    RefPropertySet set;
    bench::HostedPage hosted;
};

// A page's first load and store, as opening the dialog makes them: each run
// takes the next of pages created beforehand, which has loaded nothing yet.
class FirstLoadStore : public bench::Case {
public:
    // Creating the pages here keeps that cost out of once(). There must be at least one, since
    // once() takes the index modulo their number.
    explicit FirstLoadStore(int pages) : set(bench::configuredAnalogVariable(context))
    {
        for (int i = 0; i < pages; ++i)
            m_pages.push_back(std::make_unique<bench::HostedPage>(context));
    }
    void once() override
    {
        // Past the last page the runs are loads again.
        bench::HostedPage &hosted = *m_pages[m_next++ % m_pages.size()];
        hosted.page->load(&set);
        hosted.page->store(&set, true);
    }

private:
    RefHostContext context;
    // Shared by all the pages, so each page after the first loads what the one before it stored.
    RefPropertySet set;
    std::vector<std::unique_ptr<bench::HostedPage>> m_pages;
    std::size_t m_next = 0;
};

// Records the calls of one page load and store, then makes the same calls on the same set without
// a page.
class JournalReplay : public bench::Case {
public:
    JournalReplay() : set(bench::configuredAnalogVariable(context))
    {
        // Lives only until the constructor ends, so no page exists during the replay.
        bench::HostedPage hosted(context);
        set.setJournaling(true);
        hosted.page->load(&set);
        hosted.page->store(&set, true);
        // Journaling is switched off before any replay, so that once() does not pay for recording.
        set.setJournaling(false);
        // The calls keep this pointer, which comes from the catalog of context, a member that
        // lives as long as they do.
        const auto *category = context.propertyCatalog().category(
            orv::variable::dialog::plugins::alarmingCategoryName);
        for (const orv::host::JournalEntry &entry : set.journal())
            calls.push_back(replayOf(entry, category));
        // The entries can go now, because the calls hold their own copies of keys and values.
        set.clearJournal();
    }
    void once() override
    {
        for (const Call &call : calls)
            call(set);
    }
    std::size_t size() const { return calls.size(); }

private:
    RefHostContext context;
    RefPropertySet set;
    std::vector<Call> calls;
};

void pageLoadStore(benchmark::State &state)
{
    PageLoadStore measured;
    for (auto _ : state)
        measured.once();
}

// Both the number of pages built and the number of iterations, so each run finds an unused page:
// runs 1 to 100 take pages 0 to 99, and a run 101 would get page 0 again.
constexpr int firstLoads = 100;

void firstLoadStore(benchmark::State &state)
{
    // Built before the loop and so outside the measured time.
    FirstLoadStore measured(firstLoads);
    for (auto _ : state)
        measured.once();
}

void journalReplay(benchmark::State &state)
{
    JournalReplay measured;
    // Shows how many property-set calls one run of the baseline makes.
    state.counters["calls"] = static_cast<double>(measured.size());
    for (auto _ : state)
        measured.once();
}

} // namespace

namespace bench {
std::unique_ptr<Case> loadStoreCase(bool baseline)
{
    if (baseline)
        return std::make_unique<JournalReplay>();
    return std::make_unique<PageLoadStore>();
}

// The baseline has no pages and ignores the count. For the page case, pages should cover every
// once() the caller makes, warm-ups included: 3 warm-ups and 20 runs need 23.
std::unique_ptr<Case> firstLoadStoreCase(bool baseline, int pages)
{
    if (baseline)
        return std::make_unique<JournalReplay>();
    return std::make_unique<FirstLoadStore>(pages);
}
} // namespace bench

BENCHMARK(pageLoadStore)
    ->Name("LoadStore/Page")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(journalReplay)
    ->Name("LoadStore/Baseline")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(firstLoadStore)
    ->Name("LoadStoreFirst/Page")
    ->Iterations(firstLoads)
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMicrosecond);
// The same replay as LoadStore/Baseline, registered again with the fixed iteration count of the
// first-load case, so that both sides make equally many runs.
BENCHMARK(journalReplay)
    ->Name("LoadStoreFirst/Baseline")
    ->Iterations(firstLoads)
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMicrosecond);
