// The whole page inside the reference host's page widget: its widget tree,
// the choice of table by data type, load, store, help and the host's events.

#include "variable/dialog/plugins/alarming/AlarmingPage.h"
#include "host/reference/JournalEntry.h"
#include "host/reference/RefEventSource.h"
#include "host/reference/RefHostContext.h"
#include "host/reference/RefHostPageWidget.h"
#include "host/reference/RefPropertySet.h"
#include "support/osdep/posix/TaskAllocatorHooks.h"
#include "tests/host/JournalQTest.h"
#include "variable/dialog/plugins/alarming/AlarmView.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"
#include "variable/dialog/plugins/alarming/TableModelBase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <new>
#include <stdexcept>

using orv::host::JournalEntry;
using orv::host::RefDialogEvent;
using orv::host::RefHostContext;
using orv::host::RefHostPageWidget;
using orv::host::RefPropertySet;
using orv::variable::dialog::DataTypeHandle;
using orv::variable::dialog::plugins::AlarmingPage;
using orv::variable::dialog::plugins::AlarmView;
using orv::variable::dialog::plugins::TableModelBase;
using Journal = QList<JournalEntry>;

namespace {

// A reference host whose catalog fails when told to, after the page is built.
class FailingCatalogContext : public RefHostContext {
public:
    using RefHostContext::RefHostContext;
    // Throws only after the flag is set. Building the page already looks up choices in the
    // catalog, so the flag has to stay false until the widgets exist.
    const orv::variable::dialog::PropertyCatalog &propertyCatalog() const override
    {
        if (failing)
            throw std::runtime_error("catalog unavailable");
        return RefHostContext::propertyCatalog();
    }
    bool failing = false;
};

// A page built the way a host builds it: referenced, then its widgets made
// inside the host's page widget. The widgets outlive the page object, as in
// a host, and go with the page widget.
template <class Context>
struct Hosted {
    // The catalog is chosen before the page is built, as the views read it while they are made.
    // The template parameter lets a test put in a context with other behaviour.
    explicit Hosted(RefHostContext::Catalog catalog = RefHostContext::Catalog::Alarming)
        : context(catalog), widget(&context)
    {
        page = new AlarmingPage;
        page->addRef();
        page->createWidget(&widget);
    }
    // The page is released here, before the members go: the widget and then the context are
    // destroyed after this body. The globals are cleared because they would point at objects that
    // are about to vanish.
    ~Hosted()
    {
        page->release();
        orv::variable::dialog::plugins::currentHostContext = nullptr;
        orv::variable::dialog::plugins::currentPage = nullptr;
    }
    // A copy would release the same page a second time.
    Hosted(const Hosted &) = delete;
    Hosted &operator=(const Hosted &) = delete;

    // Both look the widget up on each call and return the first match, so a test always sees the
    // present widget tree.
    QStackedWidget *stack() const { return widget.findChild<QStackedWidget *>(); }
    QCheckBox *eventOnChangeBox() const { return widget.findChild<QCheckBox *>(); }
    // The argument is the table's position in the stack, 0 to 3. Neither cast is checked, so it
    // has to be a valid position.
    TableModelBase *model(int view) const
    {
        return qobject_cast<TableModelBase *>(
            qobject_cast<AlarmView *>(stack()->widget(view))->model());
    }
    DataTypeHandle type(std::int32_t code) { return context.services().typeHandle(code); }

    // Declared before the widget, which takes its address: it is constructed first and destroyed
    // last.
    Context context;
    RefHostPageWidget widget;
    // Released in the destructor, not deleted. The tests only borrow it.
    AlarmingPage *page = nullptr;
};
using HostedPage = Hosted<RefHostContext>;

// The properties of an enabled Boolean alarm as the host stores them.
void putBooleanAlarm(RefPropertySet &set)
{
    // The name has a non-ASCII letter, so a wrong text encoding on the way through load and store
    // shows up. Status and the other alarms are left out and count as disabled.
    set.putBool("Alarming:Boolean:Enabled", true);
    set.putInt("Alarming:Boolean:Priority", 7);
    set.putString("Alarming:Boolean:Name", "Pumpe läuft");
    set.putString("Alarming:Boolean:AckType", "Manual");
    set.putString("Alarming:Boolean:Area", "Hall");
    set.putString("Alarming:Boolean:Description", "Pump failed");
    set.putBool("Alarming:Boolean:AllowLog", false);
    set.putString("Alarming:Boolean:AlarmOn", "Low");
}

// The order matters: journals are compared entry by entry, and the store is expected to switch the
// alarms off in exactly this sequence.
const QStringList allPrefixesInOrder = {"Alarming:BitArray", "Alarming:Boolean", "Alarming:Hi",
                                        "Alarming:HiHi",     "Alarming:Lo",      "Alarming:LoLo",
                                        "Alarming:ROC",      "Alarming:Status"};

// The first eight writes of a store, whatever the table shown. Writes for that table's own alarms
// come after them and may switch some on again.
Journal allAlarmsSwitchedOff()
{
    Journal entries;
    for (const QString &prefix : allPrefixesInOrder)
        entries.append({"setBool", prefix + ":Enabled", "false"});
    return entries;
}

} // namespace

// Each test builds its own host and page as locals, so there is no init or cleanup. Most of them
// look at the property set's journal, which records the page's calls in order.
class AlarmingPageTest : public QObject {
    Q_OBJECT

private slots:
    void widgetTree();
    void contextRecordedBeforeViewsAreBuilt();
    void secondCreateWidgetBuildsNothing();
    void viewForDataType_data();
    void viewForDataType();
    void loadFillsOnlyTheShownView();
    void loadReadsEventOnDataChange_data();
    void loadReadsEventOnDataChange();
    void storeOfTheBooleanView();
    void storesKeepTaskMemoryFlat();
    void storeWithoutIncludeOnlyDropsTheCategory();
    void storeWithoutCategoryInCatalog();
    void storeWritesBeforeAskingTheCatalog();
    void firstStoreOutOfMemoryHoldsNothing();
    void parentWithoutHostKeepsTheHost_data();
    void parentWithoutHostKeepsTheHost();
    void help_data();
    void help();
    void eventsThatChangeNothing_data();
    void eventsThatChangeNothing();
    void eventThatChangesTheTypeSwitchesAndStores();
    void eventsForAPageWithoutWidgets_data();
    void eventsForAPageWithoutWidgets();
};

// Walks the layout from outside in: a group box that holds the stack of tables, then a layout with
// the check box.
void AlarmingPageTest::widgetTree()
{
    HostedPage hosted;
    auto *outer = qobject_cast<QVBoxLayout *>(hosted.widget.layout());
    QVERIFY(outer);
    QCOMPARE(outer->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(outer->alignment(), Qt::Alignment(Qt::AlignTop));
    QCOMPARE(outer->count(), 2);

    auto *group = qobject_cast<QGroupBox *>(outer->itemAt(0)->widget());
    QVERIFY(group);
    QCOMPARE(group->title(), QString("Alarms"));
    // Extra height goes to the group with the tables; the check box layout, with stretch 0, gets
    // none.
    QCOMPARE(outer->stretch(0), 1);
    QCOMPARE(group->layout()->itemAt(0)->widget(), hosted.stack());

    auto *checkLayout = qobject_cast<QVBoxLayout *>(outer->itemAt(1)->layout());
    QVERIFY(checkLayout);
    QCOMPARE(checkLayout->spacing(), 0);
    QCOMPARE(outer->stretch(1), 0);
    QCOMPARE(checkLayout->itemAt(0)->widget(), hosted.eventOnChangeBox());
    QCOMPARE(hosted.eventOnChangeBox()->text(), QString("Generate event on value change"));
    QVERIFY(!hosted.eventOnChangeBox()->isChecked());

    const QStringList views = {"orv::variable::dialog::plugins::AnalogAlarmView",
                               "orv::variable::dialog::plugins::BooleanAlarmView",
                               "orv::variable::dialog::plugins::BitArrayAlarmView",
                               "orv::variable::dialog::plugins::DefaultAlarmView"};
    QCOMPARE(hosted.stack()->count(), views.size());
    // The order is a contract with classifyDataType, whose result is used as the index into this
    // stack.
    for (int i = 0; i < views.size(); ++i)
        QCOMPARE(QString(hosted.stack()->widget(i)->metaObject()->className()), views[i]);
    QCOMPARE(hosted.stack()->currentIndex(), 0);
    // createWidget has registered the page for the host's events once.
    QCOMPARE(hosted.context.events().listenerCount(), 1);
}

void AlarmingPageTest::contextRecordedBeforeViewsAreBuilt()
{
    HostedPage hosted;
    QCOMPARE(orv::variable::dialog::plugins::currentHostContext, &hosted.context);
    QCOMPARE(orv::variable::dialog::plugins::currentPage,
             static_cast<orv::variable::dialog::Page *>(hosted.page));
    // The Boolean and bit-array views found their choices while they were built.
    const auto *category = hosted.context.catalog().findCategory("Alarming");
    QVERIFY(category);
    // Exactly one lookup each: the choices are fetched while the views are built, which can only
    // work if the context was recorded by then.
    QCOMPARE(category->lookups("Alarming:Boolean:AlarmOn"), 1);
    QCOMPARE(category->lookups("Alarming:BitArray:AlarmOn"), 1);
}

void AlarmingPageTest::secondCreateWidgetBuildsNothing()
{
    HostedPage hosted;
    QStackedWidget *first = hosted.stack();
    // A second call on a built page has to leave the widgets and the single listener registration
    // alone. A doubled registration would deliver each event twice.
    hosted.page->createWidget(&hosted.widget);
    QCOMPARE(hosted.widget.findChildren<QStackedWidget *>().size(), 1);
    QCOMPARE(hosted.stack(), first);
    QCOMPARE(hosted.context.events().listenerCount(), 1);
}

// Codes 0 to 9 lead to table 0, 10 to table 1, 13 to table 2 and everything else, negative codes
// included, to table 3. With the flag set, table 3 is used even for 1 and 10.
void AlarmingPageTest::viewForDataType_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("treatAsOther");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("view");
    for (int code = 0; code <= 9; ++code)
        QTest::addRow("numeric %d", code) << code << false << 0 << 0;
    QTest::newRow("Boolean") << 10 << false << 0 << 1;
    QTest::newRow("bit array") << 13 << false << 0 << 2;
    for (int code : {11, 12, 14, 1000, -1})
        QTest::addRow("other %d", code) << code << false << 0 << 3;
    QTest::newRow("numeric, flag set") << 1 << true << 0 << 3;
    QTest::newRow("Boolean, flag set") << 10 << true << 0 << 3;
    // The page does not look at the status: the code decides.
    QTest::newRow("Boolean, failing status") << 10 << false << 5 << 1;
}

void AlarmingPageTest::viewForDataType()
{
    QFETCH(int, code);
    QFETCH(bool, treatAsOther);
    QFETCH(int, status);
    QFETCH(int, view);
    HostedPage hosted;
    RefPropertySet set;
    set.setDataType(hosted.context.services().registerType(code, treatAsOther, status));
    // Checks the classification by itself first, then the table that a load really brings up, so a
    // failure shows which of the two is wrong.
    QCOMPARE(AlarmingPage::classifyDataType(set.dataType()), view);
    hosted.page->load(&set);
    QCOMPARE(hosted.stack()->currentIndex(), view);
}

void AlarmingPageTest::loadFillsOnlyTheShownView()
{
    HostedPage hosted;
    RefPropertySet set;
    set.setDataType(hosted.type(10));
    putBooleanAlarm(set);
    // A handle the host cannot decode, and nothing written: another type.
    RefPropertySet unknown;
    // Moves the page to table 3 first, so that the later load has a visible switch to make.
    hosted.page->load(&unknown);
    QCOMPARE(hosted.stack()->currentIndex(), 3);

    // Switched on after the values were put, so the journal holds just what the page does.
    set.setJournaling(true);
    hosted.page->load(&set);
    QCOMPARE(hosted.stack()->currentIndex(), 1);
    // Reads for alarms of the other tables would show up here by their prefix. Entries without a
    // key belong to calls that name no property.
    for (const JournalEntry &entry : set.journal())
        QVERIFY2(entry.key.isEmpty() || entry.key.startsWith("Alarming:Boolean:") ||
                     entry.key.startsWith("Alarming:Status:") ||
                     entry.key == "Alarming:EventOnDataChange",
                 qPrintable(entry.key));
    // The type has to be read before any alarm, as it decides which table is filled. The set has
    // no EventOnDataChange, so its read, the last one, is recorded as not found.
    QCOMPARE(set.journal().first().operation, QString("dataType"));
    QCOMPARE(set.journal().last(),
             (JournalEntry{"getBool", "Alarming:EventOnDataChange", "NotFound"}));

    const TableModelBase *booleans = hosted.model(1);
    QVERIFY(booleans->alarms()[0]->enabled());
    QCOMPARE(booleans->alarms()[0]->name(), QString("Pumpe läuft"));
    // The analog view was not loaded: its alarms keep their defaults.
    QCOMPARE(hosted.model(0)->alarms()[0]->name(), QString("HiHi"));
}

void AlarmingPageTest::loadReadsEventOnDataChange_data()
{
    QTest::addColumn<bool>("checkedBefore");
    // An int, so that a third state, no property at all, fits beside false and true.
    QTest::addColumn<int>("stored"); // -1: missing
    QTest::addColumn<bool>("checkedAfter");
    QTest::newRow("missing unchecks") << true << -1 << false;
    QTest::newRow("true checks") << false << 1 << true;
    QTest::newRow("false unchecks") << true << 0 << false;
}

void AlarmingPageTest::loadReadsEventOnDataChange()
{
    QFETCH(bool, checkedBefore);
    QFETCH(int, stored);
    QFETCH(bool, checkedAfter);
    HostedPage hosted;
    RefPropertySet set;
    set.setDataType(hosted.type(1));
    if (stored >= 0)
        set.putBool("Alarming:EventOnDataChange", stored == 1);
    // Starts from the opposite of the expected state, so a load that leaves the box untouched
    // fails in every row.
    hosted.eventOnChangeBox()->setChecked(checkedBefore);
    hosted.page->load(&set);
    QCOMPARE(hosted.eventOnChangeBox()->isChecked(), checkedAfter);
}

// The page keeps the strings of its stores for the next one; a store that
// runs out of memory before any has succeeded keeps none of them.
void AlarmingPageTest::firstStoreOutOfMemoryHoldsNothing()
{
    namespace platform = orv::tesk::osdep::platform;
    HostedPage hosted;
    RefPropertySet set;
    set.setDataType(hosted.type(10));
    putBooleanAlarm(set);
    hosted.page->load(&set);
    const QString before = set.describeAll();
    int failures = 0;
    // Each round lets the failure strike one allocation later, until a store gets through without
    // meeting it. In this way every allocation of the first store fails once.
    for (;; ++failures) {
        // Counted anew in each round, right before the failure is armed, and compared after it.
        const long live = platform::liveAllocations();
        platform::failNextAllocations(1, failures);
        try {
            hosted.page->store(&set, true);
        } catch (const std::bad_alloc &) {
            // Disarmed before the checks, so that nothing but the store can run into the failure.
            platform::failNextAllocations(0);
            QCOMPARE(platform::liveAllocations(), live);
            // A failed store must not leave half of its writes behind: the set still reads as it
            // did before the first attempt.
            QCOMPARE(set.describeAll(), before);
            continue;
        }
        platform::failNextAllocations(0);
        break;
    }
    // With no failure at all, the loop would have tested nothing.
    QVERIFY(failures > 0);
    QVERIFY(set.describeAll() != before);
}

// The page's staged store keeps the strings it copied into and copies the
// next store's texts into them: a thousand stores of one page hold no more
// task memory than the first.
void AlarmingPageTest::storesKeepTaskMemoryFlat()
{
    namespace platform = orv::tesk::osdep::platform;
    HostedPage hosted;
    RefPropertySet set;
    set.setDataType(hosted.type(10));
    putBooleanAlarm(set);
    hosted.page->load(&set);
    // The first store creates the strings the page keeps, so the count is taken after it and
    // serves as the level for the thousand that follow.
    hosted.page->store(&set, true);
    const long live = platform::liveAllocations();
    for (int store = 0; store < 1000; ++store)
        hosted.page->store(&set, true);
    // The totals must be equal, so even one allocation left over in a thousand stores would fail.
    QCOMPARE(platform::liveAllocations(), live);
}

void AlarmingPageTest::storeOfTheBooleanView()
{
    HostedPage hosted;
    RefPropertySet set;
    set.setDataType(hosted.type(10));
    putBooleanAlarm(set);
    set.putBool("Alarming:EventOnDataChange", true);
    // Enabled level alarms of the variable's earlier numeric type.
    set.putBool("Alarming:HiHi:Enabled", true);
    // Neither alarm appears in the Boolean table. They must still end up off, or they would stay
    // active on a variable that no longer has levels.
    set.putBool("Alarming:ROC:Enabled", true);
    hosted.page->load(&set);

    set.setJournaling(true);
    hosted.page->store(&set, true);

    // "Alarming:Boolean:Enabled" appears twice in the journal, first as false among the eight and
    // then as true; the later write counts.
    Journal expected = allAlarmsSwitchedOff();
    expected << JournalEntry{"setBool", "Alarming:Boolean:Enabled", "true"}
             << JournalEntry{"setString", "Alarming:Boolean:Name", "Pumpe läuft"}
             << JournalEntry{"setInt", "Alarming:Boolean:Priority", "7"}
             << JournalEntry{"setString", "Alarming:Boolean:AckType", "Manual"}
             << JournalEntry{"setString", "Alarming:Boolean:Area", "Hall"}
             << JournalEntry{"setString", "Alarming:Boolean:Description", "Pump failed"}
             << JournalEntry{"setBool", "Alarming:Boolean:AllowLog", "false"}
             << JournalEntry{"setString", "Alarming:Boolean:AlarmOn", "Low"}
             << JournalEntry{"setBool", "Alarming:Status:Enabled", "false"}
             << JournalEntry{"addCategory", "Alarming", ""}
             << JournalEntry{"setBool", "Alarming:EventOnDataChange", "true"};
    // Status is disabled, so its Enabled is the only property written for it. The category and the
    // event flag come after all alarms.
    QCOMPARE(set.journal(), expected);
    QCOMPARE(set.boolValue("Alarming:HiHi:Enabled"), std::optional<bool>(false));
    QCOMPARE(set.boolValue("Alarming:ROC:Enabled"), std::optional<bool>(false));
    QVERIFY(set.hasCategoryName("Alarming"));
}

void AlarmingPageTest::storeWithoutIncludeOnlyDropsTheCategory()
{
    HostedPage hosted;
    RefPropertySet set;
    set.setDataType(hosted.type(1));
    set.addCategoryName("Alarming");
    hosted.page->load(&set);
    // A copy taken before the store, to show that nothing except the category changes.
    const RefPropertySet before = set;

    set.setJournaling(true);
    hosted.page->store(&set, false);
    // With include false the alarms are not even switched off: their values stay in the set, and
    // one call removes the category.
    QCOMPARE(set.journal(), (Journal{{"removeCategory", "Alarming", ""}}));
    QVERIFY(!set.hasCategoryName("Alarming"));
    // Puts back the one thing the store took away; the rest then has to match the copy.
    set.addCategoryName("Alarming");
    QVERIFY(set == before);
}

void AlarmingPageTest::storeWithoutCategoryInCatalog()
{
    // A host whose catalog lacks "Alarming": the page still writes its values.
    HostedPage hosted(RefHostContext::Catalog::Empty);
    RefPropertySet set;
    set.setDataType(hosted.type(4));
    hosted.page->load(&set);
    set.setJournaling(true);
    hosted.page->store(&set, true);
    // The flag is the last write even though the step before it, adding the category, is left out.
    QCOMPARE(set.journal().last(),
             (JournalEntry{"setBool", "Alarming:EventOnDataChange", "false"}));
    for (const JournalEntry &entry : set.journal())
        QVERIFY(entry.operation != "addCategory");
    set.clearJournal();
    hosted.page->store(&set, false);
    // There is no category to remove either, so a store with include false does not touch the set.
    QVERIFY(set.journal().isEmpty());
}

// The alarms are written before the catalog is asked for the category, so a
// host whose catalog fails there has every alarm write already.
void AlarmingPageTest::storeWritesBeforeAskingTheCatalog()
{
    Hosted<FailingCatalogContext> hosted;
    RefPropertySet set;
    set.setDataType(hosted.type(10));
    putBooleanAlarm(set);
    hosted.page->load(&set);

    set.setJournaling(true);
    // Set after building and loading, so the exception can come only from the store.
    hosted.context.failing = true;
    QVERIFY_EXCEPTION_THROWN(hosted.page->store(&set, true), std::runtime_error);
    // The journal of a normal store cut off before addCategory: the eight switched off, then the
    // Boolean table's writes. They are not taken back when the exception passes through, and
    // EventOnDataChange is never reached.
    Journal expected = allAlarmsSwitchedOff();
    expected << JournalEntry{"setBool", "Alarming:Boolean:Enabled", "true"}
             << JournalEntry{"setString", "Alarming:Boolean:Name", "Pumpe läuft"}
             << JournalEntry{"setInt", "Alarming:Boolean:Priority", "7"}
             << JournalEntry{"setString", "Alarming:Boolean:AckType", "Manual"}
             << JournalEntry{"setString", "Alarming:Boolean:Area", "Hall"}
             << JournalEntry{"setString", "Alarming:Boolean:Description", "Pump failed"}
             << JournalEntry{"setBool", "Alarming:Boolean:AllowLog", "false"}
             << JournalEntry{"setString", "Alarming:Boolean:AlarmOn", "Low"}
             << JournalEntry{"setBool", "Alarming:Status:Enabled", "false"};
    QCOMPARE(set.journal(), expected);
}

void AlarmingPageTest::parentWithoutHostKeepsTheHost_data()
{
    QTest::addColumn<bool>("hostWidget");
    QTest::newRow("plain widget") << false;
    QTest::newRow("host widget without context") << true;
}

// A page made inside a parent that yields no host context leaves the earlier
// page's host in place and listens to nobody; it still builds its tables.
void AlarmingPageTest::parentWithoutHostKeepsTheHost()
{
    // Two ways to have no host: a parent that is no host widget at all, and a host widget whose
    // context is null.
    QFETCH(bool, hostWidget);
    HostedPage hosted;
    std::unique_ptr<QWidget> parent(hostWidget ? new RefHostPageWidget(nullptr) : new QWidget);
    auto *second = new AlarmingPage;
    second->addRef();
    second->createWidget(parent.get());

    // Both globals still name the first page and its host, although a second page was built after
    // them.
    QCOMPARE(orv::variable::dialog::plugins::currentHostContext, &hosted.context);
    QCOMPARE(orv::variable::dialog::plugins::currentPage,
             static_cast<orv::variable::dialog::Page *>(hosted.page));
    // The count stays at 1, the first page's own registration.
    QCOMPARE(hosted.context.events().listenerCount(), 1);
    QCOMPARE(parent->findChild<QStackedWidget *>()->count(), 4);
    // Released while its parent still exists, in the same order as in Hosted.
    second->release();
}

// The mode flag selects the help file. An answer of 0 is success; 1 and -3 stand for any other
// answer and make help() return false.
void AlarmingPageTest::help_data()
{
    QTest::addColumn<bool>("mode");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << false << 0 << "quillet.chm" << true;
    QTest::newRow("mode flag set") << true << 0 << "brask.chm" << true;
    QTest::newRow("not shown") << false << 1 << "quillet.chm" << false;
    QTest::newRow("other failure") << true << -3 << "brask.chm" << false;
}

void AlarmingPageTest::help()
{
    QFETCH(bool, mode);
    QFETCH(int, answer);
    QFETCH(QString, file);
    QFETCH(bool, shown);
    HostedPage hosted;
    hosted.context.services().setModeFlag(mode);
    // The handler ignores the file and page it is given and returns the row's answer; the context
    // records the call itself.
    hosted.context.setHelpHandler([answer](const QString &, const QString &) { return answer; });
    QCOMPARE(hosted.page->help(), shown);
    // Exactly one call is expected, also when it fails: the page does not try a second time or
    // with the other file.
    QCOMPARE(hosted.context.helpCalls(),
             (QList<QPair<QString, QString>>{{"alarms_page.html", file}}));
}

// A switch needs an event of kind 1, the category in the set and a type that belongs to another
// table. Each row takes away one of the three; codes 1 and 5 share table 0.
void AlarmingPageTest::eventsThatChangeNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withCategory");
    QTest::addColumn<int>("code");
    QTest::newRow("other kind") << 2 << true << 10;
    QTest::newRow("without the category") << 1 << false << 10;
    QTest::newRow("same view") << 1 << true << 5;
}

void AlarmingPageTest::eventsThatChangeNothing()
{
    QFETCH(int, kind);
    QFETCH(bool, withCategory);
    QFETCH(int, code);
    HostedPage hosted;
    RefPropertySet set;
    set.setDataType(hosted.type(1));
    hosted.page->load(&set);
    if (withCategory)
        set.addCategoryName("Alarming");
    // Changed behind the page's back after the load, as a host does before it announces the
    // change.
    set.setDataType(hosted.type(code));
    const RefPropertySet before = set;

    set.setJournaling(true);
    RefDialogEvent event(kind, &set);
    hosted.context.events().deliver(event);
    QCOMPARE(hosted.stack()->currentIndex(), 0);
    // The page may read the set to decide what to do, so reads are allowed; any write or category
    // change fails with its name.
    for (const JournalEntry &entry : set.journal())
        QVERIFY2(!entry.operation.startsWith("set") && entry.operation != "addCategory" &&
                     entry.operation != "removeCategory",
                 qPrintable(entry.operation + " " + entry.key));
    QVERIFY(set == before);
}

void AlarmingPageTest::eventThatChangesTheTypeSwitchesAndStores()
{
    HostedPage hosted;
    RefPropertySet set;
    set.setDataType(hosted.type(1));
    hosted.page->load(&set);
    // Without the category in the set, the page would ignore the event.
    set.addCategoryName("Alarming");
    set.setDataType(hosted.type(13));
    // The only bit-array property present before the event, so the others the page writes come
    // from its defaults.
    set.putUInt("Alarming:BitArray:InvertMask", 5);

    set.setJournaling(true);
    RefDialogEvent event(1, &set);
    hosted.context.events().deliver(event);
    QCOMPARE(hosted.stack()->currentIndex(), 2);
    // Stored with include true: every alarm off, then the bit-array view's.
    QCOMPARE(set.boolValue("Alarming:HiHi:Enabled"), std::optional<bool>(false));
    // The set held no select mask, so the default with all 32 bits set is stored.
    QCOMPARE(set.uintValue("Alarming:BitArray:SelectMask"),
             std::optional<std::uint32_t>(0xFFFFFFFFu));
    // The final write of a full store, which shows that the event carried it through to the end.
    QCOMPARE(set.journal().last(),
             (JournalEntry{"setBool", "Alarming:EventOnDataChange", "false"}));
}

void AlarmingPageTest::eventsForAPageWithoutWidgets_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("ignored kind") << 2;
    QTest::newRow("type changed") << 1;
}

// createWidget registers the listener before it builds anything: when the
// building then fails, the host's events still reach the page, which has
// nothing to show and returns quietly, in a debug build too.
void AlarmingPageTest::eventsForAPageWithoutWidgets()
{
    QFETCH(int, kind);
    RefHostContext context;
    auto *page = new AlarmingPage;
    page->addRef();
    // Registered by hand and without createWidget, which gives the page a listener's duties but no
    // stack of tables.
    context.events().addListener(page);
    RefPropertySet set;
    set.addCategoryName("Alarming");
    set.setDataType(context.services().typeHandle(10));
    // Type 10 with the category present would call for a switch and a store, yet the set must come
    // out unchanged.
    const RefPropertySet before = set;
    RefDialogEvent event(kind, &set);
    context.events().deliver(event);
    QVERIFY(set == before);
    // Undoes the registration above while the page still exists, so the event source is not left
    // with a pointer to a released page.
    context.events().removeListener(page);
    page->release();
}

// Provides main() with a QApplication, which the page's widgets need. The moc include has to
// follow the class declared in this .cpp file.
QTEST_MAIN(AlarmingPageTest)
#include "AlarmingPageTest.moc"
