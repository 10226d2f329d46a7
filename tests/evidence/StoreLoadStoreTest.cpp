// Store after load after store writes the same property set: a variable whose
// dialog is opened and applied again and again without edits keeps its values
// to the last bit.

#include "host/reference/RefHostContext.h"
#include "host/reference/RefHostPageWidget.h"
#include "host/reference/RefPropertySet.h"
#include "variable/dialog/plugins/alarming/AlarmingPage.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"

#include <QtTest>

#include <limits>

using orv::host::RefHostContext;
using orv::host::RefHostPageWidget;
using orv::host::RefPropertySet;
using orv::variable::dialog::plugins::AlarmingPage;

class StoreLoadStoreTest : public QObject {
    Q_OBJECT

private slots:
    void levelAlarm_data();
    void levelAlarm();
};

void StoreLoadStoreTest::levelAlarm_data()
{
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("deadband");
    // 0.062 drifted by a unit in the last place on every apply.
    QTest::newRow("deadband 0.062") << 50.0 << 0.062;
    QTest::newRow("deadband 0.031") << 50.0 << 0.031;
    QTest::newRow("deadband 0.1188") << 50.0 << 0.1188;
    QTest::newRow("deadband 961.5463801165369") << 50.0 << 961.5463801165369;
    QTest::newRow("huge deadband") << 50.0 << 1e307;
    QTest::newRow("tiny deadband") << 50.0 << 4.9e-324;
    QTest::newRow("infinite limit") << std::numeric_limits<double>::infinity() << 0.01;
}

void StoreLoadStoreTest::levelAlarm()
{
    QFETCH(double, limit);
    QFETCH(double, deadband);
    RefHostContext context;
    RefHostPageWidget widget(&context);
    auto *page = new AlarmingPage;
    page->addRef();
    page->createWidget(&widget);

    RefPropertySet set;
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
    const RefPropertySet first = set;
    page->load(&set);
    page->store(&set, true);
    QCOMPARE(set.describeAll(), first.describeAll());

    page->release();
    orv::variable::dialog::plugins::currentHostContext = nullptr;
    orv::variable::dialog::plugins::currentPage = nullptr;
}

QTEST_MAIN(StoreLoadStoreTest)
#include "StoreLoadStoreTest.moc"
