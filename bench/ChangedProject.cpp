/*
 * Makes a changed copy of a project and puts projects into files. changedProject() walks the
 * chosen rows from last to first, rewriting one property or removing the row, and then inserts new
 * variables that Maker fills at random. One Maker serves the whole call, seeded from first and
 * step alone, so equal arguments give an equal result in the same build.
 */
#include "ChangedProject.h"

#include "host/app/core/project/ProjectFile.h"

#include <QFileInfo>
#include <QStringList>

#include <cstdlib>
#include <random>
#include <string>

namespace bench {

namespace {
using namespace orv::host::app;
using orv::host::RefPropertySet;

// Some words are not ASCII, and variable() decodes them with QString::fromStdString, which expects
// UTF-8, so the literals must be compiled as UTF-8.
const char *const words[] = {"Tank",   "Pump",   "Valve", "Motor", "Température", "Druck",
                             "温度",   "Flow",   "Level", "Mixer", "Kühlung",     "Boiler",
                             "Dosing", "Filter", "Heat",  "Feed"};
const char *const areas[] = {"Tank farm", "Pump house", "Süd", "North", "Utilities", "制御室"};
const char *const levels[] = {"HiHi", "Hi", "Lo", "LoLo"};
const std::int32_t types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 11};

class Maker {
public:
    explicit Maker(unsigned seed) : m_random(seed) {}

    // The distribution includes both its ends, so below(5) gives 0 to 4; count must be at least 1.
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    double number(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(m_random);
    }
    std::string word() { return words[below(int(std::size(words)))]; }
    std::string text()
    {
        std::string text = word();
        for (int count = below(5); count > 0; --count)
            text += ' ' + word() + ' ' + std::to_string(below(1000));
        return text;
    }

    void alarm(RefPropertySet &properties, const std::string &key)
    {
        const std::string prefix = "Alarming:" + key;
        properties.putBool(prefix + ":Enabled", chance(0.7));
        properties.putString(prefix + ":Name", text());
        properties.putInt(prefix + ":Priority", below(1001));
        properties.putString(prefix + ":AckType", chance(0.5) ? "Auto" : "Manual");
        if (chance(0.8))
            properties.putString(prefix + ":Area", areas[below(int(std::size(areas)))]);
        if (chance(0.6))
            properties.putString(prefix + ":Description", text());
        properties.putBool(prefix + ":AllowLog", chance(0.8));
    }

    Variable variable(int index)
    {
        Variable variable;
        variable.name = QString::fromStdString(word() + '_' + std::to_string(index) + '_' +
                                               std::to_string(below(100000)));
        variable.dataType = types[below(int(std::size(types)))];
        RefPropertySet &properties = variable.properties;
        // About one variable in ten lacks the category but still gets the alarm properties below.
        if (chance(0.9))
            properties.addCategoryName("Alarming");
        properties.putBool("Alarming:EventOnDataChange", chance(0.3));
        // The data type decides the alarms: 0 to 9 may get levels and ROC, 10 gets Boolean, 13
        // gets BitArray, and 11 gets none of these, at most Status.
        if (variable.dataType <= 9) {
            for (const char *level : levels)
                if (chance(0.6)) {
                    alarm(properties, level);
                    properties.putDouble(std::string("Alarming:") + level + ":Limit",
                                         number(-500, 5000));
                    properties.putDouble(std::string("Alarming:") + level + ":Deadband",
                                         below(50) / 1000.0);
                }
            if (chance(0.4)) {
                alarm(properties, "ROC");
                properties.putDouble("Alarming:ROC:ROCChange", number(0, 100));
                properties.putUInt("Alarming:ROC:ROCTime", std::uint32_t(below(3600)));
            }
        } else if (variable.dataType == 10) {
            alarm(properties, "Boolean");
            properties.putString("Alarming:Boolean:AlarmOn", chance(0.5) ? "High" : "Low");
        } else if (variable.dataType == 13) {
            alarm(properties, "BitArray");
            properties.putString("Alarming:BitArray:AlarmOn", chance(0.5) ? "Any" : "All");
            properties.putUInt("Alarming:BitArray:InvertMask", std::uint32_t(below(1 << 16)));
            properties.putUInt("Alarming:BitArray:SelectMask", std::uint32_t(below(1 << 16)));
        }
        if (chance(0.5))
            alarm(properties, "Status");
        if (chance(0.2))
            properties.putString("Vendor:Tag", text());
        return variable;
    }

private:
    std::mt19937 m_random;
};
} // namespace

// Needs a step above zero and a first that is an existing row. With 10 variables, first 1 and step
// 3, the loop starts at (10 - 1 - 1) / 3 * 3 + 1 = 7 and visits rows 7, 4 and 1.
Project changedProject(const Project &project, int first, int step)
{
    Maker maker(unsigned(first * 7919 + step));
    Project changed = project;
    QList<Variable> &variables = changed.variables;
    int change = 0;
    // From the end, so that a removal leaves the rows still to come in place.
    for (int row = (variables.size() - 1 - first) / step * step + first; row >= first;
         row -= step, ++change) {
        // Visits are counted from the end, so the tenth, the twentieth and so on are removals. A
        // removal also uses up its turn in the cycle of four below.
        if (change % 10 == 9) {
            variables.removeAt(row);
            continue;
        }
        RefPropertySet &properties = variables[row].properties;
        switch (change % 4) {
        case 0:
            properties.putInt("Alarming:Status:Priority", maker.below(1001));
            break;
        case 1:
            properties.putDouble("Alarming:Hi:Limit", maker.number(0, 100));
            break;
        case 2:
            // A missing flag counts as false and so becomes true.
            properties.putBool("Alarming:Status:Enabled",
                               !properties.boolValue("Alarming:Status:Enabled").value_or(false));
            break;
        default:
            properties.putString("Alarming:Status:Area", "Changed " + std::to_string(row));
            break;
        }
    }
    // With 1000 variables, first 0 and step 10, 100 rows are visited, 10 of them removed, and 1000
    // / 100 = 10 added, so the size stays the same.
    for (int added = 0; added < project.variables.size() / (10 * step); ++added) {
        // Shifting the index by first keeps the new names of two calls on one project apart, as
        // long as each call adds fewer than 100000.
        Variable variable = maker.variable(project.variables.size() + first * 100000 + added);
        variables.insert(maker.below(variables.size()), variable);
    }
    return changed;
}

// An existing file is returned as it is, whatever project it holds, so different projects need
// different names in one folder. A failed save ends the process.
QString projectFile(const QString &folder, const QString &name, const Project &project)
{
    const QString path = folder + QLatin1Char('/') + name;
    QString error;
    if (!QFileInfo::exists(path) && !ProjectFile::save(path, project, error))
        std::abort();
    return path;
}

} // namespace bench
