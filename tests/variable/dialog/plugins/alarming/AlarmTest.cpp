// The settings every alarm shares: key prefixes, reading and writing the
// common properties, and the acknowledgement-type choices from the catalog.

#include "AlarmTestSupport.h"
#include "MarkingTranslator.h"

#include "host/reference/AlarmingCatalog.h"
#include "host/reference/RefPropertyCatalog.h"
#include "host/reference/RefPropertyCategory.h"
#include "tests/host/JournalQTest.h"
#include "variable/dialog/plugins/alarming/AnalogAlarm.h"
#include "variable/dialog/plugins/alarming/BadStatusAlarm.h"
#include "variable/dialog/plugins/alarming/BitArrayAlarm.h"
#include "variable/dialog/plugins/alarming/BooleanAlarm.h"
#include "variable/dialog/plugins/alarming/BoundaryText.h"
#include "variable/dialog/plugins/alarming/ROCAlarm.h"

#include <QCoreApplication>
#include <QtTest>

#include <climits>
#include <memory>
#include <stdexcept>

using namespace alarmtest;
using namespace orv::variable::dialog::plugins;

namespace {

// Makes an alarm of the given kind with fixed settings, so that a test varies only kind and key. A
// kind outside the five cases gives null, so a new kind needs its own case here before a test row
// can use it.
std::unique_ptr<Alarm> makeAlarm(int kind, const QString &key)
{
    switch (kind) {
    case kindLevel:
        return std::make_unique<AnalogAlarm>(false, "HI_HI", key, key, 500, "", "", "", false, 0.0,
                                             0.0);
    case kindBadStatus:
        return std::make_unique<BadStatusAlarm>(false, key, 500, "", "", "", false);
    case kindRateOfChange:
        return std::make_unique<ROCAlarm>(false, key, 1u, 500, "", "", "", false, 1.0);
    case kindBoolean:
        return std::make_unique<BooleanAlarm>(false, key, "High", 500, "", "", "", false);
    case kindBitArray:
        return std::make_unique<BitArrayAlarm>(false, key, "Any", 0u, 0xFFFFFFFFu, 500, "", "", "",
                                               false);
    }
    return nullptr;
}

// The key prefix of bad-status alarms, whatever key they are constructed with.
const QString statusPrefix = QStringLiteral("Alarming:Status");

// Settings the host holds, and the different ones the alarm held before.
const CommonSettings hostSettings{true, 900, "Kessel", "Manual", "Nord", "Überdruck", true};
// Each field but enabled differs from hostSettings, so a value that was not read, or was changed
// by mistake, shows. Enabled is true in both, which makes a failed read visible when it turns the
// alarm off.
const CommonSettings previousSettings{true, 10, "Alt", "None", "Süd", "vorher", false};

// A host whose string getter fails with something other than a missing key.
class FailingPropertySet : public RefPropertySet {
public:
    // Replaces the string getter alone. A read therefore gets past the values of other types and
    // fails at its first text.
    void getString(const orv::tesk::DLLString &, orv::tesk::DLLString &) const override
    {
        throw std::runtime_error("host failure");
    }
};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs before its
// namesake and fills a table, and the namesake is then called once for each row. The slots share
// no members, so each sets up its own property set and, where needed, its own host.
class AlarmTest : public QObject {
    Q_OBJECT

private slots:
    void keyPrefixes_data();
    void keyPrefixes();
    void kindsAndTypeNames_data();
    void kindsAndTypeNames();
    void writeCommon_data();
    void writeCommon();
    void readCommon();
    void readIncomplete_data();
    void readIncomplete();
    void priorityBroughtIntoRange_data();
    void priorityBroughtIntoRange();
    void otherHostFailuresPass();
    void badStatusAlarmsShareProperties();
    void textsRoundTrip_data();
    void textsRoundTrip();
    void ackTypesAskedOnce_data();
    void ackTypesAskedOnce();
    void ackTypesUnavailable_data();
    void ackTypesUnavailable();
    void ackTypesWaitForHost();
};

void AlarmTest::keyPrefixes_data()
{
    // The column type must match the streamed value exactly, hence the int() casts on the kind
    // enumerators in the rows.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("level") << int(kindLevel) << "HiHi"
                           << "Alarming:HiHi";
    QTest::newRow("level, non-ASCII key") << int(kindLevel) << "Température"
                                          << "Alarming:Température";
    QTest::newRow("Boolean") << int(kindBoolean) << "Boolean"
                             << "Alarming:Boolean";
    QTest::newRow("bit array") << int(kindBitArray) << "BitArray"
                               << "Alarming:BitArray";
    QTest::newRow("rate of change") << int(kindRateOfChange) << "ROC"
                                    << "Alarming:ROC";
    // The rate-of-change and bad-status alarms have fixed prefixes; the rows with another key show
    // that the key does not get into them.
    QTest::newRow("rate of change, other key") << int(kindRateOfChange) << "Other"
                                               << "Alarming:ROC";
    QTest::newRow("bad status") << int(kindBadStatus) << "Status"
                                << "Alarming:Status";
    QTest::newRow("bad status, other key") << int(kindBadStatus) << "Boolean"
                                           << "Alarming:Status";
}

// Every property an alarm writes and reads lies under its key prefix, and
// what it writes it finds again.
void AlarmTest::keyPrefixes()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(QString, prefix);
    InstalledHost host;
    const std::unique_ptr<Alarm> alarm = makeAlarm(kind, key);
    QCOMPARE(fromDLLString(alarm->keyPrefix()), prefix);

    RefPropertySet set;
    set.setJournaling(true);
    alarm->setEnabled(true);
    alarm->write(set);
    alarm->read(set);

    // A missing common key would have disabled the alarm, so this shows that read() found what
    // write() stored.
    QVERIFY(alarm->enabled());
    // The journal holds writes and reads alike; dataType entries are left out of the check. The
    // added colon makes the match exact: without it, the prefix "Alarming:Hi" would also accept
    // keys under "Alarming:HiHi".
    for (const JournalEntry &entry : set.journal())
        if (entry.operation != "dataType")
            QVERIFY2(entry.key.startsWith(prefix + ":"), qPrintable(formatEntry(entry)));
}

void AlarmTest::kindsAndTypeNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typeName");

    // The level alarm's text is its model's, given untranslated.
    QTest::newRow("level") << int(kindLevel) << "HI_HI";
    // Angle brackets mark a text that went through the translator. The Boolean and bit-array names
    // carry none, so they must stay untranslated.
    QTest::newRow("bad status") << int(kindBadStatus) << "<Bad Status>";
    QTest::newRow("rate of change") << int(kindRateOfChange) << "<Rate of Change>";
    QTest::newRow("Boolean") << int(kindBoolean) << "Boolean";
    QTest::newRow("bit array") << int(kindBitArray) << "BitArray";
}

void AlarmTest::kindsAndTypeNames()
{
    QFETCH(int, kind);
    QFETCH(QString, typeName);
    MarkingTranslator translator;
    // Installed around the construction only. The names are read after the translator is gone, so
    // the marks show that an alarm translates its name when it is made and keeps the result.
    QCoreApplication::installTranslator(&translator);
    const std::unique_ptr<Alarm> alarm = makeAlarm(kind, "Key");
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(alarm->kind(), kind);
    QCOMPARE(alarm->typeName(), typeName);
}

void AlarmTest::writeCommon_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("disabled") << false;
}

void AlarmTest::writeCommon()
{
    QFETCH(bool, enabled);
    CommonSettings settings = hostSettings;
    settings.enabled = enabled;
    BadStatusAlarm alarm(false, "Status", 0, "", "", "", false);
    applyCommon(alarm, settings);
    RefPropertySet set;
    set.setJournaling(true);

    alarm.write(set);

    // Compares the whole journal, so an extra write, a missing one or a different order fails too.
    QCOMPARE(set.journal(), commonWrites(statusPrefix, settings));
}

void AlarmTest::readCommon()
{
    BadStatusAlarm alarm(false, "Status", 0, "", "", "", false);
    applyCommon(alarm, previousSettings);
    // The type name is not one of the stored properties, so reading must leave it alone.
    alarm.setTypeName("Shown");
    RefPropertySet set;
    putCommon(set, statusPrefix, hostSettings);
    // Switched on after the properties are in place, so that the journal holds just what read()
    // does.
    set.setJournaling(true);

    alarm.read(set);

    QCOMPARE(set.journal(), commonReads(statusPrefix, hostSettings));
    ALARMTEST_COMPARE_COMMON(alarm, hostSettings);
    QCOMPARE(alarm.typeName(), QString("Shown"));
}

void AlarmTest::readIncomplete_data()
{
    QTest::addColumn<int>("failingRead");
    QTest::addColumn<bool>("wrongType");

    // Listed in the order in which the alarm reads them. The test gets only the index and looks up
    // the key with commonReads(), so a different order here would put the wrong names on the rows.
    const char *const suffixes[] = {":Enabled", ":Priority",    ":Name",    ":AckType",
                                    ":Area",    ":Description", ":AllowLog"};
    for (int i = 0; i < 7; ++i) {
        QTest::addRow("%s missing", suffixes[i]) << i << false;
        QTest::addRow("%s of another type", suffixes[i]) << i << true;
    }
}

// One missing common key, or one of another type, leaves the alarm disabled
// with every other setting as it was; the reads stop there.
void AlarmTest::readIncomplete()
{
    QFETCH(int, failingRead);
    QFETCH(bool, wrongType);
    RefPropertySet set;
    putCommon(set, statusPrefix, hostSettings);
    // The expected journal supplies both the key to spoil and the getter used for it, which
    // decides what counts as a wrong type.
    const JournalEntry failing = commonReads(statusPrefix, hostSettings).at(failingRead);
    const std::string key = failing.key.toStdString();
    // A text key gets a number and any other key gets a text, so the key exists but its getter
    // cannot deliver it.
    if (!wrongType)
        set.remove(key);
    else if (failing.operation == "getString")
        set.putDouble(key, 1.0);
    else
        set.putString(key, "1");
    BadStatusAlarm alarm(false, "Status", 0, "", "", "", false);
    applyCommon(alarm, previousSettings);
    set.setJournaling(true);

    alarm.read(set);

    // Index 2, for ":Name", expects three entries: two good reads and the failing one. Nothing may
    // be read after that.
    QCOMPARE(set.journal().size(), failingRead + 1);
    // A value of another type is reported as NotFound, just like a missing key, so the alarm
    // handles both in one way.
    QCOMPARE(set.journal().last(), (JournalEntry{failing.operation, failing.key, "NotFound"}));
    // The reads before the failure succeeded, yet none of their values may show in the alarm. They
    // have to be held back until the last read is done.
    CommonSettings expected = previousSettings;
    expected.enabled = false;
    ALARMTEST_COMPARE_COMMON(alarm, expected);
}

void AlarmTest::priorityBroughtIntoRange_data()
{
    QTest::addColumn<int>("hostPriority");
    QTest::addColumn<int>("priority");

    // The range is 0 to 1000 with both ends included: -1 becomes 0 and 1001 becomes 1000. The two
    // int limits would expose a calculation that overflows.
    QTest::newRow("lowest") << INT_MIN << 0;
    QTest::newRow("below") << -3 << 0;
    QTest::newRow("just below") << -1 << 0;
    QTest::newRow("lower bound") << 0 << 0;
    QTest::newRow("inside") << 42 << 42;
    QTest::newRow("upper bound") << 1000 << 1000;
    QTest::newRow("just above") << 1001 << 1000;
    QTest::newRow("above") << 2500 << 1000;
    QTest::newRow("highest") << INT_MAX << 1000;
}

void AlarmTest::priorityBroughtIntoRange()
{
    QFETCH(int, hostPriority);
    QFETCH(int, priority);
    CommonSettings settings = hostSettings;
    settings.priority = hostPriority;
    RefPropertySet set;
    putCommon(set, statusPrefix, settings);
    BadStatusAlarm alarm(false, "Status", 0, "", "", "", false);

    alarm.read(set);

    // A priority out of range is corrected, not treated as a failed read, so the alarm stays
    // enabled.
    QVERIFY(alarm.enabled());
    QCOMPARE(alarm.priority(), priority);
}

// Only a missing key is the alarm's to handle; the host's own failures reach
// the caller, and the alarm is left disabled and otherwise unchanged.
void AlarmTest::otherHostFailuresPass()
{
    FailingPropertySet set;
    // All keys are present with the right types, which leaves the getter's own exception as the
    // only thing that can go wrong.
    putCommon(set, statusPrefix, hostSettings);
    BadStatusAlarm alarm(false, "Status", 0, "", "", "", false);
    applyCommon(alarm, previousSettings);

    // By the time the first text fails, the host's priority of 900 has been read. The alarm must
    // still show its former 10, even though the exception leaves read() early.
    QVERIFY_EXCEPTION_THROWN(alarm.read(set), std::runtime_error);

    CommonSettings expected = previousSettings;
    expected.enabled = false;
    ALARMTEST_COMPARE_COMMON(alarm, expected);
}

// The analog, Boolean, bit-array and default tables each have a bad-status
// alarm of their own key; one of them writes what the others read.
void AlarmTest::badStatusAlarmsShareProperties()
{
    // The keys differ, but both alarms use the "Alarming:Status" prefix, so they work on the same
    // properties.
    BadStatusAlarm analog(false, "Analog", 0, "", "", "", false);
    BadStatusAlarm boolean(false, "Boolean", 0, "", "", "", false);
    applyCommon(analog, hostSettings);
    RefPropertySet set;

    analog.write(set);
    boolean.read(set);

    ALARMTEST_COMPARE_COMMON(boolean, hostSettings);
}

void AlarmTest::textsRoundTrip_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII") << "Pump 1";
    QTest::newRow("Latin") << "Température";
    QTest::newRow("CJK") << "温度";
    // One character that takes two UTF-16 units and four UTF-8 bytes; handling the units one at a
    // time would break it.
    QTest::newRow("outside the BMP") << "Alarm \U0001F525";
    QTest::newRow("empty") << "";
    // Each of these characters takes two bytes in UTF-8, so the host receives about 400000 bytes
    // for each text.
    QTest::newRow("huge") << QString(200000, QChar(0x00E9));
}

// Texts reach the host as UTF-8 and come back unchanged, each in its field.
void AlarmTest::textsRoundTrip()
{
    QFETCH(QString, text);
    // Each field ends in its own letter, for example "Pump 1n" for the name and "Pump 1a" for the
    // acknowledgement type, so two swapped fields cannot pass as equal.
    const CommonSettings settings{true, 1, text + "n", text + "a", text + "r", text + "d", false};
    BadStatusAlarm writer(false, "Status", 0, "", "", "", false);
    applyCommon(writer, settings);
    BadStatusAlarm reader(false, "Status", 0, "", "", "", false);
    applyCommon(reader, previousSettings);
    RefPropertySet set;

    writer.write(set);
    reader.read(set);

    // Looks at the stored bytes directly. A wrong encoding used for both writing and reading would
    // cancel out in the comparison below.
    QCOMPARE(set.stringValue("Alarming:Status:Name").value_or(""), (text + "n").toStdString());
    ALARMTEST_COMPARE_COMMON(reader, settings);
}

void AlarmTest::ackTypesAskedOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    // The catalog key is the alarm's key prefix with ":AckType" added, so the kinds with a fixed
    // prefix ignore their own key here as well.
    QTest::addColumn<QString>("catalogKey");

    QTest::newRow("level") << int(kindLevel) << "HiHi"
                           << "Alarming:HiHi:AckType";
    QTest::newRow("level, non-ASCII key") << int(kindLevel) << "Température"
                                          << "Alarming:Température:AckType";
    QTest::newRow("rate of change, other key") << int(kindRateOfChange) << "Other"
                                               << "Alarming:ROC:AckType";
    QTest::newRow("bad status, other key") << int(kindBadStatus) << "Boolean"
                                           << "Alarming:Status:AckType";
    QTest::newRow("bit array") << int(kindBitArray) << "BitArray"
                               << "Alarming:BitArray:AckType";
}

// The choices of the alarm's own ":AckType", in the host's order and texts,
// asked of the catalog the first time only.
void AlarmTest::ackTypesAskedOnce()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(QString, catalogKey);
    InstalledHost host;
    // Texts of the test's own, so the result can only come from the catalog and not from a
    // built-in list.
    const QStringList choices{"Manuell", "確認", "Glocke \U0001F514"};
    orv::host::RefPropertyCategory *category = host.context.catalog().findCategory("Alarming");
    category->addEnum(catalogKey, choices);
    const std::unique_ptr<Alarm> alarm = makeAlarm(kind, key);

    const QList<QString> first = alarm->ackTypes();
    const QList<QString> second = alarm->ackTypes();

    QCOMPARE(first, choices);
    QCOMPARE(second, choices);
    QCOMPARE(category->lookups(catalogKey), 1);
    // Together with the count above, this shows that no other property was looked up; a second
    // request to the catalog would raise these counts.
    QCOMPARE(category->totalLookups(), 1);
    QCOMPARE(host.context.catalog().categoryLookups(), 1);
}

void AlarmTest::ackTypesUnavailable_data()
{
    QTest::addColumn<QString>("catalog");
    QTest::newRow("no category") << "no category";
    QTest::newRow("no property") << "no property";
    QTest::newRow("property not enumerated") << "plain property";
}

// A catalog that cannot offer the choices yields none, and is not asked again.
void AlarmTest::ackTypesUnavailable()
{
    QFETCH(QString, catalog);
    InstalledHost host(catalog == "no category" ? RefHostContext::Catalog::Empty
                                                : RefHostContext::Catalog::Alarming);
    // Null in the row without a category, which is why the count at the end is checked only when
    // there is one.
    orv::host::RefPropertyCategory *category = host.context.catalog().findCategory("Alarming");
    if (catalog == "no property")
        category->removeProperty("Alarming:HiHi:AckType");
    else if (catalog == "plain property")
        category->addPlain("Alarming:HiHi:AckType");
    const std::unique_ptr<Alarm> alarm = makeAlarm(kindLevel, "HiHi");

    QVERIFY(alarm->ackTypes().isEmpty());
    // The second call must answer from memory. An empty answer has to be remembered as an answer,
    // and not be mistaken for a question never asked.
    QVERIFY(alarm->ackTypes().isEmpty());

    QCOMPARE(host.context.catalog().categoryLookups(), 1);
    if (category)
        QCOMPARE(category->totalLookups(), 1);
}

// Without a host context nothing was asked, so the choices are fetched once
// the page has recorded one.
void AlarmTest::ackTypesWaitForHost()
{
    // Made and asked before any host is installed. This empty result must not be remembered,
    // unlike the empty result from a catalog that has nothing to offer.
    const std::unique_ptr<Alarm> alarm = makeAlarm(kindLevel, "HiHi");
    QVERIFY(alarm->ackTypes().isEmpty());

    InstalledHost host;
    // The same alarm object now gets the choices, so the earlier call did not fix its answer.
    QCOMPARE(alarm->ackTypes(), orv::host::alarmingAckTypeChoices());
}

// Runs the slots under a QCoreApplication without a GUI, which is enough for the alarms and for
// the installed translator. The moc output is included below because the Q_OBJECT class is defined
// in a source file and not in a header.
QTEST_GUILESS_MAIN(AlarmTest)
#include "AlarmTest.moc"
