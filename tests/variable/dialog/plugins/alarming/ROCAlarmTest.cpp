// The rate-of-change alarm: change and time under "Alarming:ROC", each read
// on its own.

#include "AlarmTestSupport.h"

#include "tests/host/JournalQTest.h"
#include "variable/dialog/plugins/alarming/ROCAlarm.h"

#include <QtTest>

using namespace alarmtest;
using namespace orv::variable::dialog::plugins;

namespace {

const QString prefix = QStringLiteral("Alarming:ROC");
// These values differ from the ones makeROC passes to the constructor, so a common field that
// read() or applyCommon() left alone would fail the comparison.
const CommonSettings hostSettings{true, 300, "Anstieg", "Automatic", "Halle 2", "schnell", true};

// The analog model's key is "ROC"; another one must not matter.
ROCAlarm makeROC(double change, std::uint32_t time)
{
    // The constructor takes the time third and the change last, the reverse of makeROC. Both are
    // numbers that convert silently, so swapping them would still compile.
    return ROCAlarm(false, "Other", time, 500, "", "", "", false, change);
}

} // namespace

class ROCAlarmTest : public QObject {
    Q_OBJECT

private slots:
    void read();
    // QtTest calls the slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void readEachOnItsOwn_data();
    void readEachOnItsOwn();
    void write_data();
    void write();
};

void ROCAlarmTest::read()
{
    RefPropertySet set;
    putCommon(set, prefix, hostSettings);
    set.putDouble("Alarming:ROC:ROCChange", 2.5);
    // Above 2147483647, the largest signed 32-bit value, so a detour through int on the way to
    // time() would show.
    set.putUInt("Alarming:ROC:ROCTime", 4000000000u);
    // Switched on only after the set is filled, so that the journal compared below holds the
    // accesses of read() and nothing from the preparation.
    set.setJournaling(true);
    ROCAlarm alarm = makeROC(5.0, 30);

    alarm.read(set);

    // The order counts as well: the common reads come first, then the change, then the time. An
    // additional access fails the comparison too.
    Journal expected = commonReads(prefix, hostSettings);
    expected << JournalEntry{"getDouble", prefix + ":ROCChange", "2.5"}
             << JournalEntry{"getUInt", prefix + ":ROCTime", "4000000000"};
    QCOMPARE(set.journal(), expected);
    ALARMTEST_COMPARE_COMMON(alarm, hostSettings);
    QCOMPARE(alarm.change(), 2.5);
    QCOMPARE(alarm.time(), 4000000000u);
}

void ROCAlarmTest::readEachOnItsOwn_data()
{
    // "present" stores the value in the type the alarm asks for, "int" stores it as a signed int,
    // and "missing" stores no key. A value of the wrong type counts as missing: a time of 7 put as
    // an int still gives 1.
    QTest::addColumn<QByteArray>("change");
    QTest::addColumn<QByteArray>("time");
    QTest::addColumn<bool>("commonComplete");
    QTest::addColumn<double>("expectedChange");
    QTest::addColumn<uint>("expectedTime");

    QTest::newRow("both") << QByteArray("present") << QByteArray("present") << true << 2.5 << 7u;
    QTest::newRow("change missing")
        << QByteArray("missing") << QByteArray("present") << true << 1.0 << 7u;
    QTest::newRow("time missing") << QByteArray("present") << QByteArray("missing") << true << 2.5
                                  << 1u;
    QTest::newRow("both missing") << QByteArray("missing") << QByteArray("missing") << true << 1.0
                                  << 1u;
    QTest::newRow("change of another type")
        << QByteArray("int") << QByteArray("present") << true << 1.0 << 7u;
    QTest::newRow("time of another type")
        << QByteArray("present") << QByteArray("int") << true << 2.5 << 1u;
    QTest::newRow("common key missing")
        << QByteArray("present") << QByteArray("present") << false << 2.5 << 7u;
}

// A missing value becomes 1, whatever the alarm held, and does not hinder
// the other one.
void ROCAlarmTest::readEachOnItsOwn()
{
    QFETCH(QByteArray, change);
    QFETCH(QByteArray, time);
    QFETCH(bool, commonComplete);
    QFETCH(double, expectedChange);
    QFETCH(uint, expectedTime);
    RefPropertySet set;
    putCommon(set, prefix, hostSettings);
    if (!commonComplete)
        set.remove("Alarming:ROC:Priority");
    if (change == "present")
        set.putDouble("Alarming:ROC:ROCChange", 2.5);
    else if (change == "int")
        set.putInt("Alarming:ROC:ROCChange", 2);
    if (time == "present")
        set.putUInt("Alarming:ROC:ROCTime", 7u);
    else if (time == "int")
        set.putInt("Alarming:ROC:ROCTime", 7);
    // Neither 5.0 nor 30 is an expected result of any row, so a value that read() merely left in
    // place is noticed.
    ROCAlarm alarm = makeROC(5.0, 30);

    alarm.read(set);

    QCOMPARE(exact(alarm.change()), exact(expectedChange));
    QCOMPARE(alarm.time(), std::uint32_t(expectedTime));
    // The stored ":Enabled" is true throughout. Without ":Priority" the alarm is nevertheless off
    // after the read, while change and time are still taken from the set.
    QCOMPARE(alarm.enabled(), commonComplete);
}

void ROCAlarmTest::write_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

// A disabled rate-of-change alarm writes ":Enabled" alone.
void ROCAlarmTest::write()
{
    QFETCH(bool, enabled);
    CommonSettings settings = hostSettings;
    settings.enabled = enabled;
    // A negative change and the largest 32-bit unsigned time: both must reach the set unclamped
    // and with their sign and range intact.
    ROCAlarm alarm = makeROC(-0.25, 4294967295u);
    applyCommon(alarm, settings);
    RefPropertySet set;
    set.setJournaling(true);

    alarm.write(set);

    // For the disabled row nothing is appended, so a write of change or time would make the
    // journals differ.
    Journal expected = commonWrites(prefix, settings);
    if (enabled)
        expected << JournalEntry{"setDouble", prefix + ":ROCChange", "-0.25"}
                 << JournalEntry{"setUInt", prefix + ":ROCTime", "4294967295"};
    QCOMPARE(set.journal(), expected);
}

QTEST_GUILESS_MAIN(ROCAlarmTest)
#include "ROCAlarmTest.moc"
