// Out of task memory at every task allocation the page makes while a host
// drives it: GetInterface, createWidget, load and store, with the first, the
// second, the third... allocation failing until the call gets through. Each
// failure must reach the host as std::bad_alloc ("bad allocation"), hold no
// task memory, leave the property set as it was or as a complete store
// writes it, and leave a page that works: the next load and store give what a
// page that never failed gives. (The sanitizer build also finds any other
// memory a failure strands.)

#include "ViewTypeCodes.h"
#include "host/reference/RefHostContext.h"
#include "host/reference/RefHostPageWidget.h"
#include "host/reference/RefPropertySet.h"
#include "support/osdep/Platform.h"
#include "support/osdep/posix/TaskAllocatorHooks.h"
#include "variable/dialog/EventListener.h"
#include "variable/dialog/Page.h"
#include "variable/dialog/QtPage.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"

#include <QtTest>

#include <functional>
#include <memory>
#include <new>
#include <string>

// The plug-in's entry, compiled into this test (the plug-in module has a task
// allocator of its own, out of reach of the test hook).
extern "C" orv::variable::dialog::Page *GetInterface(const orv::tesk::WChar *interfaceId);

using orv::host::RefHostContext;
using orv::host::RefHostPageWidget;
using orv::host::RefPropertySet;
using orv::variable::dialog::Page;
using orv::variable::dialog::QtPage;
namespace platform = orv::tesk::osdep::platform;

namespace {

// More task allocations than any of the calls makes.
constexpr int bound = 4000;

Page *newPage()
{
    return GetInterface(orv::variable::dialog::pageInterfaceId);
}

// Every setting of every alarm switched on and away from its default, so that
// a store writes all there is.
RefPropertySet everySetting(RefHostContext &context, std::int32_t typeCode)
{
    RefPropertySet set;
    set.setDataType(context.services().typeHandle(typeCode));
    for (const char *prefix :
         {"Alarming:HiHi", "Alarming:Hi", "Alarming:Lo", "Alarming:LoLo", "Alarming:ROC",
          "Alarming:Status", "Alarming:Boolean", "Alarming:BitArray"}) {
        const std::string p = prefix;
        set.putBool(p + ":Enabled", true);
        set.putInt(p + ":Priority", 321);
        set.putString(p + ":Name", "Temp\xc3\xa9rature " + p);
        set.putString(p + ":AckType", "Manual");
        set.putString(p + ":Area", "Hall \xe6\xb8\xa9");
        set.putString(p + ":Description", std::string(300, 'd'));
        set.putBool(p + ":AllowLog", false);
        set.putDouble(p + ":Limit", 12.5);
        set.putDouble(p + ":Deadband", 0.062);
        set.putDouble(p + ":ROCChange", 2.25);
        set.putUInt(p + ":ROCTime", 17);
        set.putString(p + ":AlarmOn", "Low");
        set.putUInt(p + ":InvertMask", 0x00F0u);
        set.putUInt(p + ":SelectMask", 0x0FF0u);
    }
    set.putBool("Alarming:EventOnDataChange", true);
    set.addCategoryName("Alarming");
    set.addCategoryName("General");
    return set;
}

QString contents(const RefPropertySet &set)
{
    QString text = set.describeAll();
    for (const std::string &category : set.categories())
        text += QStringLiteral("category %1\n").arg(QString::fromStdString(category));
    return text;
}

// A page as a host holds it: created, referenced, built into its parent.
struct HostedPage {
    explicit HostedPage(RefHostContext &context) : context(context), widget(&context)
    {
        page = newPage();
        page->addRef();
        static_cast<QtPage *>(page)->createWidget(&widget);
    }
    ~HostedPage()
    {
        // A host stops a page's events before it lets it go.
        context.events().removeListener(dynamic_cast<orv::variable::dialog::EventListener *>(page));
        page->release();
    }

    // What the page stores into a copy of set after loading it.
    QString loadAndStore(const RefPropertySet &set, bool include)
    {
        RefPropertySet loaded = set;
        RefPropertySet stored = set;
        page->load(&loaded);
        page->store(&stored, include);
        return contents(stored);
    }

    RefHostContext &context;
    RefHostPageWidget widget;
    Page *page = nullptr;
};

// Runs operation with its first, second... task allocation failing until it
// gets through. After each failure checks that it came as the allocator's
// std::bad_alloc and, unless the operation itself hands out task memory, that
// it holds none, then calls failed; returns how many allocations failed.
enum class Holds { nothing, itsResult };

int sweep(Holds holds, const std::function<void()> &operation,
          const std::function<void(int)> &failed)
{
    for (int skip = 0; skip < bound; ++skip) {
        const long live = platform::liveAllocations();
        platform::failNextAllocations(1, skip);
        try {
            operation();
        } catch (const std::bad_alloc &e) {
            platform::failNextAllocations(0);
            if (QByteArray(e.what()) != "bad allocation") {
                qWarning("allocation %d: %s", skip, e.what());
                return -1;
            }
            if (holds == Holds::nothing && platform::liveAllocations() != live) {
                qWarning("allocation %d failing: task memory held", skip);
                return -1;
            }
            failed(skip);
            if (QTest::currentTestFailed())
                return -1;
            continue;
        }
        platform::failNextAllocations(0);
        return skip;
    }
    platform::failNextAllocations(0);
    return bound;
}

} // namespace

class PageAllocationSweepTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void getInterface();
    void createWidget();
    void load_data();
    void load();
    void store_data();
    void store();
};

void PageAllocationSweepTest::cleanup()
{
    platform::failNextAllocations(0);
    orv::variable::dialog::plugins::currentHostContext = nullptr;
    orv::variable::dialog::plugins::currentPage = nullptr;
}

void PageAllocationSweepTest::getInterface()
{
    const long live = platform::liveAllocations();
    Page *page = nullptr;
    const int failures = sweep(
        Holds::nothing, [&] { page = newPage(); }, [&](int) { QVERIFY(!page); });
    QVERIFY(failures >= 1 && failures < bound);
    QVERIFY(page);
    QCOMPARE(page->addRef(), 1);
    QCOMPARE(page->release(), 0);
    QCOMPARE(platform::liveAllocations(), live);
}

// A page whose createWidget failed is of no use to the host, which lets it and
// its parent go: that must free everything, and the next page works.
void PageAllocationSweepTest::createWidget()
{
    RefHostContext context;
    const RefPropertySet set = everySetting(context, 1);
    QString expected;
    {
        HostedPage reference(context);
        expected = reference.loadAndStore(set, true);
    }
    long live = platform::liveAllocations();
    std::unique_ptr<RefHostPageWidget> widget;
    Page *page = nullptr;
    const auto letGo = [&] {
        context.events().removeListener(dynamic_cast<orv::variable::dialog::EventListener *>(page));
        page->release();
        widget.reset();
    };
    QStringList stranded;
    const int failures = sweep(
        Holds::itsResult,
        [&] {
            page = newPage();
            page->addRef();
            widget = std::make_unique<RefHostPageWidget>(&context);
            static_cast<QtPage *>(page)->createWidget(widget.get());
        },
        [&](int skip) {
            if (page)
                letGo();
            page = nullptr;
            if (platform::liveAllocations() != live)
                stranded << QString::number(skip);
            live = platform::liveAllocations();
            HostedPage next(context);
            QCOMPARE(next.loadAndStore(set, true), expected);
        });
    QVERIFY(failures >= 1 && failures < bound);
    RefPropertySet stored = set;
    page->load(&stored);
    page->store(&stored, true);
    QCOMPARE(contents(stored), expected);
    letGo();
    QCOMPARE(platform::liveAllocations(), live);
    QVERIFY2(stranded.isEmpty(),
             qPrintable("task memory stranded with these allocations failing: " +
                        stranded.join(QLatin1Char(' '))));
}

void PageAllocationSweepTest::load_data()
{
    QTest::addColumn<int>("typeCode");
    for (const int code : viewTypeCodes)
        QTest::addRow("type %d", code) << code;
}

void PageAllocationSweepTest::load()
{
    QFETCH(int, typeCode);
    RefHostContext context;
    HostedPage hosted(context);
    const RefPropertySet set = everySetting(context, typeCode);
    RefPropertySet empty;
    empty.setDataType(set.dataTypeHandle());
    // What a page that never failed stores, and the page loaded with another
    // variable first, so that a half-done load shows.
    const QString expected = hosted.loadAndStore(set, true);
    const QString emptyStored = hosted.loadAndStore(empty, true);
    RefPropertySet loaded = set;
    const int failures = sweep(
        Holds::nothing, [&] { hosted.page->load(&loaded); },
        [&](int) {
            QCOMPARE(contents(loaded), contents(set));
            QCOMPARE(hosted.loadAndStore(set, true), expected);
            QCOMPARE(hosted.loadAndStore(empty, true), emptyStored);
        });
    QVERIFY(failures >= 1 && failures < bound);
    RefPropertySet stored = set;
    hosted.page->store(&stored, true);
    QCOMPARE(contents(stored), expected);
}

void PageAllocationSweepTest::store_data()
{
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<bool>("include");
    for (const int code : viewTypeCodes)
        for (const bool include : {true, false})
            QTest::addRow("type %d include %s", code, include ? "true" : "false")
                << code << include;
}

void PageAllocationSweepTest::store()
{
    QFETCH(int, typeCode);
    QFETCH(bool, include);
    RefHostContext context;
    HostedPage hosted(context);
    // Stored into a variable that holds other values, so that a store that
    // wrote some keys and not others shows.
    RefPropertySet loadedSet = everySetting(context, typeCode);
    RefPropertySet before;
    before.setDataType(loadedSet.dataTypeHandle());
    before.putString("General:Comment", "kept");
    before.putBool("Alarming:HiHi:Enabled", true);
    before.addCategoryName("Alarming");
    hosted.page->load(&loadedSet);
    RefPropertySet complete = before;
    hosted.page->store(&complete, include);
    QVERIFY(contents(complete) != contents(before));

    RefPropertySet target = before;
    QStringList partial;
    const int failures = sweep(
        Holds::nothing,
        [&] {
            target = before;
            hosted.page->store(&target, include);
        },
        [&](int skip) {
            const QString now = contents(target);
            if (now != contents(before) && now != contents(complete))
                partial << QString::number(skip);
            RefPropertySet again = before;
            hosted.page->store(&again, include);
            QCOMPARE(contents(again), contents(complete));
        });
    QVERIFY(failures >= (include ? 1 : 0) && failures < bound);
    QCOMPARE(contents(target), contents(complete));
    if (!partial.isEmpty())
        qInfo("part of the page written with these allocations failing: %s",
              qPrintable(partial.join(QLatin1Char(' '))));
    QVERIFY2(partial.isEmpty(),
             qPrintable("a store with these allocations failing wrote part of the page: " +
                        partial.join(QLatin1Char(' '))));
}

QTEST_MAIN(PageAllocationSweepTest)
#include "PageAllocationSweepTest.moc"
