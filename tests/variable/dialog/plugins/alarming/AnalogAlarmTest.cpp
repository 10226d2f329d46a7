// Level alarms: limit and deadband in the host, and the limit kept inside the
// range of the variable's data type.

#include "AlarmTestSupport.h"

#include "host/reference/RefHostServices.h"
#include "tests/host/JournalQTest.h"
#include "variable/dialog/HostServices.h"
#include "variable/dialog/plugins/alarming/AnalogAlarm.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace alarmtest;
using namespace orv::variable::dialog;
using namespace orv::variable::dialog::plugins;

namespace {

// Fills a property set with one HI_HI alarm, lets an AnalogAlarm read it, and compares the limit,
// deadband, range and type code the alarm ends up with; the write test goes the other way and
// checks the recorded calls. An InstalledHost must exist before putHiHi, because the type handle
// stored in the set comes from that host's services. Doubles are compared through exact(), which
// gives the same text form the journal holds, so the last bit counts and a NaN can match a NaN.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
const QString prefix = QStringLiteral("Alarming:HiHi");
// Differs from what makeHiHi passes, for example 800 against 500 and enabled against disabled, so
// a field that read() leaves alone shows up in the comparison.
const CommonSettings hostSettings{true, 800, "Hoch", "Manual", "Halle 2", "Füllstand", true};

// The deadband here is in percent, as the alarm holds it, while putHiHi takes the host's fraction:
// 7.0 here corresponds to 0.07 there.
AnalogAlarm makeHiHi(double limit, double deadband)
{
    return AnalogAlarm(false, "HI_HI", "HiHi", "HiHi", 500, "", "", "", false, limit, deadband);
}

// The host's HI_HI alarm of a variable of the given type.
void putHiHi(RefPropertySet &set, InstalledHost &host, std::int32_t code, double limit,
             double deadband)
{
    putCommon(set, prefix, hostSettings);
    set.putDouble("Alarming:HiHi:Limit", limit);
    set.putDouble("Alarming:HiHi:Deadband", deadband);
    // The set holds only a handle. The alarm has to turn it into a type code during read(), which
    // is why the host must still be installed at that point.
    set.setDataType(host.context.services().typeHandle(code));
}

} // namespace

// Qt Test runs the private slots as tests and takes a slot ending in _data as the row table of the
// slot with the same name. Both names of a pair must change together, or QFETCH finds no columns.
class AnalogAlarmTest : public QObject {
    Q_OBJECT

private slots:
    void startsUnbounded();
    void read();
    void write_data();
    void write();
    void limitAndDeadbandTogether_data();
    void limitAndDeadbandTogether();
    void ownKeysReadWithoutCommonOnes();
    void limitInTypeRange_data();
    void limitInTypeRange();
    void unknownType_data();
    void unknownType();
};

// The level-order check and the level editor may look before the first load.
void AnalogAlarmTest::startsUnbounded()
{
    // No host is installed and nothing is read, so the range and the type code come from
    // construction alone.
    const AnalogAlarm alarm = makeHiHi(1000.0, 2.0);

    QCOMPARE(alarm.kind(), int(kindLevel));
    QCOMPARE(exact(alarm.limit()), exact(1000.0));
    QCOMPARE(exact(alarm.rangeMinimum()), exact(-infinity));
    QCOMPARE(exact(alarm.rangeMaximum()), exact(infinity));
    QCOMPARE(alarm.dataTypeCode(), int(typeDouble));
}

void AnalogAlarmTest::read()
{
    InstalledHost host;
    RefPropertySet set;
    putHiHi(set, host, typeDouble, 12.5, 0.07);
    // Switched on after the set is filled, so that the journal compared below covers what read()
    // does.
    set.setJournaling(true);
    AnalogAlarm alarm = makeHiHi(0.0, 0.0);

    alarm.read(set);

    // The whole journal is compared, so an added, dropped or reordered call fails. The data type
    // is asked for last, after both numbers: the limit is fitted to the type once it has been
    // read.
    Journal expected = commonReads(prefix, hostSettings);
    expected << JournalEntry{"getDouble", prefix + ":Limit", "12.5"}
             << JournalEntry{"getDouble", prefix + ":Deadband", exact(0.07)}
             << JournalEntry{"dataType", "", QString::number(set.dataTypeHandle().token)};
    QCOMPARE(set.journal(), expected);
    ALARMTEST_COMPARE_COMMON(alarm, hostSettings);
    QCOMPARE(exact(alarm.limit()), exact(12.5));
    // The host holds a fraction, the alarm percent.
    QCOMPARE(exact(alarm.deadband()), exact(0.07 * 100.0));
}

void AnalogAlarmTest::write_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

// A disabled level alarm writes ":Enabled" alone.
void AnalogAlarmTest::write()
{
    QFETCH(bool, enabled);
    CommonSettings settings = hostSettings;
    settings.enabled = enabled;
    // 3.1 x 0.01 and 3.1 / 100 differ in the last bit.
    AnalogAlarm alarm = makeHiHi(-12.5, 3.1);
    applyCommon(alarm, settings);
    RefPropertySet set;
    set.setJournaling(true);

    alarm.write(set);

    Journal expected = commonWrites(prefix, settings);
    // The limit goes out unchanged and the percent become a fraction again, 3.1 to about 0.031.
    // The data type is not asked for when writing.
    if (enabled)
        expected << JournalEntry{"setDouble", prefix + ":Limit", "-12.5"}
                 << JournalEntry{"setDouble", prefix + ":Deadband", exact(3.1 * 0.01)};
    QCOMPARE(set.journal(), expected);
}

void AnalogAlarmTest::limitAndDeadbandTogether_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("wrongType");

    QTest::newRow("limit missing") << "Alarming:HiHi:Limit" << false;
    QTest::newRow("deadband missing") << "Alarming:HiHi:Deadband" << false;
    QTest::newRow("limit of another type") << "Alarming:HiHi:Limit" << true;
    QTest::newRow("deadband of another type") << "Alarming:HiHi:Deadband" << true;
}

// Without both, the alarm keeps both; its old limit must still fit the type of
// the variable loaded now.
void AnalogAlarmTest::limitAndDeadbandTogether()
{
    QFETCH(QString, key);
    QFETCH(bool, wrongType);
    InstalledHost host;
    RefPropertySet set;
    // The values offered, 12.0 and 0.5, would give a limit of 12 and a deadband of 50. Neither may
    // appear, even though one of the two keys is still readable.
    putHiHi(set, host, typeUInt8, 12.0, 0.5);
    // An integer under the key counts as no value: it is not converted to a double.
    if (wrongType)
        set.putInt(key.toStdString(), 12);
    else
        set.remove(key.toStdString());
    AnalogAlarm alarm = makeHiHi(300.5, 7.0);

    alarm.read(set);

    // The kept 300.5 lies above the UInt8 range of 0 to 255 and becomes 255. The kept 7.0 is
    // already in percent and must not be multiplied by 100 again.
    QCOMPARE(exact(alarm.limit()), exact(255.0));
    QCOMPARE(exact(alarm.deadband()), exact(7.0));
    QCOMPARE(exact(alarm.rangeMaximum()), exact(255.0));
}

void AnalogAlarmTest::ownKeysReadWithoutCommonOnes()
{
    InstalledHost host;
    RefPropertySet set;
    putHiHi(set, host, typeDouble, 40.0, 0.5);
    set.remove("Alarming:HiHi:Enabled");
    AnalogAlarm alarm = makeHiHi(0.0, 0.0);
    // Switched on first, so that the "off" checked below must come from read() and not from
    // makeHiHi.
    alarm.setEnabled(true);

    alarm.read(set);

    // A missing ":Enabled" key turns the alarm off but does not stop the read: limit and deadband
    // still arrive, 0.5 as 50 percent.
    QVERIFY(!alarm.enabled());
    QCOMPARE(exact(alarm.limit()), exact(40.0));
    QCOMPARE(exact(alarm.deadband()), exact(50.0));
}

void AnalogAlarmTest::limitInTypeRange_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("hostLimit");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    // A double cannot hold 2^63 - 1 or 2^64 - 1; the nearest values are 2^63 and 2^64. A limit
    // held at these bounds is one more than the largest integer of the type, so it must not be
    // cast to that type unchecked.
    const double int64Max = 9223372036854775808.0;   // 2^63
    const double uint64Max = 18446744073709551616.0; // 2^64

    // The floating types get neither bounds nor rounding. Even 1e300, far beyond what a float can
    // hold, stays as it is.
    QTest::newRow("float keeps decimals") << 0 << 12.7 << 12.7 << -infinity << infinity;
    QTest::newRow("float keeps huge") << 0 << 1e300 << 1e300 << -infinity << infinity;
    QTest::newRow("float keeps infinity") << 0 << -infinity << -infinity << -infinity << infinity;
    QTest::newRow("double keeps decimals") << 1 << -12.7 << -12.7 << -infinity << infinity;
    QTest::newRow("double keeps NaN") << 1 << notANumber << notANumber << -infinity << infinity;
    QTest::newRow("int8 above") << 2 << 300.0 << 127.0 << -128.0 << 127.0;
    QTest::newRow("int8 below") << 2 << -300.0 << -128.0 << -128.0 << 127.0;
    // Decimals are cut off, not rounded down: -12.7 becomes -12, not -13.
    QTest::newRow("int8 toward zero") << 2 << -12.7 << -12.0 << -128.0 << 127.0;
    QTest::newRow("uint8 above") << 3 << 300.0 << 255.0 << 0.0 << 255.0;
    QTest::newRow("uint8 below") << 3 << -7.0 << 0.0 << 0.0 << 255.0;
    QTest::newRow("uint8 toward zero") << 3 << 254.9 << 254.0 << 0.0 << 255.0;
    QTest::newRow("uint8 infinity") << 3 << infinity << 255.0 << 0.0 << 255.0;
    // NaN is neither above nor below a bound, so it passes through although the range is 0 to 255.
    QTest::newRow("uint8 NaN") << 3 << notANumber << notANumber << 0.0 << 255.0;
    QTest::newRow("int16 above") << 4 << 40000.0 << 32767.0 << -32768.0 << 32767.0;
    QTest::newRow("int16 below") << 4 << -40000.0 << -32768.0 << -32768.0 << 32767.0;
    QTest::newRow("uint16 above") << 5 << 70000.0 << 65535.0 << 0.0 << 65535.0;
    QTest::newRow("uint16 toward zero") << 5 << 65535.9 << 65535.0 << 0.0 << 65535.0;
    QTest::newRow("int32 toward zero") << 6 << 12.7 << 12.0 << -2147483648.0 << 2147483647.0;
    QTest::newRow("int32 negative toward zero")
        << 6 << -12.7 << -12.0 << -2147483648.0 << 2147483647.0;
    QTest::newRow("int32 above") << 6 << 3e9 << 2147483647.0 << -2147483648.0 << 2147483647.0;
    // Infinity is an ordinary out-of-range value for a bounded type and ends at the nearer bound.
    QTest::newRow("int32 minus infinity")
        << 6 << -infinity << -2147483648.0 << -2147483648.0 << 2147483647.0;
    QTest::newRow("uint32 above") << 7 << 5e9 << 4294967295.0 << 0.0 << 4294967295.0;
    QTest::newRow("uint32 below") << 7 << -1.0 << 0.0 << 0.0 << 4294967295.0;
    QTest::newRow("int64 above") << 8 << 1e19 << int64Max << -int64Max << int64Max;
    QTest::newRow("int64 below") << 8 << -1e19 << -int64Max << -int64Max << int64Max;
    QTest::newRow("int64 toward zero") << 8 << 12.7 << 12.0 << -int64Max << int64Max;
    QTest::newRow("uint64 above") << 9 << 1e20 << uint64Max << 0.0 << uint64Max;
    QTest::newRow("uint64 below") << 9 << -5.0 << 0.0 << 0.0 << uint64Max;
    // Any other type has no bounds, but counts as whole.
    QTest::newRow("Boolean") << 10 << 12.7 << 12.0 << -infinity << infinity;
    QTest::newRow("bit array") << 13 << -1e300 << -1e300 << -infinity << infinity;
    QTest::newRow("another code") << 42 << -12.7 << -12.0 << -infinity << infinity;
    QTest::newRow("another code, infinity") << 42 << infinity << infinity << -infinity << infinity;
}

void AnalogAlarmTest::limitInTypeRange()
{
    QFETCH(int, code);
    QFETCH(double, hostLimit);
    QFETCH(double, limit);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    InstalledHost host;
    RefPropertySet set;
    // The same deadband goes with every type, to show that neither the type's range nor the
    // cutting of decimals touches it.
    putHiHi(set, host, code, hostLimit, 0.1);
    AnalogAlarm alarm = makeHiHi(0.0, 0.0);

    alarm.read(set);

    QCOMPARE(exact(alarm.limit()), exact(limit));
    QCOMPARE(exact(alarm.rangeMinimum()), exact(minimum));
    QCOMPARE(exact(alarm.rangeMaximum()), exact(maximum));
    // The code is kept as the host gave it, even one such as 42 that has no range of its own.
    QCOMPARE(alarm.dataTypeCode(), code);
    QCOMPARE(exact(alarm.deadband()), exact(0.1 * 100.0));
}

void AnalogAlarmTest::unknownType_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("decoding fails") << "status";
    QTest::newRow("unknown handle") << "handle";
    QTest::newRow("no host context") << "context";
}

// A type the host cannot tell leaves the limit as read, unbounded and with
// its decimals, and the alarm no longer holds the previous variable's type.
void AnalogAlarmTest::unknownType()
{
    QFETCH(QString, failure);
    InstalledHost host;
    AnalogAlarm alarm = makeHiHi(0.0, 0.0);
    RefPropertySet previous;
    // The first read leaves the alarm with the range 0 to 255. If that survived the second read,
    // 300.7 would come out as 255.
    putHiHi(previous, host, typeUInt8, 10.0, 0.1);
    alarm.read(previous);
    RefPropertySet set;
    // Must come before the branches below: putHiHi needs the host's services and sets a good
    // handle, which the first two cases then replace.
    putHiHi(set, host, typeUInt8, 300.7, 0.1);
    if (failure == "status")
        set.setDataType(host.context.services().registerType(typeUInt8, false, 5));
    else if (failure == "handle")
        set.setDataType(DataTypeHandle{});
    else
        currentHostContext = nullptr;

    alarm.read(set);

    QCOMPARE(exact(alarm.limit()), exact(300.7));
    QCOMPARE(exact(alarm.rangeMinimum()), exact(-infinity));
    QCOMPARE(exact(alarm.rangeMaximum()), exact(infinity));
    // Falls back to the same state as a newly built alarm: double, without bounds.
    QCOMPARE(alarm.dataTypeCode(), int(typeDouble));
}

// Runs without a GUI application object. The .moc include below is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(AnalogAlarmTest)
#include "AnalogAlarmTest.moc"
