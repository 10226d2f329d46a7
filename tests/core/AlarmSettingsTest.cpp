// The alarm settings of a whole project without a window: read by the page's
// rules, pasted from one variable onto others, and round-tripped through a
// spreadsheet table, where a file with any fault changes nothing.

#include "CoreTesting.h"
#include "DiskFaults.h"
#include "host/app/core/alarmcsv/AlarmCsv.h"
#include "host/app/core/alarmcsv/AlarmCsvFile.h"
#include "host/app/core/alarmcsv/CsvTable.h"
#include "host/app/core/alarms/AlarmPaste.h"
#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/alarms/HostContextInUse.h"
#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/VariablePropertiesView.h"
#include "host/app/core/text/SpreadsheetText.h"
#include "host/reference/RefHostContext.h"
#include "variable/dialog/HostServices.h"
#include "variable/dialog/plugins/alarming/AnalogAlarm.h"
#include "variable/dialog/plugins/alarming/AnalogTableModel.h"
#include "variable/dialog/plugins/alarming/BitArrayAlarm.h"
#include "variable/dialog/plugins/alarming/BooleanAlarm.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"
#include "variable/dialog/plugins/alarming/ROCAlarm.h"
#include "variable/dialog/plugins/alarming/TableModelBase.h"

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace apptest;
using namespace orv::variable::dialog;

namespace {

// The sample's variables again and again, each under a name of its own,
// for tables of several blocks.
Project grownSample(int variables)
{
    Project project = apptest::sampleProject();
    // The index stays below 5, so only the sample's five variables are copied and a name gets one
    // number, the row the copy takes. At size 4320, 4320 % 5 = 0 copies the first variable, and
    // the copy lands at row 4320. A count of five or less adds nothing.
    while (project.variables.size() < variables) {
        Variable copy = project.variables.at(project.variables.size() % 5);
        copy.name += QString::number(project.variables.size());
        project.variables.append(copy);
    }
    return project;
}

// The seven keys every alarm needs to be read at all.
void putCommon(RefPropertySet &set, const std::string &prefix, bool enabled, int priority)
{
    // Every text but the name and the acknowledgement is left empty. A test that wants another
    // value puts the same key again after this call, as putAlarm does with name and area; called
    // the other way round, this would overwrite it.
    set.putBool(prefix + ":Enabled", enabled);
    set.putInt(prefix + ":Priority", priority);
    set.putString(prefix + ":Name", "n");
    set.putString(prefix + ":AckType", "Manual");
    set.putString(prefix + ":Area", "");
    set.putString(prefix + ":Description", "");
    set.putBool(prefix + ":AllowLog", false);
}

// The category name is added even when the set is empty, because an export leaves out variables
// without it. A test that needs such a variable takes the name away again. The caller's set is not
// touched, so one set can serve several variables.
Variable variableOf(const QString &name, std::int32_t type, const RefPropertySet &properties)
{
    Variable variable;
    variable.name = name;
    variable.dataType = type;
    variable.properties = properties;
    variable.properties.addCategoryName("Alarming");
    return variable;
}

// What an alarm of a table holds after the page's own model, built anew,
// loaded the variable.
struct PageRead {
    // Owns the alarms that the comparisons refer to, so a PageRead has to outlive every reference
    // taken from its model.
    std::unique_ptr<plugins::TableModelBase> model;
};

// Gives the reference answer for the reader's tests: the page's model for the table of this data
// type, loaded from the variable through a view. The model starts anew on each call, so nothing of
// an earlier variable can show in it.
PageRead pageRead(const Variable &variable)
{
    PageRead read{newTableModel(alarmTableOf(variable.dataType))};
    RefHostContext context(RefHostContext::Catalog::Empty);
    const VariablePropertiesView view(variable.properties,
                                      context.services().typeHandle(variable.dataType));
    // Stands for the time of the load and is declared after the context it is built from. Locals
    // end in reverse order, so it is gone before the context is.
    const HostContextInUse inUse(context);
    read.model->load(view);
    return read;
}

// Whether setting is what the page's alarm holds, field by field.
void compareWithPage(const AlarmSetting &setting, const plugins::Alarm &alarm)
{
    using namespace plugins;
    // A failing QCOMPARE returns from this helper only, not from the test that called it. Callers
    // have to ask QTest::currentTestFailed() afterwards, or they would go on with the next alarm.
    QCOMPARE(setting.kind, alarm.kind());
    QCOMPARE(setting.typeName, alarm.typeName());
    QCOMPARE(setting.enabled, alarm.enabled());
    QCOMPARE(setting.name, alarm.name());
    QCOMPARE(setting.priority, alarm.priority());
    QCOMPARE(setting.ackType, alarm.ackType());
    QCOMPARE(setting.area, alarm.area());
    QCOMPARE(setting.description, alarm.description());
    QCOMPARE(setting.allowLog, alarm.allowLog());
    // The kind decides which class the alarm is cast to, and static_cast checks nothing, so a case
    // must name the class that reports that kind. A kind without a case has only the common fields
    // above compared.
    switch (alarm.kind()) {
    case kindLevel: {
        const auto &level = static_cast<const AnalogAlarm &>(alarm);
        QCOMPARE(setting.limit, level.limit());
        QCOMPARE(setting.deadband, level.deadband());
        break;
    }
    case kindRateOfChange: {
        const auto &roc = static_cast<const ROCAlarm &>(alarm);
        QCOMPARE(setting.change, roc.change());
        QCOMPARE(setting.time, roc.time());
        break;
    }
    case kindBoolean:
        QCOMPARE(setting.alarmOn, static_cast<const BooleanAlarm &>(alarm).alarmOn());
        break;
    case kindBitArray: {
        const auto &bits = static_cast<const BitArrayAlarm &>(alarm);
        QCOMPARE(setting.alarmOn, bits.alarmOn());
        QCOMPARE(setting.invertMask, bits.invertMask());
        QCOMPARE(setting.selectMask, bits.selectMask());
        break;
    }
    default:
        break;
    }
}

// How much of an alarm a variable holds.
enum class Held { Nothing, OffOnly, OwnOnly, SomeCommon, All, Count };

// The keys of the alarm under prefix of that kind, as much as held says;
// the values depend on seed, and some lie outside what the page takes.
void putAlarm(RefPropertySet &set, const std::string &prefix, std::int32_t kind, Held held,
              int seed)
{
    using namespace plugins;
    // No key at all is written, so the page falls back to its defaults for this alarm.
    if (held == Held::Nothing)
        return;
    // A lone Enabled key, false, with none of the other common keys and none of the alarm's own.
    if (held == Held::OffOnly) {
        set.putBool(prefix + ":Enabled", false);
        return;
    }
    // OwnOnly skips the common keys and goes straight to the switch. SomeCommon and All write them
    // first, so all three states end up with the keys of the alarm's kind.
    if (held != Held::OwnOnly) {
        // Odd seeds store the priority 1200, above the page's highest of 1000; even ones store 17
        // times the seed. Seed 3 gives an alarm that is off with 1200, seed 4 one that is on with
        // 68. From seed 60 on the even ones pass 1000 too, as 17 * 60 = 1020.
        putCommon(set, prefix, seed % 3 != 0, seed % 2 ? 1200 : 17 * seed);
        set.putString(prefix + ":Name", "alarm " + std::to_string(seed));
        set.putString(prefix + ":Area", "Zone " + std::to_string(seed % 4));
        // One of the seven common keys goes missing again, AllowLog for odd seeds and Priority for
        // even ones. The alarm is then incomplete although its own keys are stored below.
        if (held == Held::SomeCommon)
            set.remove(prefix + (seed % 2 ? ":AllowLog" : ":Priority"));
    }
    switch (kind) {
    case kindLevel:
        // Runs from -90.5 (seed % 9 = 0) to 40 * 8 - 90.5 = 229.5. The low end lies below what an
        // unsigned type holds and the high end above the 127 of an Int8, and the half makes the
        // whole-number types drop a fraction.
        set.putDouble(prefix + ":Limit", 40.0 * (seed % 9) - 90.5);
        set.putDouble(prefix + ":Deadband", 0.01 * (seed % 5));
        break;
    case kindRateOfChange:
        set.putUInt(prefix + ":ROCTime", std::uint32_t(seed + 2));
        // Even seeds store the time without the change, so the reader also meets a rate-of-change
        // alarm with only one of its two own keys.
        if (seed % 2)
            set.putDouble(prefix + ":ROCChange", 0.25 * seed);
        break;
    case kindBoolean:
        set.putString(prefix + ":AlarmOn", seed % 2 ? "Low" : "High");
        break;
    case kindBitArray:
        set.putString(prefix + ":AlarmOn", "All");
        // Puts the seed into each of the four bytes: seed 5 gives 0x05050505. The seeds used here
        // stay below 256, so no byte carries into the next, and a mask read with its bytes in
        // another order would still look the same.
        set.putUInt(prefix + ":InvertMask", std::uint32_t(seed) * 0x01010101u);
        // Seed 9 shifts by 1 and gives 0x1E. Even seeds leave the select mask out, so its default
        // is compared as well.
        if (seed % 2)
            set.putUInt(prefix + ":SelectMask", 0x0Fu << (seed % 8));
        break;
    default:
        break;
    }
}

QByteArray withHeader(const QByteArray &rows)
{
    QByteArray text = AlarmCsv::columnNames().join(QLatin1Char(',')).toUtf8() + "\r\n";
    return text + rows;
}

// Lets a test compare two states of a project down to the last byte of its file. A failed write
// ends the process with qFatal, because QVERIFY returns without a value and cannot stand in a
// function that returns bytes.
QByteArray projectBytes(const Project &project)
{
    QByteArray bytes;
    QString error;
    if (!ProjectJson::write(project, bytes, error))
        qFatal("the project does not write: %s", qPrintable(error));
    return bytes;
}

} // namespace

// Lets a test table carry a property set in a column. The macro has to stand outside any namespace
// and before the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(orv::host::RefPropertySet)

class AlarmSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // The column "row" is the place in the list of an analog variable's alarms: 0 is HiHi, 1 is Hi
    // and 2 is Lo.
    void readByThePagesRules_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<RefPropertySet>("properties");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("priority");
        QTest::addColumn<double>("limit");

        // The priority 2500 is held to 1000 and the limit 300 to 255, the largest value a UInt8
        // has.
        RefPropertySet clamped;
        putCommon(clamped, "Alarming:HiHi", true, 2500);
        clamped.putDouble("Alarming:HiHi:Limit", 300);
        clamped.putDouble("Alarming:HiHi:Deadband", 0.02);
        QTest::newRow("priority and limit held to their ranges")
            << int(typeUInt8) << clamped << 0 << true << 1000 << 255.0;

        // The priority -3 is raised to 0. The limit -12.7 loses its fraction toward zero and
        // becomes -12, where rounding down would give -13.
        RefPropertySet truncated;
        putCommon(truncated, "Alarming:Lo", true, -3);
        truncated.putDouble("Alarming:Lo:Limit", -12.7);
        truncated.putDouble("Alarming:Lo:Deadband", 0.02);
        QTest::newRow("whole limit for an integer type")
            << int(typeInt32) << truncated << 2 << true << 0 << -12.0;

        // Only the common settings fall back when one of them is missing: the alarm is off with
        // the priority 1, yet its stored limit is still read. It stays 300 because a Double sets
        // no bound that low.
        RefPropertySet incomplete = clamped;
        incomplete.remove("Alarming:HiHi:AllowLog");
        QTest::newRow("a missing common key: off, the defaults")
            << int(typeDouble) << incomplete << 0 << false << 1 << 300.0;
        QTest::newRow("nothing stored: the defaults")
            << int(typeInt16) << RefPropertySet() << 1 << false << 1 << 75.0;
    }

    void readByThePagesRules()
    {
        QFETCH(int, dataType);
        QFETCH(RefPropertySet, properties);
        QFETCH(int, row);
        AlarmReader reader;
        const VariableAlarms alarms = reader.read(variableOf("V", dataType, properties));
        // An analog variable has six alarms whatever is stored, which also keeps the row used next
        // within the list.
        QCOMPARE(alarms.alarms.size(), 6);
        const AlarmSetting &alarm = alarms.alarms.at(row);
        QTEST(alarm.enabled, "enabled");
        QTEST(alarm.priority, "priority");
        QTEST(alarm.limit, "limit");
        // The page's pointer to its host is ours only while reading.
        QCOMPARE(plugins::currentHostContext, nullptr);
    }

    void tablesAndLevelOrder()
    {
        AlarmReader reader;
        const Project project = apptest::sampleProject();
        QStringList keys;
        // Each variable gives one string of its alarm keys, so a single comparison covers which
        // alarms a table has, their order, and the order of the sample's five variables.
        for (const Variable &variable : project.variables) {
            QStringList row;
            for (const AlarmSetting &alarm : reader.read(variable).alarms)
                row.append(alarm.key);
            keys.append(row.join(QLatin1Char(' ')));
        }
        QCOMPARE(keys, (QStringList{"HiHi Hi Lo LoLo Status ROC", "HiHi Hi Lo LoLo Status ROC",
                                    "Boolean Status", "BitArray Status", "Status"}));
        QVERIFY(reader.read(project.variables.at(0)).levelsInOrder);

        // The sample's HiHi limit is 95, so a Hi limit of 99 puts Hi above HiHi and breaks the
        // order.
        Variable swapped = project.variables.at(0);
        swapped.properties.putDouble("Alarming:Hi:Limit", 99);
        QVERIFY(!reader.read(swapped).levelsInOrder);
        // The limit of 99 is still stored, but an alarm that is off does not count when the order
        // of the levels is checked.
        swapped.properties.putBool("Alarming:Hi:Enabled", false);
        QVERIFY(reader.read(swapped).levelsInOrder);
    }

    // One reader keeps what it read for the next variable with the same alarm
    // keys; whatever the order, every variable reads as with a reader of its own.
    void oneReaderReadsAsFreshOnes()
    {
        // The base for the sets below. Most of them differ from it in one point only, so a reader
        // that overlooked that point when looking up a kept read would hand out the read of
        // another set.
        RefPropertySet level;
        putCommon(level, "Alarming:HiHi", true, 2500);
        level.putDouble("Alarming:HiHi:Limit", 300);
        level.putDouble("Alarming:HiHi:Deadband", 0.02);
        RefPropertySet incomplete = level;
        incomplete.remove("Alarming:HiHi:AllowLog");
        // The limit has the same key and the same digits but is stored as text. A lookup that
        // compared keys and printed values, not types, would take it for the set above; the next
        // set does the same with a flag stored as an integer.
        RefPropertySet wrongType = level;
        wrongType.putString("Alarming:HiHi:Limit", "300");
        RefPropertySet enabledAsInt = level;
        enabledAsInt.putInt("Alarming:HiHi:Enabled", 1);
        RefPropertySet otherLimit = level;
        otherLimit.putDouble("Alarming:HiHi:Limit", -1e9);
        RefPropertySet otherText = level;
        otherText.putString("Alarming:HiHi:Name", "n2");
        // A key outside the alarm settings, which must not alter what is read, whether or not the
        // reader finds a kept read for it.
        RefPropertySet unrelated = level;
        unrelated.putString("Description", "not an alarm key");
        RefPropertySet boolean;
        putCommon(boolean, "Alarming:Boolean", true, 7);
        boolean.putString("Alarming:Boolean:AlarmOn", "TRUE");

        QList<Variable> variables = apptest::sampleProject().variables;
        // Five data types times nine sets make 45 variables beside the sample's five. Each set
        // also meets types whose table lacks its alarm, as the HiHi keys do on a Boolean variable.
        for (std::int32_t type : {typeUInt8, typeInt32, typeDouble, typeBoolean, typeBitArray})
            for (const RefPropertySet &set :
                 {level, incomplete, wrongType, enabledAsInt, otherLimit, otherText, unrelated,
                  boolean, RefPropertySet()})
                variables.append(variableOf("V", type, set));

        QList<int> order;
        for (int i = 0; i < variables.size(); ++i)
            order << i;
        // After one pass forward, the way back reads each variable twice in a row. A variable so
        // follows its neighbour from either side and also itself, which are the moments when
        // something left over from the read before would show.
        for (int i = variables.size() - 1; i >= 0; --i)
            order << i << i;
        AlarmReader shared;
        for (int i : order) {
            // A reader made for one variable has nothing kept, so its answer is what the shared
            // one has to match.
            AlarmReader fresh;
            const VariableAlarms expected = fresh.read(variables.at(i));
            const VariableAlarms actual = shared.read(variables.at(i));
            QCOMPARE(actual.table, expected.table);
            QCOMPARE(actual.alarms, expected.alarms);
            QCOMPARE(actual.levelsInOrder, expected.levelsInOrder);
            QCOMPARE(actual.levelMinimum, expected.levelMinimum);
            QCOMPARE(actual.levelMaximum, expected.levelMaximum);
            QCOMPARE(actual.wholeLevels, expected.wholeLevels);
        }
    }

    // Each alarm of the table absent, shown off, with only its own keys, with
    // some of its common keys, or complete, beside the others in every state:
    // one reader, whatever it read before, gives what the page's own model
    // gives for each variable, and the level order it checks.
    void readsAsThePagesOwnModel()
    {
        // Count stands last in the enum, so its value, 5, is the number of real states before it.
        // A new state has to go in front of it.
        const int states = static_cast<int>(Held::Count);
        QList<Variable> variables;
        for (int variant = 0; variant < 2 * states; ++variant) {
            // Every data type in turn, so that one read follows another's.
            for (int type : {int(typeFloat), int(typeDouble), int(typeInt8), int(typeUInt8),
                             int(typeInt16), int(typeInt32), int(typeUInt32), int(typeUInt64),
                             int(typeBoolean), int(typeBitArray), 11, 99}) {
                // A newly made model of the table supplies the key prefix and the kind of each
                // alarm, so the test needs no list of its own of what a data type has.
                const std::unique_ptr<plugins::TableModelBase> rows =
                    newTableModel(alarmTableOf(type));
                RefPropertySet set;
                // Keys whose names begin like an alarm's, of none of them.
                set.putDouble("Alarming:HiHiX:Limit", 1e9);
                set.putBool("Alarming:Statu", true);
                for (int row = 0; row < rows->alarmCount(); ++row) {
                    const plugins::Alarm &alarm = *rows->alarms()[row];
                    const orv::tesk::DLLString &prefix = alarm.keyPrefix();
                    // The step of 2 spreads the states over the rows: variant 0 gives rows 0 to 5
                    // the states 0, 2, 4, 1, 3 and 0. Over five variants a row passes through all
                    // five. The next five repeat them with the seed raised by 35, which turns odd
                    // into even, so each state is met with both kinds of values.
                    const auto held = static_cast<Held>((variant + 2 * row) % states);
                    putAlarm(set, std::string(prefix.c_str(), prefix.size()), alarm.kind(), held,
                             variant * 7 + row);
                }
                variables.append(variableOf("V", type, set));
                // One variable per data type with no property at all is enough, so it is added
                // with the first variant only.
                if (variant == 0)
                    variables.append(variableOf("none", type, RefPropertySet()));
            }
        }

        AlarmReader reader;
        // In the second pass the reader has already seen every variable, so the same comparisons
        // then run against whatever it kept in the first.
        for (int pass = 0; pass < 2; ++pass) {
            for (const Variable &variable : variables) {
                // Kept in a local for the whole round, as the alarms compared below live in its
                // model.
                const PageRead page = pageRead(variable);
                const VariableAlarms read = reader.read(variable);
                QCOMPARE(read.alarms.size(), page.model->alarmCount());
                for (int row = 0; row < read.alarms.size(); ++row) {
                    compareWithPage(read.alarms.at(row), *page.model->alarms()[row]);
                    // The comparison above returns only from its helper. This stops the test and
                    // adds what it could not tell: which row it was and every property of the
                    // variable.
                    if (QTest::currentTestFailed())
                        QFAIL(qPrintable(QStringLiteral("row %1 of\n%2")
                                             .arg(row)
                                             .arg(variable.properties.describeAll())));
                }
                // Only the analog table has levels and their order, and the cast below is right
                // for that model alone.
                if (read.table != AlarmTable::Analog)
                    continue;
                const auto &model = static_cast<const plugins::AnalogTableModel &>(*page.model);
                // The first alarm of an analog table is HiHi, a level alarm, so its range and its
                // whole-number rule are the ones to expect for the levels.
                const auto &level = static_cast<const plugins::AnalogAlarm &>(*model.alarms()[0]);
                QCOMPARE(read.levelsInOrder, model.levelsInOrder());
                QCOMPARE(read.levelMinimum, level.rangeMinimum());
                QCOMPARE(read.levelMaximum, level.rangeMaximum());
                QCOMPARE(read.wholeLevels, level.wholeLimit());
            }
        }
    }

    // Past its limit the reader keeps no more reads; those it hands out then
    // are still the page's, and an export of them all still imports as
    // nothing.
    void readsPastTheKeptLimit()
    {
        // Five variables are just the sample. The loop then adds copies of its first variable,
        // each with a description of its own, so that no two reads can share a kept one and the
        // count passes the limit by eight.
        Project project = grownSample(5);
        while (project.variables.size() < int(AlarmReader::keptLimit) + 8) {
            Variable copy = project.variables.at(0);
            copy.name += QString::number(project.variables.size());
            copy.properties.putString("Alarming:Hi:Description",
                                      std::to_string(project.variables.size()));
            project.variables.append(copy);
        }
        AlarmReader shared;
        for (const Variable &variable : project.variables) {
            AlarmReader fresh;
            QCOMPARE(shared.read(variable).alarms, fresh.read(variable).alarms);
        }
        // The last variable came after the limit was reached and the first long before it. Both
        // are read again here, so this also tells that a kept read is still found once the reader
        // is full.
        QVERIFY(!shared.isKept(shared.read(project.variables.last())));
        QVERIFY(shared.isKept(shared.read(project.variables.first())));

        const QByteArray table = AlarmCsv::exportAlarms(project);
        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, table, "many.csv");
        QCOMPARE(import.problems, QStringList());
        QCOMPARE(import.changes.size(), 0);
        // The last copy was made when the list was one shorter, so its name ends in the final size
        // less one. Finding that number shows that the table goes on past the limit to the last
        // variable.
        QVERIFY(table.contains(QByteArray::number(project.variables.size() - 1)));
    }

    // Where a round of lookups past the limit finds no kept read, the reader
    // stops looking; its reads are still the page's. Where they find some,
    // it goes on finding them.
    void lookupsEndWhereTheyFindNothing()
    {
        const Variable first = apptest::sampleProject().variables.at(0);
        // Variables that differ only in the description of Hi, so each number stands for a read of
        // its own and the same number asks for the same read again.
        const auto distinct = [&first](std::size_t number) {
            Variable copy = first;
            copy.properties.putString("Alarming:Hi:Description", std::to_string(number));
            return copy;
        };
        // Both readers are filled with the same reads up to the limit. They part in the round
        // after it, where one asks for some early numbers again and the other only for new ones.
        AlarmReader repeating;
        AlarmReader differing;
        std::size_t number = 0;
        for (; number < AlarmReader::keptLimit; ++number) {
            repeating.read(distinct(number));
            differing.read(distinct(number));
        }
        // Both counters advance together. With i = 0, 10, 20 the first reader asks again for a
        // number from the start, otherwise for a new one; the second gets a new number each time
        // and so finds nothing in the whole round.
        for (std::size_t i = 0; i < AlarmReader::roundOfLookups; ++i, ++number) {
            // One in ten found again.
            repeating.read(distinct(i % 10 == 0 ? i : number));
            differing.read(distinct(number));
        }
        // Both readers read number 1 while filling up. The first still finds it, while the second
        // has stopped looking and reads it anew, so what it returns is not a kept read.
        QVERIFY(repeating.isKept(repeating.read(distinct(1))));
        QVERIFY(!differing.isKept(differing.read(distinct(1))));
        // Reads of every table in turn, each into the place of the one before.
        QList<Variable> others = apptest::sampleProject().variables;
        // The numbers are the first and the last read kept, then two this reader has not seen.
        // They go into the middle of the list, so the sample's Boolean, bit-array and Status-only
        // variables stay at its end, where the next lines count from.
        for (std::size_t i : {std::size_t(0), AlarmReader::keptLimit - 1, number, number + 1})
            others.insert(others.size() / 2, distinct(i));
        // A bit-array variable's rows, then a Boolean one's in their place.
        const Variable bitArray = others.at(others.size() - 2);
        const Variable boolean = others.at(others.size() - 3);
        // Guards the positions counted from the end. If the sample changed its order, the two
        // reads below would no longer follow each other from the larger kind of rows to the other,
        // and the loop would pass without trying it.
        QCOMPARE(bitArray.dataType, int(typeBitArray));
        QCOMPARE(boolean.dataType, int(typeBoolean));
        others << bitArray << boolean;
        for (int pass = 0; pass < 2; ++pass)
            for (const Variable &variable : others) {
                AlarmReader fresh;
                const VariableAlarms expected = fresh.read(variable);
                // Taken by reference, unlike the expected value, and compared before the next
                // read, which may go into the same place.
                const VariableAlarms &actual = differing.read(variable);
                QCOMPARE(actual.alarms, expected.alarms);
                QCOMPARE(actual.levelsInOrder, expected.levelsInOrder);
                QCOMPARE(actual.levelMinimum, expected.levelMinimum);
                QCOMPARE(actual.levelMaximum, expected.levelMaximum);
                QCOMPARE(actual.wholeLevels, expected.wholeLevels);
            }
    }

    // A paste returns the changed variables with their rows and applies nothing itself. Variables
    // whose data type has another alarm table are named in skipped, and the alarm keys of the
    // others give way to the source's as a whole, with all other keys left alone.
    void pasteReplacesAlarmSettingsOfTheSameTable()
    {
        Project project = apptest::sampleProject();
        Variable &speed = project.variables[1];
        // Two marks on the target: a key outside the alarm settings, which has to survive, and an
        // alarm name, which has to give way to the source's.
        speed.properties.putString("Other:Kept", "yes");
        speed.properties.putString("Alarming:Lo:Name", "gone after the paste");
        // BatchName now lacks the category, yet it is still expected among the skipped ones, as
        // its table with Status alone is not the source's.
        project.variables[4].properties.removeCategoryName("Alarming");
        const Variable source = project.variables.at(0);
        const AlarmPaste paste = pasteAlarmSettings(source, project, {0, 1, 2, 3, 4});
        QCOMPARE(paste.skipped, (QStringList{"PumpRunning", "DriveStatus", "BatchName"}));
        QCOMPARE(paste.changes.size(), 1); // TankLevel onto itself changes nothing
        QCOMPARE(paste.changes.first().first, 1);
        const RefPropertySet &after = paste.changes.first().second.properties;
        QCOMPARE(after.stringValue("Other:Kept"), std::optional<std::string>("yes"));
        for (const std::string &key : after.keys())
            if (key.rfind("Alarming:", 0) == 0)
                QCOMPARE(after.value(key), source.properties.value(key));
        // The loop above finds an alarm key that is left over or wrong, but not one that is
        // missing. The count does: the source's keys and the one kept key make exactly one more.
        QCOMPARE(after.keys().size(), source.properties.keys().size() + 1);
        QVERIFY(after.hasCategoryName("Alarming"));

        // Cancelled, the paste offers nothing to apply.
        const AlarmPaste cancelled =
            pasteAlarmSettings(source, project, {0, 1, 2, 3, 4}, [](double) { return false; });
        // The function handed to the paste answered false on its call, and that ends it. Changes
        // found up to then are not handed out.
        QVERIFY(cancelled.cancelled);
        QVERIFY(cancelled.changes.isEmpty());
    }

    void exportWritesWhatSpreadsheetsOpen()
    {
        RefPropertySet bits;
        putCommon(bits, "Alarming:BitArray", true, 5);
        // One text that needs everything at once: it begins like a formula and so gets an
        // apostrophe in front, and it holds a comma and quotes, so the field is quoted and each
        // quote in it doubled.
        bits.putString("Alarming:BitArray:Description", "=HYPERLINK(\"x\"), \"quoted\"");
        bits.putString("Alarming:BitArray:AlarmOn", "Any Set");
        bits.putUInt("Alarming:BitArray:InvertMask", 0x1F);
        bits.putUInt("Alarming:BitArray:SelectMask", 0xFFFFFFFF);
        RefPropertySet level;
        putCommon(level, "Alarming:HiHi", true, 1);
        level.putDouble("Alarming:HiHi:Limit", 0.1);
        // Stored as a fraction and written as a percent: 0.025 becomes 2.5 in the column "deadband
        // %".
        level.putDouble("Alarming:HiHi:Deadband", 0.025);
        Project project;
        project.variables = {variableOf("Bits", typeBitArray, bits),
                             variableOf("Température", typeFloat, level)};
        // Has complete settings but not the category, so it is the missing category alone that
        // keeps its rows out of the table.
        Variable excluded = variableOf("Excluded", typeDouble, level);
        excluded.properties.removeCategoryName("Alarming");
        project.variables.append(excluded);

        const QByteArray text = AlarmCsv::exportAlarms(project);
        // Splitting at the line feed leaves the carriage return at the end of each line, which is
        // why the expected rows end in \r.
        const QList<QByteArray> lines = text.split('\n');
        QVERIFY(text.startsWith("\xEF\xBB\xBFvariable,data type,alarm,enabled,name,limit,"
                                "deadband %,change,time,alarm on,invert mask,select mask,"
                                "priority,ack type,area,description,log\r"));
        // Settings a bit array does not have stay empty fields. The masks are written with eight
        // lower-case digits, so 0x1F becomes 0x0000001f.
        QCOMPARE(lines.at(1), QByteArray("Bits,BitArray,BitArray,true,n,,,,,Any Set,0x0000001f,"
                                         "0xffffffff,5,Manual,,\"'=HYPERLINK(\"\"x\"\"), "
                                         "\"\"quoted\"\"\",false\r"));
        QCOMPARE(lines.at(3), QByteArray("Température,Float,HiHi,true,n,0.1,2.5,,,,,,1,Manual,,,"
                                         "false\r"));
        // Two rows of Bits, six of Température, none of the excluded one.
        QCOMPARE(lines.size(), 1 + 2 + 6 + 1);
        QCOMPARE(lines.last(), QByteArray());
    }

    // A table its own import would refuse, or read onto another variable, is
    // not written; the error names each reason. Every case imported before
    // as a fault ("inf", a NUL character, a second row for the alarm) or,
    // for a name two variables share, onto the last of them.
    void exportRefusesWhatImportCannotReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("deadband");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("reason");
        // The stored fraction 1e307 is a valid double, but times 100 it is 1e309, past the largest
        // of about 1.8e308, and becomes infinite.
        QTest::newRow("deadband beyond a double as a percent")
            << "Big" << 1e307 << QList<int>()
            << "variable \"Big\", alarm Hi: the deadband % is inf, not a finite number";
        // Both literals need their length given, 3 and 46 bytes, since a conversion that looks for
        // the end itself would stop at the NUL inside.
        QTest::newRow("NUL in the name")
            << QString::fromUtf8("a\0b", 3) << 0.01 << QList<int>()
            << QString::fromUtf8("variable \"a\0b\": the name holds a NUL character", 46);
        // Half of a surrogate pair has no UTF-8 form, so the name could not be written and read
        // back as the same text.
        QTest::newRow("a lone surrogate in the name")
            << QString(QChar(0xD800)) << 0.01 << QList<int>()
            << QString("variable \"%1\": the name is not valid Unicode text").arg(QChar(0xD800));
        // The added variable is row 5, after the sample's five, and is the only one exported. The
        // clash with row 0 still counts, because an import finds a variable by its name in the
        // whole project.
        QTest::newRow("the name of another variable, that one not exported")
            << "TankLevel" << 0.01 << QList<int>{5}
            << "variable \"TankLevel\": another variable has the same name";
    }

    // An empty list of rows exports the whole project. The refused export has to leave the folder
    // as empty as it was, hidden files included, and the same call has to succeed once the name
    // and the deadband are put right.
    void exportRefusesWhatImportCannotReadBack()
    {
        QFETCH(QString, name);
        QFETCH(double, deadband);
        QFETCH(QList<int>, rows);
        Project project = apptest::sampleProject();
        RefPropertySet odd;
        putCommon(odd, "Alarming:Hi", true, 1);
        odd.putDouble("Alarming:Hi:Limit", 1);
        odd.putDouble("Alarming:Hi:Deadband", deadband);
        project.variables.append(variableOf(name, typeDouble, odd));
        QTemporaryDir dir;
        const QString path = dir.filePath("out.csv");
        QString error;
        QVERIFY(!AlarmCsvFile::exportAlarms(path, project, rows, error));
        QFETCH(QString, reason);
        QCOMPARE(error, QDir::toNativeSeparators(path) +
                            ": not exported: the table would not import again as it is:\n" +
                            reason);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        // The same variable exported alone, under a name of its own, is written.
        project.variables.last().name = QStringLiteral("Own");
        project.variables.last().properties.putDouble("Alarming:Hi:Deadband", 0.01);
        QVERIFY2(AlarmCsvFile::exportAlarms(path, project, rows, error), qPrintable(error));
    }

    // Large tables are made in blocks of variables on several threads: the
    // rows and the reasons not to export still come in the project's order,
    // and the table imports back as no change.
    void largeExportKeepsTheProjectsOrder()
    {
        Project project = grownSample(5000);
        // Every third variable reads apart from the others.
        for (int row = 0; row < project.variables.size(); row += 3)
            project.variables[row].properties.putString("Alarming:Hi:Description",
                                                        QString::number(row).toStdString());
        QStringList expected;
        // Rows near the start, in the middle and at the very end, far enough apart that the
        // reasons come from different parts of the project. They are listed upward here, so the
        // comparison also checks their order.
        for (int row : {7, 2500, 4999}) {
            project.variables[row].name.append(QChar(0));
            expected.append(QStringLiteral("variable \"%1\": the name holds a NUL character")
                                .arg(project.variables[row].name));
        }
        QStringList unwritable;
        AlarmCsv::exportAlarms(project, {}, &unwritable);
        QCOMPARE(unwritable, expected);
        // Takes off the NUL added above, so the second export runs on the same project with
        // nothing to refuse.
        for (int row : {7, 2500, 4999})
            project.variables[row].name.chop(1);

        unwritable.clear();
        const QByteArray table = AlarmCsv::exportAlarms(project, {}, &unwritable);
        QCOMPARE(unwritable, QStringList());
        QVector<CsvTable::Record> records;
        CsvTable::Error error;
        QVERIFY(CsvTable::read(table, records, error));
        QStringList names;
        // Record 0 is the header. The rows of one variable follow each other, so a name is added
        // only when it differs from the last one; parts of the table in the wrong order, or a
        // variable torn apart, would give a list unlike the project's.
        for (int i = 1; i < records.size(); ++i) {
            const QString &name = records.at(i).fields.first().text;
            if (names.isEmpty() || names.last() != name)
                names.append(name);
        }
        QStringList included;
        for (const Variable &variable : project.variables)
            if (variable.properties.hasCategoryName("Alarming"))
                included.append(variable.name);
        QCOMPARE(names, included);
        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, table, "big.csv");
        QCOMPARE(import.problems, QStringList());
        QCOMPARE(import.changes.size(), 0);
    }

    // The import reads ahead the variables after those a table names, on
    // several threads: in whatever order a large table names them, it
    // changes exactly the one alarm edited.
    void largeTableImportsItsEditOnly_data()
    {
        QTest::addColumn<QVector<int>>("order");
        // Has to equal the size of the project the test builds, as these numbers are used as its
        // rows.
        const int count = 6000;
        QVector<int> forward;
        for (int row = 0; row < count; ++row)
            forward << row;
        QVector<int> backward(forward.rbegin(), forward.rend());
        QVector<int> everyOther;
        for (int row = 1; row < count; row += 2)
            everyOther << row;
        // The odd rows leave out 4320, the one the test edits, so it is added at the end. That is
        // also a jump back from row 5999.
        everyOther << 4320;
        // Runs in order with a jump back between them.
        QVector<int> runs = forward.mid(3000, 2000) + forward.mid(0, 3000) + forward.mid(5000);
        // The last of these orders takes rows 3000 to 4999, then 0 to 2999, then 5000 to 5999, so
        // like the first two it names all 6000 rows once.
        QTest::newRow("project's order") << forward;
        QTest::newRow("reversed") << backward;
        QTest::newRow("every other") << everyOther;
        QTest::newRow("runs") << runs;
    }
    void largeTableImportsItsEditOnly()
    {
        QFETCH(QVector<int>, order);
        Project project = grownSample(6000);
        // Every third row gets its own number as the description. Row 4320 is one of them, so the
        // change expected below begins with "4320".
        for (int row = 0; row < project.variables.size(); row += 3)
            project.variables[row].properties.putString("Alarming:Hi:Description",
                                                        QString::number(row).toStdString());
        // The table is made from the edited copy and imported into the unedited project, so the
        // one edit is the only difference there is to find.
        Project edited = project;
        // A copy of the sample's first variable, whose table has the alarm Hi.
        const int editedRow = 4320;
        edited.variables[editedRow].properties.putString("Alarming:Hi:Description", "edited");
        // An empty list would mean all variables, while -1 matches no row, so this gives the
        // header alone. Its size is then used to cut the header off each single export.
        const QByteArray header = AlarmCsv::exportAlarms(project, {-1});
        QByteArray table = header;
        for (int row : order)
            table += AlarmCsv::exportAlarms(edited, {row}).mid(header.size());

        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, table, "big.csv");
        QCOMPARE(import.problems, QStringList());
        QCOMPARE(import.changes.size(), 1);
        QCOMPARE(import.changes.at(0).row, editedRow);
        QCOMPARE(import.changes.at(0).settings,
                 QStringList{"HI: description \"4320\" -> \"edited\""});
    }

#ifdef Q_OS_LINUX
    // Where the system gives the process no more threads, a large export is
    // made on the calling thread alone, the same table. In a child process:
    // root, which no such limit binds, becomes nobody there first.
    void exportWithoutThreadsToBeHad()
    {
        const Project project = grownSample(3000);
        // Made before the fork, while threads can still be had, so the child has the ordinary
        // table in its memory to compare with.
        const QByteArray expected = AlarmCsv::exportAlarms(project);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const gid_t nogroup = 65534;
            const uid_t nobody = 65534;
            // The group has to change first: once the process is no longer root, it may not change
            // its group. Without this step the limit below would have no hold on a test run as
            // root.
            if (::geteuid() == 0 && (::setgid(nogroup) != 0 || ::setuid(nobody) != 0))
                ::_exit(2);
            // Zero for both the soft and the hard limit, so each attempt to start a thread fails
            // and the child cannot raise the limit again.
            const rlimit noThreads{0, 0};
            if (::setrlimit(RLIMIT_NPROC, &noThreads) != 0)
                ::_exit(2);
            // Nothing of the test's own machinery runs here: a fault ends
            // the child with a status of its own.
            try {
                ::_exit(AlarmCsv::exportAlarms(project) == expected ? 0 : 1);
            } catch (...) {
                ::_exit(3);
            }
        }
        // The child's status tells what happened: 0 for an equal table, 1 for a different one, 2
        // when the limit could not be set up and 3 for an exception. WIFEXITED fails first if a
        // signal ended it.
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        // 3: the export threw for want of a thread.
        QCOMPARE(WEXITSTATUS(status), 0);
    }
#endif

#ifdef Q_OS_UNIX
    // The table is written as it is made: a write that fails after the first
    // blocks are out is reported, and the table there before stays whole.
    void exportThatCannotBeWrittenKeepsThePreviousTable()
    {
        // 4000 variables make a table of more than 600 KiB, as the last check confirms. That is
        // twice the limit set below, so the write fails in the middle and not at its start.
        const Project project = grownSample(4000);
        QTemporaryDir dir;
        const QString path = dir.filePath("alarms.csv");
        writeAll(path, "previous");
        QString error;
        // Begins as true, so that only the export's own answer can make the check below pass.
        bool saved = true;
        {
            // The limit holds for this block only. The checks after it read the files, and the
            // second export has to write the full table, so it must be gone by then.
            FileSizeLimit limit(300 * 1024);
            QVERIFY(limit.isActive());
            saved = AlarmCsvFile::exportAlarms(path, project, {}, error);
        }
        QVERIFY2(!saved, "reported as exported");
        QVERIFY2(error.startsWith(QDir::toNativeSeparators(path) + ": not saved: "),
                 qPrintable(error));
        QCOMPARE(readAll(path), QByteArray("previous"));
        // Listed with hidden files, so a partly written file left beside the table would show as
        // well.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alarms.csv"});
        QVERIFY2(AlarmCsvFile::exportAlarms(path, project, {}, error), qPrintable(error));
        QCOMPARE(readAll(path), AlarmCsv::exportAlarms(project));
        QVERIFY(readAll(path).size() > 600 * 1024);
    }
#endif

    // Export then import of the unchanged file: nothing to apply, the project
    // file stays byte for byte what it was.
    void unchangedExportImportsAsNothing()
    {
        Project project = apptest::sampleProject();
        RefPropertySet odd;
        // The priority 4000 and the limit 1e9 lie outside what the page takes for an Int8. The
        // table holds the values as the page reads them, and the import compares with those, so
        // the stored ones are neither reported as changed nor rewritten.
        putCommon(odd, "Alarming:Hi", true, 4000);
        odd.putDouble("Alarming:Hi:Limit", 1e9);
        odd.putDouble("Alarming:Hi:Deadband", 0.062);
        // Begins like a formula and holds a comma, quotes and a line break, so it passes through
        // both the apostrophe and the quoting on its way out and back.
        odd.putString("Alarming:Hi:Name", "+1, \"two\"\nthree");
        project.variables.append(variableOf("Odd", typeInt8, odd));
        // This name differs from the one before only by a leading U+FEFF. If the export or the
        // import dropped that character, the two variables would be taken for one.
        project.variables.append(variableOf(QStringLiteral("\uFEFFOdd"), typeInt8, odd));
        const QByteArray before = projectBytes(project);

        QStringList unwritable;
        const QByteArray exported = AlarmCsv::exportAlarms(project, {}, &unwritable);
        QCOMPARE(unwritable, QStringList());
        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, exported, "a.csv");
        QCOMPARE(import.problems, QStringList());
        QCOMPARE(import.changes.size(), 0);
        AlarmCsv::apply(project, import);
        QCOMPARE(projectBytes(project), before);
    }

    // Numbers that arithmetic left with noise in their last digits (a deadband
    // read back times 100, a limit of 0.1 + 0.2) export and summarise as
    // typed; the unchanged field keeps the stored value exactly, an edited
    // one takes the new value.
    void noisyNumbersExportAsTyped()
    {
        RefPropertySet noisy;
        putCommon(noisy, "Alarming:HiHi", true, 1);
        // As doubles, 0.1 + 0.2 is 0.30000000000000004, 0.07 * 100 is 7.000000000000001 and 0.58 *
        // 100 is 57.99999999999999. The table has to show 0.3, 7 and 58, and reading those back
        // must not count as an edit.
        noisy.putDouble("Alarming:HiHi:Limit", 0.1 + 0.2);
        noisy.putDouble("Alarming:HiHi:Deadband", 0.07);
        putCommon(noisy, "Alarming:Hi", true, 1);
        noisy.putDouble("Alarming:Hi:Limit", 0.2);
        noisy.putDouble("Alarming:Hi:Deadband", 0.58);
        Project project;
        project.variables = {variableOf("Noisy", typeDouble, noisy)};
        const QByteArray before = projectBytes(project);

        QByteArray text = AlarmCsv::exportAlarms(project);
        const QByteArray hiHi = "Noisy,Double,HiHi,true,n,0.3,7,";
        const QByteArray hi = "Noisy,Double,Hi,true,n,0.2,58,";
        QVERIFY2(text.contains(hiHi) && text.contains(hi), text.constData());
        const AlarmCsv::Import unchanged = AlarmCsv::importAlarms(project, text, "n.csv");
        QCOMPARE(unchanged.problems, QStringList());
        QCOMPARE(unchanged.changes.size(), 0);
        AlarmCsv::apply(project, unchanged);
        QCOMPARE(projectBytes(project), before);

        // Only the deadband of Hi is edited. The row of HiHi stays as exported and holds 0.3,
        // which is not exactly the stored limit.
        text.replace(hi, "Noisy,Double,Hi,true,n,0.2,57,");
        const AlarmCsv::Import edited = AlarmCsv::importAlarms(project, text, "n.csv");
        QCOMPARE(edited.problems, QStringList());
        QCOMPARE(edited.changes.size(), 1);
        QCOMPARE(edited.changes.at(0).settings, QStringList{"HI: deadband % 58 -> 57"});
        AlarmCsv::apply(project, edited);
        const RefPropertySet &after = project.variables.at(0).properties;
        // Values held in std::optional are compared exactly, so a limit rewritten as 0.3 would
        // fail here. The comparison of plain doubles at the end allows for a tiny difference,
        // which a percent stored as a fraction and multiplied again may have.
        QCOMPARE(after.doubleValue("Alarming:HiHi:Limit"), std::optional<double>(0.1 + 0.2));
        QCOMPARE(after.doubleValue("Alarming:HiHi:Deadband"), std::optional<double>(0.07));
        QCOMPARE(after.doubleValue("Alarming:Hi:Deadband").value_or(0) * 100.0, 57.0);
    }

    // A text holding a NUL character reaches the page cut; an import that
    // changes another setting of its alarm keeps the stored text whole and
    // says so, and one that changes the text itself writes the new one.
    void textsTheBoundaryCutsAreKept()
    {
        // The length of 10 is given because the text would otherwise end at the NUL. Name and area
        // get the same text, so one can be left alone and the other edited.
        const std::string cut("Tank\0 high", 10);
        RefPropertySet held;
        putCommon(held, "Alarming:Hi", true, 1);
        held.putDouble("Alarming:Hi:Limit", 80);
        held.putDouble("Alarming:Hi:Deadband", 0.01);
        held.putString("Alarming:Hi:Name", cut);
        held.putString("Alarming:Hi:Area", cut);
        Project project;
        project.variables = {variableOf("Held", typeDouble, held)};

        QByteArray text = AlarmCsv::exportAlarms(project);
        // Both texts show only "Tank", the part before the NUL, while the stored ones are longer.
        const QByteArray row = "Held,Double,Hi,true,Tank,80,1,,,,,,1,Manual,Tank,,false";
        QVERIFY2(text.contains(row), text.constData());
        // Changes the priority and the area and leaves the name as exported. The name is then the
        // only cut text still to be kept, and the only one the import has a remark about.
        text.replace(row, "Held,Double,Hi,true,Tank,80,1,,,,,,2,Manual,Tank area,,false");
        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, text, "t.csv");
        QCOMPARE(import.problems, QStringList());
        QCOMPARE(import.changes.size(), 1);
        QCOMPARE(import.changes.at(0).settings,
                 (QStringList{"HI: priority 1 -> 2", "HI: area \"Tank\" -> \"Tank area\"",
                              "HI: the name holds a NUL character: the page shows and stores "
                              "only the text before it; the stored text stays as it is"}));
        AlarmCsv::apply(project, import);
        const RefPropertySet &after = project.variables.at(0).properties;
        // The name keeps all ten characters, though its alarm was written for the priority. The
        // edited area holds the new text with nothing left of the old.
        QCOMPARE(after.stringValue("Alarming:Hi:Name"), std::optional<std::string>(cut));
        QCOMPARE(after.stringValue("Alarming:Hi:Area"), std::optional<std::string>("Tank area"));
    }

    void importFaultsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("problems");
        // A row without a fault that does change something: the sample's limit is 95, not 96, and
        // its description is longer than "x". Beside a faulty row, this edit has to be dropped as
        // well.
        const QByteArray good = "TankLevel,Double,HiHi,true,Tank overflow,96,1,,,,,,900,Manual,"
                                "Tank farm,x,true\r\n";
        QTest::newRow("unknown variable")
            << withHeader(good + "Tank,Double,HiHi,true,n,96,1,,,,,,900,Manual,,,true\r\n")
            << QStringList{"f.csv:3:1: unknown variable \"Tank\""};
        QTest::newRow("unknown alarm kind, and a type the variable has not")
            << withHeader("TankLevel,Double,HiHiHi,true,n,96,1,,,,,,900,Manual,,,true\r\n"
                          "PumpRunning,Int16,Boolean,true,n,,,,,On,,,900,Manual,,,true\r\n")
            << QStringList{"f.csv:2:18: unknown alarm kind \"HiHiHi\" (known: HiHi, Hi, Lo, "
                           "LoLo, Status, ROC, Boolean, BitArray)",
                           "f.csv:3:13: the variable \"PumpRunning\" is of the data type "
                           "Boolean, not \"Int16\""};
        // Quoted, a blank in what the table holds shows.
        QTest::newRow("a type with a leading blank")
            << withHeader("TankLevel, Double,HiHi,true,n,96,1,,,,,,900,Manual,,,true\r\n")
            << QStringList{"f.csv:2:11: the variable \"TankLevel\" is of the data type Double, "
                           "not \" Double\""};
        QTest::newRow("an alarm the data type cannot have")
            << withHeader("PumpRunning,Boolean,HiHi,true,n,96,1,,,,,,900,Manual,,,true\r\n")
            << QStringList{"f.csv:2:21: the variable \"PumpRunning\" (Boolean) cannot have "
                           "the alarm \"HiHi\""};
        // Three faults in one row are all reported. The quotes make "96,5" a single field, so it
        // is refused as a number and does not shift the fields after it.
        QTest::newRow("wrong types")
            << withHeader("TankLevel,Double,HiHi,yes,n,\"96,5\",1,,,,,,high,Manual,,,true\r\n")
            << QStringList{"f.csv:2:23: \"enabled\": expected true or false, found \"yes\"",
                           "f.csv:2:29: \"limit\": expected a number with a decimal point, "
                           "found \"96,5\"",
                           "f.csv:2:43: \"priority\": expected a whole number, found \"high\""};
        // The bounds themselves are allowed, so 1001 is the first priority too high. The third row
        // leaves its data type empty, which is no fault, and only its time is reported.
        QTest::newRow("values out of range")
            << withHeader("PumpSpeed,Int16,Hi,true,n,40000,1,,,,,,1001,Manual,,,true\r\n"
                          "PumpSpeed,Int16,Lo,true,n,2.5,1,,,,,,1,Manual,,,true\r\n"
                          "PumpSpeed,,ROC,true,n,,,1,-1,,,,1,Manual,,,true\r\n"
                          "TankLevel,Double,HiHi,true,n,nan,1,,,,,,1,Manual,,,true\r\n")
            << QStringList{"f.csv:2:27: value out of range: the limit 40000 is outside -32768 "
                           "to 32767, the range of the data type",
                           "f.csv:2:40: value out of range: the priority 1001 is outside 0 to "
                           "1000",
                           "f.csv:3:27: the limit 2.5 is not a whole number, as the data type "
                           "needs",
                           "f.csv:4:27: \"time\": expected a whole number from 0 to 4294967295, "
                           "found \"-1\"",
                           "f.csv:5:30: \"limit\": expected a number with a decimal point, "
                           "found \"nan\""};
        // A row that is too short is reported just behind its end, at column 25 after 24
        // characters. One that is too long is reported at its first surplus field; trimmed() takes
        // the line end off the good row so that ",x" becomes its field 18.
        QTest::newRow("wrong number of fields")
            << withHeader(good + "TankLevel,Double,Hi,true\r\n" + good.trimmed() + ",x\r\n")
            << QStringList{"f.csv:3:25: expected 17 fields, as in the header row, found 4",
                           "f.csv:4:80: expected 17 fields, as in the header row, found 18"};
        QTest::newRow("twice the same alarm")
            << withHeader(good + good)
            << QStringList{"f.csv:3:18: a second row for the alarm HiHi of \"TankLevel\" (the "
                           "first is on line 2)"};
        // The column "limit" exists, but a Boolean alarm has no such setting. The value is refused
        // and not passed over, so an entry in the wrong column does not go unnoticed.
        QTest::newRow("a setting the alarm has not")
            << withHeader("PumpRunning,Boolean,Boolean,true,n,5,,,,On,,,1,Manual,,,true\r\n")
            << QStringList{"f.csv:2:36: the alarm Boolean has no \"limit\": leave the field "
                           "empty"};
        QTest::newRow("not a table") << withHeader("TankLevel,\"Double,HiHi\r\n")
                                     << QStringList{"f.csv:2:11: a quoted field that never ends"};
        // A table may leave out the settings it does not change.
        QTest::newRow("header") << QByteArray("variable,data type,alarm,color\r\n")
                                << QStringList{"f.csv:1:26: unknown column \"color\""};
        // The fields beyond one per column are counted, not each reported.
        QTest::newRow("a header with more fields than columns")
            << AlarmCsv::columnNames().join(QLatin1Char(',')).toUtf8() + ",,x,y\r\n" + good
            << QStringList{
                   "f.csv:1:140: the header row has 20 fields, but an alarm spreadsheet has "
                   "only 17 columns"};
        QTest::newRow("empty") << QByteArray("\xEF\xBB\xBF")
                               << QStringList{"f.csv:1:1: the file is empty: expected a header "
                                              "row"};
    }

    void importFaultsChangeNothing()
    {
        QFETCH(QByteArray, text);
        Project project = apptest::sampleProject();
        const QByteArray before = projectBytes(project);
        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, text, "f.csv");
        QTEST(import.problems, "problems");
        QVERIFY(import.changes.isEmpty());
        // Applied in spite of its faults, the import has no changes to make, and the project file
        // has to stay the same byte for byte.
        AlarmCsv::apply(project, import);
        QCOMPARE(projectBytes(project), before);
    }

    // A table of more faulty lines than anyone reads lists the first ones
    // and counts them all.
    void importListsTheFirstFaultsAndCountsAll()
    {
        const AlarmCsv::Import import = AlarmCsv::importAlarms(
            apptest::sampleProject(), withHeader(QByteArray("x\n").repeated(1501)), "f.csv");
        QCOMPARE(import.faultCount, 1501);
        QCOMPARE(import.problems.size(), 1000);
        QCOMPARE(import.problems.last(),
                 QStringLiteral("f.csv:1001:2: expected 17 fields, as in the header row, found 1"));
        QVERIFY(import.changes.isEmpty());
    }

    // An edited export: only the edited alarms change, the page then reads
    // exactly the edited values, and the next export is the edited file.
    void editedExportApplies()
    {
        Project project = apptest::sampleProject();
        QByteArray text = AlarmCsv::exportAlarms(project);
        const QByteArray oldRow = "TankLevel,Double,HiHi,true,Tank overflow,95,1,";
        QVERIFY(text.contains(oldRow));
        // Changes two settings of one alarm, and the replacement further down two of another
        // variable's. That makes two changed variables with two settings each, and so a
        // settingCount() of 4.
        text.replace(oldRow, "TankLevel,Double,HiHi,true,Tank overflow,97.5,1.1,");
        const QByteArray oldStatus = "PumpRunning,Boolean,Status,false,Status,,,,,,,,1,";
        QVERIFY(text.contains(oldStatus));
        text.replace(oldStatus, "PumpRunning,Boolean,Status,true,Status,,,,,,,,7,");

        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, text, "e.csv");
        QCOMPARE(import.problems, QStringList());
        QCOMPARE(import.changes.size(), 2);
        QCOMPARE(import.changes.at(0).settings,
                 (QStringList{"HI_HI: limit 95 -> 97.5", "HI_HI: deadband % 1 -> 1.1"}));
        QCOMPARE(import.changes.at(1).settings,
                 (QStringList{"Bad Status: enabled false -> true", "Bad Status: priority 1 -> 7"}));
        QCOMPARE(import.settingCount(), 4);
        AlarmCsv::apply(project, import);
        // The whole text is compared, so this also covers the rows nobody edited.
        QCOMPARE(AlarmCsv::exportAlarms(project), text);
        AlarmReader reader;
        // The reader gives the deadband in percent, as the table does, although it is stored as a
        // fraction: 0.011 in the properties is read as 1.1.
        QCOMPARE(reader.read(project.variables.at(0)).alarms.at(0).deadband, 1.1);
    }

    // Rounded to the digits shown, the largest numbers would lie beyond what
    // a double holds: they are written exactly and import back.
    void largestNumbersImportBack()
    {
        Project project = apptest::sampleProject();
        RefPropertySet &properties = project.variables[0].properties;
        // Rounding can push such a number over the edge: to 15 digits it would read
        // 1.79769313486232e+308, more than a double holds, and come back as infinite. All 17
        // digits are therefore expected in the table, for either sign.
        properties.putDouble("Alarming:HiHi:Limit", std::numeric_limits<double>::max());
        properties.putDouble("Alarming:ROC:ROCChange", -std::numeric_limits<double>::max());
        const QByteArray exported = AlarmCsv::exportAlarms(project);
        QVERIFY(exported.contains(",1.7976931348623157e+308,"));
        QVERIFY(exported.contains(",-1.7976931348623157e+308,"));
        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, exported, "m.csv");
        QCOMPARE(import.problems, QStringList());
        QVERIFY(import.changes.isEmpty());
    }

    // A row for a variable without the Alarming settings includes them.
    void importIncludesTheCategory()
    {
        Project project = apptest::sampleProject();
        // Exported while the variable still has the category, because without it no row would be
        // written. Taking the category away afterwards makes the table differ from the project in
        // that alone.
        const QByteArray exported = AlarmCsv::exportAlarms(project, {4});
        project.variables[4].properties.removeCategoryName("Alarming");
        const AlarmCsv::Import import = AlarmCsv::importAlarms(project, exported, "c.csv");
        QCOMPARE(import.problems, QStringList());
        QCOMPARE(import.changes.size(), 1);
        QCOMPARE(import.changes.first().settings, QStringList{"includes the Alarming settings"});
        QVERIFY(import.changes.first().after.properties.hasCategoryName("Alarming"));
    }

    void csvTableReadsWhatSpreadsheetsWrite_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QStringList>>("records");
        // The comma at the end of the first record adds an empty field, the blank line adds no
        // record, and a pair of quotes alone is an empty field. The line break inside the quotes
        // stays CR LF.
        QTest::newRow("CR LF, quotes, line break in a field")
            << QByteArray("a,\"b,\"\"c\"\"\r\nd\",\r\n\r\n\"\",x\r\n")
            << QList<QStringList>{{"a", "b,\"c\"\r\nd", ""}, {"", "x"}};
        QTest::newRow("LF, no mark, no last line end, UTF-8")
            << QByteArray("\xEF\xBB\xBFTemp\xC3\xA9rature\nz")
            << QList<QStringList>{{"Température"}, {"z"}};
        // Only the first mark of the file is the encoding's; any other
        // U+FEFF is a character of its field.
        QTest::newRow("U+FEFF at the start of fields")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                          "a,\xEF\xBB\xBF\xEF\xBB\xBF"
                          "b\n\"\xEF\xBB\xBF\",c\xEF\xBB\xBF")
            << QList<QStringList>{{QStringLiteral("\uFEFFa"), QStringLiteral("\uFEFF\uFEFFb")},
                                  {QStringLiteral("\uFEFF"), "c\uFEFF"}};
    }

    // Reads the text, compares the fields, then writes them with appendRecord and reads them once
    // more. The written bytes may differ from the first text, in quoting or line ends, but the
    // fields may not.
    void csvTableReadsWhatSpreadsheetsWrite()
    {
        QFETCH(QByteArray, text);
        QVector<CsvTable::Record> records;
        CsvTable::Error error;
        QVERIFY(CsvTable::read(text, records, error));
        QList<QStringList> texts;
        for (const CsvTable::Record &record : records) {
            QStringList fields;
            for (const CsvTable::Field &field : record.fields)
                fields.append(field.text);
            texts.append(fields);
        }
        QTEST(texts, "records");
        // Without the mark, a first field that begins with U+FEFF would lose it on the second
        // read, as its first three bytes would be taken for the mark of the file.
        QByteArray written = CsvTable::byteOrderMark();
        for (const QStringList &record : texts)
            CsvTable::appendRecord(written, record);
        QVector<CsvTable::Record> again;
        QVERIFY(CsvTable::read(written, again, error));
        QCOMPARE(again.size(), texts.size());
        for (int i = 0; i < again.size(); ++i) {
            QStringList fields;
            for (const CsvTable::Field &field : again.at(i).fields)
                fields.append(field.text);
            QCOMPARE(fields, texts.at(i));
        }
    }

    // Each fault reads line:column: reason. A misplaced quote, carriage return or text is reported
    // where it stands; a fault of a whole field, such as a NUL, bad UTF-8 or a missing closing
    // quote, is reported where the field begins.
    void csvTableFaults_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("fault");
        QTest::newRow("quote in a plain field") << QByteArray("a,b\"c\r\n")
                                                << "1:4: a quote "
                                                   "inside a field that does not begin with one";
        QTest::newRow("text after the quote")
            << QByteArray("x\r\n\"a\"b\r\n") << "2:4: text after the closing quote of a field";
        QTest::newRow("lone CR") << QByteArray("a\rb")
                                 << "1:2: a carriage return without a "
                                    "line feed";
        // The byte 0xC3 opens a two-byte character, and 0x28 cannot be its second byte.
        QTest::newRow("bad UTF-8") << QByteArray("ok\n\xC3\x28")
                                   << "2:1: the field is not valid "
                                      "UTF-8";
        // The length is passed because the literal's text would otherwise end at the NUL, and the
        // fault would never reach the reader.
        QTest::newRow("NUL") << QByteArray("a,b\0c", 5) << "1:3: the field holds a NUL character";
        QTest::newRow("NUL, quoted")
            << QByteArray("a,\"b\0c\"", 7) << "1:3: the field holds a NUL character";
        QTest::newRow("bad UTF-8, quoted")
            << QByteArray("a,\"\xC3\x28,\"") << "1:3: the field is not valid UTF-8";
        // Columns count characters, not bytes, also across line breaks in quotes.
        QTest::newRow("quote after a two-byte character")
            << QByteArray("\xC3\xA9x\"y")
            << "1:3: a quote inside a field that does not begin with one";
        QTest::newRow("text after a quoted line break")
            << QByteArray("\"\xC3\xA9\n\xC3\xA9\"x")
            << "2:3: text after the closing quote of a field";
        QTest::newRow("text after doubled quotes on the next line")
            << QByteArray("a,\"\xC3\xA9\r\n\"\"\"x")
            << "2:4: text after the closing quote of a field";
        // The two last quotes are a doubled one inside the field, not a closing quote, so the
        // field is still open when the text ends.
        QTest::newRow("a doubled quote at the end")
            << QByteArray("a,\"b\"\"") << "1:3: a quoted field that never ends";
        QTest::newRow("NUL after a two-byte character")
            << QByteArray("\xC3\xA9\0", 3) << "1:1: the field holds a NUL character";
        QTest::newRow("bad UTF-8 after a quoted line break")
            << QByteArray("a\n\"\n\xC3\x28\"") << "2:1: the field is not valid UTF-8";
    }

    void csvTableFaults()
    {
        QFETCH(QByteArray, text);
        QVector<CsvTable::Record> records;
        CsvTable::Error error;
        QVERIFY(!CsvTable::read(text, records, error));
        QTEST(QStringLiteral("%1:%2: %3").arg(error.line).arg(error.column).arg(error.what),
              "fault");
    }

    // The fields are checked as the bytes they are: the fixed words in any
    // case, texts with the spreadsheet's apostrophe, quotes and characters
    // outside ASCII, masks in either hexadecimal case.
    void importReadsFieldsAsWritten_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QStringList>("settings");
        // An empty list means that the import reads the row as what the sample already has. Had it
        // taken DOUBLE, hihi or TRUE for something else, there would be a problem or a change.
        QTest::newRow("any case of flags, alarm and data type")
            << QByteArray("TankLevel,DOUBLE,hihi,TRUE,Tank overflow,95,1,,,,,,900,Manual,"
                          "Tank farm,Level of tank T1 in percent,True")
            << QStringList();
        // The literal is split after the escape because the "b" and "e" that follow are
        // hexadecimal digits and would be read as part of it.
        QTest::newRow("quoted and not ASCII")
            << QByteArray("TankLevel,Double,HiHi,true,\xC3\x9C"
                          "berlauf,95,1,,,,,,900,Manual,"
                          "Tank farm,\"Level \"\"T1\"\", in %\",true")
            << QStringList{"HI_HI: name \"Tank overflow\" -> \"\u00DCberlauf\"",
                           "HI_HI: description \"Level of tank T1 in percent\" -> \"Level "
                           "\"T1\", in %\""};
        QTest::newRow("U+FEFF at the start of texts")
            << QByteArray("TankLevel,Double,HiHi,true,\xEF\xBB\xBFTank overflow,95,1,,,,,,900,"
                          "Manual,Tank farm,\"\xEF\xBB\xBF\",true")
            << QStringList{"HI_HI: name \"Tank overflow\" -> \"\uFEFFTank overflow\"",
                           "HI_HI: description \"Level of tank T1 in percent\" -> \"\uFEFF\""};
        // The apostrophe before a formula is not part of the name. The mask 0X1F is read as
        // 0x0000001f, and the select mask may be decimal: 255 equals what the sample stores, so it
        // is not listed as a change.
        QTest::newRow("apostrophe and masks")
            << QByteArray("DriveStatus,BitArray,BitArray,true,'=1+2,,,,,Any,0X1F,255,650,"
                          "Manual,Pump house,Fault bits of the drive's status word,true")
            << QStringList{"BitArray: name \"Drive fault bits\" -> \"=1+2\"",
                           "BitArray: invert mask 0x00000000 -> 0x0000001f"};
    }

    // The row is imported alone against a new sample, so the settings listed are just the fields
    // in which it differs from that sample.
    void importReadsFieldsAsWritten()
    {
        QFETCH(QByteArray, row);
        const AlarmCsv::Import import =
            AlarmCsv::importAlarms(apptest::sampleProject(), withHeader(row + "\r\n"), "w.csv");
        QCOMPARE(import.problems, QStringList());
        QStringList settings;
        for (const AlarmCsv::VariableChange &change : import.changes)
            settings += change.settings;
        QTEST(settings, "settings");
    }

    void formulaEscapeReadsBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("formula") << "=1+2"
                                 << "'=1+2";
        QTest::newRow("minus") << "-5"
                               << "'-5";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        // A text that itself begins with an apostrophe before a formula gets a second one.
        // Otherwise reading it back would strip the user's own and turn '=x into =x.
        QTest::newRow("already quoted") << "'=x"
                                        << "''=x";
        // No formula follows the apostrophe, so nothing is added, and unescape has to leave it in
        // place too.
        QTest::newRow("apostrophe, no formula") << "'quoted'"
                                                << "'quoted'";
        QTest::newRow("plain") << "Tank farm"
                               << "Tank farm";
        QTest::newRow("empty") << ""
                               << "";
    }

    void formulaEscapeReadsBack()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        // Both directions are checked on the same pair, so the two rules cannot drift apart
        // unnoticed.
        QCOMPARE(SpreadsheetText::escape(text), written);
        QCOMPARE(SpreadsheetText::unescape(written), text);
    }
};

// Makes the main function that runs the private slots as tests, each slot named with _data filling
// the table for the slot of the same name without it. As the class with Q_OBJECT is defined in a
// source file, moc's output has to be included after it.
QTEST_MAIN(AlarmSettingsTest)
#include "AlarmSettingsTest.moc"
