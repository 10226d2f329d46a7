// The Boolean and bit-array alarms: their alarm-on texts and masks, written
// also when disabled, and their defaults for missing keys.

#include "AlarmTestSupport.h"

#include "tests/host/JournalQTest.h"
#include "variable/dialog/plugins/alarming/BitArrayAlarm.h"
#include "variable/dialog/plugins/alarming/BooleanAlarm.h"

#include <QtTest>

using namespace alarmtest;
using namespace orv::variable::dialog::plugins;

namespace {

// Runs two alarm classes against an in-memory property set and checks both the values that result
// and the calls made on the set. The read tests fill the set, take out at most one common and one
// specific key, and then let an alarm holding other values read it. The write tests start from an
// empty set and compare its whole journal with the expected calls, so an extra, absent or
// reordered call fails. Journaling is switched on just before the alarm is used, and the prefixes
// must equal the ones the alarms build their keys from.
const QString booleanPrefix = QStringLiteral("Alarming:Boolean");
const QString bitArrayPrefix = QStringLiteral("Alarming:BitArray");
// The umlaut makes the common settings cover text outside ASCII too. The first value, true, is the
// enabled state, opposite to the one the factories below give.
const CommonSettings hostSettings{true, 200, "Tür", "Manual", "Eingang", "offen", false};

// Only the alarm-on text varies between tests. The alarm starts disabled, so enabled() can turn
// true only through read or applyCommon.
BooleanAlarm makeBoolean(const QString &alarmOn)
{
    return BooleanAlarm(false, "Boolean", alarmOn, 500, "", "", "", false);
}

BitArrayAlarm makeBitArray(const QString &alarmOn, std::uint32_t invertMask,
                           std::uint32_t selectMask)
{
    return BitArrayAlarm(false, "BitArray", alarmOn, invertMask, selectMask, 500, "", "", "",
                         false);
}

} // namespace

class BooleanBitArrayAlarmTest : public QObject {
    Q_OBJECT

private slots:
    void booleanRead_data();
    void booleanRead();
    void booleanWrite_data();
    void booleanWrite();
    void bitArrayRead_data();
    void bitArrayRead();
    void bitArrayWrite_data();
    void bitArrayWrite();
};

void BooleanBitArrayAlarmTest::booleanRead_data()
{
    // A null array means that the key is left out of the set. An empty but non-null array would
    // count as present, since the test asks isNull().
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<bool>("commonComplete");
    QTest::addColumn<QString>("alarmOn");

    QTest::newRow("present") << QByteArray("Off") << true << "Off";
    QTest::newRow("non-ASCII") << QByteArray("Geschlossen Ä") << true << "Geschlossen Ä";
    QTest::newRow("missing") << QByteArray() << true << "High";
    // The alarm-on text is still read when a common key is absent, but the alarm ends up disabled.
    QTest::newRow("common key missing") << QByteArray("Off") << false << "Off";
}

// A missing ":AlarmOn" gives "High", whatever the alarm held before.
void BooleanBitArrayAlarmTest::booleanRead()
{
    QFETCH(QByteArray, host);
    QFETCH(bool, commonComplete);
    QFETCH(QString, alarmOn);
    RefPropertySet set;
    putCommon(set, booleanPrefix, hostSettings);
    // Only this one key goes; the set still says that the alarm is enabled, so the expected false
    // comes from the incomplete common settings.
    if (!commonComplete)
        set.remove("Alarming:Boolean:AllowLog");
    if (!host.isNull())
        set.putString("Alarming:Boolean:AlarmOn", host.toStdString());
    set.setJournaling(true);
    // "Low" is neither a host value of the rows nor the default, so a text left over from before
    // the read would be noticed.
    BooleanAlarm alarm = makeBoolean("Low");

    alarm.read(set);

    // The alarm-on key has to be the last one asked for, even after an absent common key. The
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(set.journal().last(),
             (JournalEntry{"getString", booleanPrefix + ":AlarmOn",
                           host.isNull() ? "NotFound" : QString::fromUtf8(host)}));
    QCOMPARE(alarm.alarmOn(), alarmOn);
    QCOMPARE(alarm.enabled(), commonComplete);
}

void BooleanBitArrayAlarmTest::booleanWrite_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void BooleanBitArrayAlarmTest::booleanWrite()
{
    QFETCH(bool, enabled);
    CommonSettings settings = hostSettings;
    settings.enabled = enabled;
    BooleanAlarm alarm = makeBoolean("Zu Ö");
    applyCommon(alarm, settings);
    RefPropertySet set;
    set.setJournaling(true);

    alarm.write(set);

    // The common settings come first and the alarm's own key after them. A disabled alarm has to
    // make the same calls, differing only in the enabled value.
    Journal expected = commonWrites(booleanPrefix, settings);
    expected << JournalEntry{"setString", booleanPrefix + ":AlarmOn", "Zu Ö"};
    QCOMPARE(set.journal(), expected);
}

void BooleanBitArrayAlarmTest::bitArrayRead_data()
{
    // An index into the keys array of bitArrayRead, or -1 to leave all three keys in place.
    QTest::addColumn<int>("firstMissing");
    QTest::addColumn<bool>("commonComplete");
    QTest::addColumn<QString>("alarmOn");
    QTest::addColumn<uint>("invertMask");
    QTest::addColumn<uint>("selectMask");

    // The host holds "All Set", 0x0F and 0xF0 unless one key is missing.
    QTest::newRow("all present") << -1 << true << "All Set" << 0x0Fu << 0xF0u;
    QTest::newRow(":AlarmOn missing") << 0 << true << "Any" << 0u << 0xFFFFFFFFu;
    // The set still holds 0xF0 as select mask, but the read has stopped before it, so the default
    // 0xFFFFFFFF is expected.
    QTest::newRow(":InvertMask missing") << 1 << true << "All Set" << 0u << 0xFFFFFFFFu;
    // The invert mask 0x0F was read before the stop and stays; only the select mask falls back.
    QTest::newRow(":SelectMask missing") << 2 << true << "All Set" << 0x0Fu << 0xFFFFFFFFu;
    QTest::newRow("common key missing") << -1 << false << "All Set" << 0x0Fu << 0xF0u;
}

// The reads stop at the first missing key; from there on the defaults hold,
// also for a mask the host has.
void BooleanBitArrayAlarmTest::bitArrayRead()
{
    QFETCH(int, firstMissing);
    QFETCH(bool, commonComplete);
    QFETCH(QString, alarmOn);
    QFETCH(uint, invertMask);
    QFETCH(uint, selectMask);
    // Listed in the order in which the alarm reads them; firstMissing relies on that order.
    const std::string keys[] = {"Alarming:BitArray:AlarmOn", "Alarming:BitArray:InvertMask",
                                "Alarming:BitArray:SelectMask"};
    RefPropertySet set;
    putCommon(set, bitArrayPrefix, hostSettings);
    if (!commonComplete)
        set.remove("Alarming:BitArray:Name");
    set.putString(keys[0], "All Set");
    set.putUInt(keys[1], 0x0Fu);
    set.putUInt(keys[2], 0xF0u);
    if (firstMissing >= 0)
        set.remove(keys[firstMissing]);
    set.setJournaling(true);
    // These three values are neither the host's nor the defaults, so a field that read leaves
    // untouched fails the comparison.
    BitArrayAlarm alarm = makeBitArray("All Clear", 0x1234u, 0x5678u);

    alarm.read(set);

    // The absent key must be the last one asked for, which shows that no later key was tried.
    if (firstMissing >= 0)
        QCOMPARE(set.journal().last().key, QString::fromStdString(keys[firstMissing]));
    QCOMPARE(alarm.alarmOn(), alarmOn);
    QCOMPARE(alarm.invertMask(), std::uint32_t(invertMask));
    QCOMPARE(alarm.selectMask(), std::uint32_t(selectMask));
    QCOMPARE(alarm.enabled(), commonComplete);
}

void BooleanBitArrayAlarmTest::bitArrayWrite_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void BooleanBitArrayAlarmTest::bitArrayWrite()
{
    QFETCH(bool, enabled);
    CommonSettings settings = hostSettings;
    settings.enabled = enabled;
    // 0x80000001 has its top bit set and is 2147483649 unsigned; as a signed 32-bit number it
    // would be negative, which the journal's decimal text would reveal.
    BitArrayAlarm alarm = makeBitArray("Any Clear", 0x80000001u, 0xFFFFFFFFu);
    applyCommon(alarm, settings);
    RefPropertySet set;
    set.setJournaling(true);

    alarm.write(set);

    Journal expected = commonWrites(bitArrayPrefix, settings);
    expected << JournalEntry{"setString", bitArrayPrefix + ":AlarmOn", "Any Clear"}
             << JournalEntry{"setUInt", bitArrayPrefix + ":InvertMask", "2147483649"}
             << JournalEntry{"setUInt", bitArrayPrefix + ":SelectMask", "4294967295"};
    QCOMPARE(set.journal(), expected);
}

// The alarms are tested without widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(BooleanBitArrayAlarmTest)
#include "BooleanBitArrayAlarmTest.moc"
