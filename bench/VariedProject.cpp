/*
 * Makes a project whose variables differ in type, name, limits, texts and alarms, by drawing new
 * values for the built-in sample's variables. templates() takes one sample variable per kind;
 * varied() copies one of them, walks its keys and builds a new property set; variedProject()
 * repeats this with a single generator. Each draw advances that generator's state, so adding,
 * removing or moving a draw changes the values that follow it.
 */
#include "VariedProject.h"

#include "host/app/core/project/DataTypes.h"
#include "host/app/core/project/ProjectFile.h"
#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/SampleProject.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

namespace bench {

namespace {
using namespace orv::host::app;
using orv::host::RefPropertySet;

// splitmix64: the same project from every run, build and library.
class Random {
public:
    std::uint64_t next()
    {
        // Only the counter is stored; the mixing works on the copy z. Unsigned overflow wraps,
        // which the arithmetic relies on.
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // Gives 0 to count - 1; count must be positive, as it is the divisor.
    int below(int count) { return static_cast<int>(next() % std::uint64_t(count)); }
    bool percent(int chance) { return below(100) < chance; }
    double between(double low, double high)
    {
        // The shift leaves 53 bits, as many as a double holds exactly, and the divisor is 2 to the
        // power 53, so the fraction runs from 0 to just below 1.
        return low + (high - low) * double(next() >> 11) / 9007199254740992.0;
    }
    template <class T, std::size_t N>
    const T &pick(const T (&from)[N])
    {
        return from[below(int(N))];
    }

private:
    // The fixed seed makes every new Random repeat the same sequence.
    std::uint64_t m_state = 27;
};

const char *const words[] = {
    "Tank",    "Pump",    "Valve",    "Motor",  "Boiler",   "Feed",        "Return", "Supply",
    "Cooling", "Heating", "Pressure", "Level",  "Flow",     "Temperature", "Speed",  "Drive",
    "Mixer",   "Silo",    "Filter",   "Dryer",  "Conveyor", "Compressor",  "Burner", "Chiller",
    "Inlet",   "Outlet",  "Bypass",   "Header", "Vessel",   "Reactor",     "Steam",  "Water",
    "Oil",     "Air",     "Gas",      "high",   "low",      "fault",       "limit",  "sensor",
    "left",    "right",   "upper",    "lower",  "main",     "spare",       "north",  "south"};
// About 3 % of the texts hold one of these.
const char *const foreignWords[] = {"Füllstand",   "Kühlwasser", "Überdruck",   "Drehzahl",
                                    "Température", "Señal",      "Débit élevé", "温度",
                                    "Давление",    "Ölstand"};
const char *const ackTypes[] = {"Manual", "Auto"};
const char *const booleanAlarmOn[] = {"High", "Low"};
const char *const bitArrayAlarmOn[] = {"Any", "All"};
const char *const analogTypes[] = {"Float",  "Double", "Int8",   "UInt8", "Int16",
                                   "UInt16", "Int32",  "UInt32", "Int64", "UInt64"};

std::string text(Random &random, int wordCount)
{
    std::string result;
    // The position of the one foreign word; -1 matches no position, so the text has none.
    const int foreign = random.percent(4) ? random.below(wordCount) : -1;
    for (int i = 0; i < wordCount; ++i) {
        if (i)
            result += ' ';
        result += i == foreign ? random.pick(foreignWords) : random.pick(words);
    }
    if (random.percent(40))
        result += ' ' + std::to_string(random.below(1000));
    return result;
}

struct Range {
    double low;
    double high;
    bool whole;
};

Range rangeOf(const QString &type)
{
    const std::string name = type.toStdString();
    if (name == "Int8")
        return {-128, 127, true};
    if (name == "UInt8")
        return {0, 255, true};
    if (name == "Int16")
        return {-32768, 32767, true};
    if (name == "UInt16")
        return {0, 65535, true};
    // Much narrower than the types themselves, and exact in a double.
    if (name == "Int32" || name == "Int64")
        return {-100000, 100000, true};
    if (name == "UInt32" || name == "UInt64")
        return {0, 200000, true};
    // Float, Double and any name not listed above end here.
    return {-1000, 1000, false};
}

// Every alarm key of each table, from the sample: its level alarms with
// the rate-of-change alarm beside them, and the other tables' variables.
struct Templates {
    HostCatalog catalog;
    Variable analog;
    Variable boolean;
    Variable bitArray;
    Variable text;
};

Templates templates()
{
    Project sample;
    ProjectJson::ReadError error;
    // The positions below depend on the order of the sample's variables; the fifth is the last one
    // needed.
    if (!ProjectJson::read(SampleProject::builtIn(), sample, error) || sample.variables.size() < 5)
        std::abort();
    Templates result{sample.catalog, sample.variables.at(0), sample.variables.at(2),
                     sample.variables.at(3), sample.variables.at(4)};
    const RefPropertySet &rateOfChange = sample.variables.at(1).properties;
    // rfind with position 0 tests for the prefix, so only the rate-of-change keys are added to the
    // level alarms.
    for (const std::string &key : rateOfChange.keys())
        if (key.rfind("Alarming:ROC:", 0) == 0)
            result.analog.properties.put(key, *rateOfChange.value(key));
    return result;
}

// The alarm a key belongs to ("HiHi" of "Alarming:HiHi:Limit"), and its
// setting ("Limit"); a key of the whole table has no alarm.
void split(const std::string &key, std::string &alarm, std::string &setting)
{
    // In "Alarming:HiHi:Limit" the colons are at 8 and 13, so the alarm is the 4 characters from 9
    // and the setting starts at 14. With one colon the alarm is empty and the setting is what
    // follows it.
    const std::size_t first = key.find(':');
    const std::size_t second = key.find(':', first + 1);
    alarm = second == std::string::npos ? std::string() : key.substr(first + 1, second - first - 1);
    setting = key.substr((second == std::string::npos ? first : second) + 1);
}

Variable varied(const Templates &from, Random &random, int index)
{
    // Out of 100: 62 analog, 15 boolean, 10 bit array and 13 text.
    const int kind = random.below(100);
    Variable variable = kind < 62   ? from.analog
                        : kind < 77 ? from.boolean
                        : kind < 87 ? from.bitArray
                                    : from.text;
    // The result is dereferenced unchecked, so each name in analogTypes must be one that
    // dataTypeCode knows.
    if (kind < 62)
        variable.dataType = *dataTypeCode(QString::fromLatin1(random.pick(analogTypes)));
    std::string name = std::string(random.pick(words)) + random.pick(words);
    if (random.percent(3))
        name += random.pick(foreignWords);
    // The index at the end keeps names unique even when all other parts coincide, as in
    // "Hall3/Line17/TankPump_42".
    variable.name =
        QStringLiteral("Hall%1/Line%2/").arg(random.below(12) + 1).arg(random.below(40) + 1) +
        QString::fromStdString(name) + QLatin1Char('_') + QString::number(index);
    const Range range = rangeOf(dataTypeName(variable.dataType));
    // The levels in order, most of the time.
    double levels[4];
    for (double &level : levels)
        level = random.between(range.low, range.high);
    std::sort(std::begin(levels), std::end(levels));
    // Puts the highest value at the lowest level and the lowest at the highest, so some variables
    // have limits out of order.
    if (random.percent(3))
        std::swap(levels[0], levels[3]);
    const auto number = [&](double value) { return range.whole ? std::round(value) : value; };
    const std::string area = text(random, 2);

    RefPropertySet properties;
    std::string alarm;
    std::string setting;
    std::string lastAlarm;
    int fate = 0; // 0 absent, 1 shown off, 2 on
    int missing = -1;
    int keyOfAlarm = 0;
    for (const std::string &key : variable.properties.keys()) {
        split(key, alarm, setting);
        if (alarm.empty()) {
            properties.putBool(key, random.percent(30));
            continue;
        }
        // A new alarm name starts a new roll, so the keys of one alarm must follow each other in
        // keys(); otherwise its fate would be drawn again halfway.
        if (alarm != lastAlarm) {
            lastAlarm = alarm;
            const int roll = random.below(100);
            // 35 in 100 are absent, 15 present but disabled and 50 enabled.
            fate = roll < 35 ? 0 : roll < 50 ? 1 : 2;
            // Now and then an alarm misses one of its keys.
            missing = random.percent(2) ? random.below(7) : -1;
            keyOfAlarm = 0;
        }
        // The counter moves only for alarms that are kept. A missing of -1 matches no key, and one
        // beyond the alarm's last key drops nothing.
        if (fate == 0 || keyOfAlarm++ == missing)
            continue;
        // Settings named here get a drawn value and any other is copied from the template. One
        // priority in a hundred is 1200, above the 0 to 1000 of the rest. A Limit takes its level
        // by alarm name, the lowest for any name but HiHi, Hi and Lo.
        if (setting == "Enabled")
            properties.putBool(key, fate == 2);
        else if (setting == "Name")
            properties.putString(key, text(random, 2 + random.below(2)));
        else if (setting == "Priority")
            properties.putInt(key, random.percent(1) ? 1200 : random.below(1001));
        else if (setting == "AckType")
            properties.putString(key, random.pick(ackTypes));
        else if (setting == "Area")
            properties.putString(key, random.percent(70) ? area : text(random, 2));
        else if (setting == "Description")
            properties.putString(key, text(random, 2 + random.below(5)));
        else if (setting == "AllowLog")
            properties.putBool(key, random.percent(60));
        else if (setting == "Limit")
            properties.putDouble(key, number(levels[alarm == "HiHi" ? 3
                                                    : alarm == "Hi" ? 2
                                                    : alarm == "Lo" ? 1
                                                                    : 0]));
        else if (setting == "Deadband")
            properties.putDouble(key, range.whole ? random.below(5)
                                                  : std::round(random.between(0, 2) * 100) / 100);
        else if (setting == "ROCChange")
            properties.putDouble(key, number(random.between(0, (range.high - range.low) / 10)));
        else if (setting == "ROCTime")
            properties.putUInt(key, std::uint32_t(1 + random.below(3600)));
        else if (setting == "AlarmOn")
            properties.putString(key, variable.dataType == from.boolean.dataType
                                          ? random.pick(booleanAlarmOn)
                                          : random.pick(bitArrayAlarmOn));
        else if (setting == "SelectMask" || setting == "InvertMask")
            properties.putUInt(key, std::uint32_t(random.next()));
        else
            properties.put(key, *variable.properties.value(key));
    }
    // A few variables have no alarms at all.
    if (random.percent(5)) {
        // The category has to go from the old set too, and before the loop below, which would
        // otherwise copy it back.
        properties.clear();
        variable.properties.removeCategoryName("Alarming");
    }
    for (const std::string &category : variable.properties.categories())
        properties.addCategoryName(category);
    // Comes last because the loops above still read keys, values and categories from the old set.
    variable.properties = std::move(properties);
    return variable;
}
} // namespace

Project variedProject(int variables)
{
    const Templates from = templates();
    Project project;
    project.catalog = from.catalog;
    project.variables.reserve(variables);
    // One generator for all variables: a smaller project equals the beginning of a larger one.
    Random random;
    for (int i = 0; i < variables; ++i)
        project.variables.append(varied(from, random, i));
    return project;
}

QString variedProjectFile(const QString &folder, int variables)
{
    // The name carries only the count, so a file already there is reused even after the generator
    // has changed.
    const QString path = folder + QStringLiteral("/varied-%1.json").arg(variables);
    QString error;
    if (!QFileInfo::exists(path) && !ProjectFile::save(path, variedProject(variables), error))
        std::abort();
    return path;
}

} // namespace bench
