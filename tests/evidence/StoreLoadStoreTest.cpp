// Store after load after store writes the same property set: a variable whose
// dialog is opened and applied again and again without edits keeps its values
// to the last bit; and a store after a load writes every setting of every
// alarm shown, as it was read.

#include "ViewTypeCodes.h"
#include "host/reference/RefHostContext.h"
#include "host/reference/RefHostPageWidget.h"
#include "host/reference/RefPropertySet.h"
#include "variable/dialog/plugins/alarming/AlarmView.h"
#include "variable/dialog/plugins/alarming/AlarmingPage.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"
#include "variable/dialog/plugins/alarming/TableModelBase.h"

#include <QStackedWidget>
#include <QtTest>

#include <limits>

using orv::host::RefHostContext;
using orv::host::RefHostPageWidget;
using orv::host::RefPropertySet;
using orv::variable::dialog::plugins::Alarm;
using orv::variable::dialog::plugins::AlarmingPage;

// Each slot runs once per row of its _data function and builds its own context, widget and page,
// so rows share nothing but the two global pointers cleared at the end. One test stores back into
// the set it loaded from, the other into an empty set.
class StoreLoadStoreTest : public QObject {
    Q_OBJECT

private slots:
    void levelAlarm_data();
    void levelAlarm();
    void everySettingKept_data();
    void everySettingKept();
};

// The limit is 50 except in the last row, so a failing row points at the deadband alone.
void StoreLoadStoreTest::levelAlarm_data()
{
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("deadband");
    // 0.062 drifted by a unit in the last place on every apply.
    QTest::newRow("deadband 0.062") << 50.0 << 0.062;
    QTest::newRow("deadband 0.031") << 50.0 << 0.031;
    QTest::newRow("deadband 0.1188") << 50.0 << 0.1188;
    QTest::newRow("deadband 961.5463801165369") << 50.0 << 961.5463801165369;
    // Finite, but close enough to the top of the double range that a factor of 100 would turn it
    // into infinity.
    QTest::newRow("huge deadband") << 50.0 << 1e307;
    // The smallest positive double: halving it gives zero, so a scaling down on the way would lose
    // the value.
    QTest::newRow("tiny deadband") << 50.0 << 4.9e-324;
    // Arithmetic on infinity easily yields NaN, as in infinity minus infinity; the value must come
    // through load and store unchanged.
    QTest::newRow("infinite limit") << std::numeric_limits<double>::infinity() << 0.01;
}

// Compares the second store with the first rather than with the values put in, so whatever the
// page adds or normalises on the first store is on both sides; after that nothing may move.
void StoreLoadStoreTest::levelAlarm()
{
    QFETCH(double, limit);
    QFETCH(double, deadband);
    RefHostContext context;
    RefHostPageWidget widget(&context);
    auto *page = new AlarmingPage;
    // This reference is given back by release() at the end; the test never deletes the page
    // itself. The widget and the context are locals declared earlier, so they outlive that
    // release.
    page->addRef();
    page->createWidget(&widget);

    RefPropertySet set;
    // Code 1 is the analog entry of viewTypeCodes. The type is in the set before load, which reads
    // the alarm keys from the same set.
    set.setDataType(context.services().typeHandle(1));
    set.putBool("Alarming:HiHi:Enabled", true);
    set.putInt("Alarming:HiHi:Priority", 5);
    for (const char *suffix : {":Name", ":AckType", ":Area", ":Description"})
        set.putString(std::string("Alarming:HiHi") + suffix, "x");
    set.putBool("Alarming:HiHi:AllowLog", true);
    set.putDouble("Alarming:HiHi:Limit", limit);
    set.putDouble("Alarming:HiHi:Deadband", deadband);

    page->load(&set);
    page->store(&set, true);
    // A copy is needed because the next store writes into set again; a reference would compare the
    // set with itself.
    const RefPropertySet first = set;
    page->load(&set);
    page->store(&set, true);
    QCOMPARE(set.describeAll(), first.describeAll());

    page->release();
    // The context dies with this function, so the global pointers are reset to leave no dangling
    // address for the next row.
    orv::variable::dialog::plugins::currentHostContext = nullptr;
    orv::variable::dialog::plugins::currentPage = nullptr;
}

void StoreLoadStoreTest::everySettingKept_data()
{
    // One row per view, named after its code, such as "type 13" for the bit array.
    QTest::addColumn<int>("typeCode");
    for (const int code : viewTypeCodes)
        QTest::addRow("type %d", code) << code;
}

// A variable with every setting of every alarm switched on and away from its
// default, loaded and stored into an empty variable: each setting of each
// alarm of the shown view arrives as it was.
void StoreLoadStoreTest::everySettingKept()
{
    QFETCH(int, typeCode);
    RefHostContext context;
    RefHostPageWidget widget(&context);
    auto *page = new AlarmingPage;
    page->addRef();
    page->createWidget(&widget);

    RefPropertySet set;
    set.setDataType(context.services().typeHandle(typeCode));
    // All eight alarms are filled whatever the data type, so the list needs no knowledge of which
    // view shows which alarm; the check further down picks out those shown.
    for (const char *prefix :
         {"Alarming:HiHi", "Alarming:Hi", "Alarming:Lo", "Alarming:LoLo", "Alarming:ROC",
          "Alarming:Status", "Alarming:Boolean", "Alarming:BitArray"}) {
        const std::string p = prefix;
        set.putBool(p + ":Enabled", true);
        set.putInt(p + ":Priority", 321);
        // The prefix makes each name unique, so settings swapped between two alarms would be
        // noticed. The escapes are UTF-8 for é; the area below holds a character outside Latin-1,
        // which an 8-bit conversion would lose.
        set.putString(p + ":Name", "Temp\xc3\xa9rature " + p);
        set.putString(p + ":AckType", "Manual");
        set.putString(p + ":Area", "Hall \xe6\xb8\xa9");
        set.putString(p + ":Description", "d");
        set.putBool(p + ":AllowLog", false);
        set.putDouble(p + ":Limit", 12.5);
        set.putDouble(p + ":Deadband", 0.062);
        set.putDouble(p + ":ROCChange", 2.25);
        set.putUInt(p + ":ROCTime", 17);
        set.putString(p + ":AlarmOn", "Low");
        // The two masks differ, bits 4 to 7 here against 4 to 11 below, so writing one under the
        // other's key fails the test.
        set.putUInt(p + ":InvertMask", 0x00F0u);
        set.putUInt(p + ":SelectMask", 0x0FF0u);
    }
    set.putBool("Alarming:EventOnDataChange", true);
    page->load(&set);
    // Starts without alarm keys: storing into the loaded set would hide a key the page forgot to
    // write, since its old value would still be there. Only the data type is carried over.
    RefPropertySet stored;
    stored.setDataType(set.dataTypeHandle());
    page->store(&stored, true);

    // The alarms the shown view holds write all of their settings; no key
    // of theirs is left out, none changes.
    const auto *view = static_cast<orv::variable::dialog::plugins::AlarmView *>(
        widget.findChild<QStackedWidget *>()->currentWidget());
    // The cast is unchecked and relies on the view having a model derived from TableModelBase,
    // which gives access to the alarms themselves.
    const auto &model =
        *static_cast<const orv::variable::dialog::plugins::TableModelBase *>(view->model());
    QStringList missing;
    for (int row = 0; row < model.alarmCount(); ++row) {
        const Alarm &alarm = *model.alarms()[row];
        // These seven settings are expected of every alarm; the switch adds those of its kind. A
        // level alarm is thus checked for nine keys, a bit array alarm for ten.
        QStringList suffixes{":Enabled", ":Priority",    ":Name",    ":AckType",
                             ":Area",    ":Description", ":AllowLog"};
        switch (alarm.kind()) {
        case orv::variable::dialog::plugins::kindLevel:
            suffixes << ":Limit"
                     << ":Deadband";
            break;
        case orv::variable::dialog::plugins::kindRateOfChange:
            suffixes << ":ROCChange"
                     << ":ROCTime";
            break;
        case orv::variable::dialog::plugins::kindBoolean:
            suffixes << ":AlarmOn";
            break;
        case orv::variable::dialog::plugins::kindBitArray:
            suffixes << ":AlarmOn"
                     << ":InvertMask"
                     << ":SelectMask";
            break;
        default:
            break;
        }
        for (const QString &suffix : suffixes) {
            // Prefix and suffix give the full key, for example "Alarming:HiHi" and ":Limit" give
            // "Alarming:HiHi:Limit".
            const std::string key = alarm.keyPrefix().c_str() + suffix.toStdString();
            // Differences are collected instead of failing at once, so one run lists each lost or
            // changed key with what was stored for it.
            if (stored.value(key) != set.value(key))
                missing << QString::fromStdString(key) + ": " + stored.describe(key);
        }
    }
    QCOMPARE(missing, QStringList());

    page->release();
    orv::variable::dialog::plugins::currentHostContext = nullptr;
    orv::variable::dialog::plugins::currentPage = nullptr;
}

// The page creates widgets, so this main has to set up a full application object, not a GUI-less
// one.
QTEST_MAIN(StoreLoadStoreTest)
#include "StoreLoadStoreTest.moc"
