/*
 * Flattens variables, alarm profiles and project-wide data into lists of named settings, and
 * formats their paths and values for one-line reports. Alarm properties come out under readable
 * names through addAlarm, while suffixesOf tells which raw keys those names stand for, so that
 * variableSettings leaves them out of its generic property lines. A profile takes the same path as
 * a variable and then has its first entry replaced.
 */
#include "host/app/core/changes/VariableSettings.h"

#include "host/app/core/alarmcsv/AlarmCsvColumns.h"
#include "host/app/core/alarms/AlarmProfiles.h"
#include "host/app/core/project/DataTypes.h"
#include "host/app/core/text/NumberText.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"
#include "variable/dialog/plugins/alarming/ShownNumber.h"

#include <QCoreApplication>

#include <string_view>
#include <unordered_set>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog::plugins;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(VariableSettings)
};

// The names the import's summary gives the settings, so that every report
// of a change names a setting alike.
QString settingName(const char *name)
{
    return QCoreApplication::translate("AlarmCsv", name);
}

// The suffixes of the properties the page reads for an alarm of the kind.
QList<const char *> suffixesOf(std::int32_t kind)
{
    // Keep this in step with addAlarm. A key named here is withheld from the generic property
    // lines, so it would go unreported if addAlarm did not list it; a key missing here would be
    // listed twice, by name and by key.
    QList<const char *> suffixes{enabledSuffix, nameSuffix,        prioritySuffix, ackTypeSuffix,
                                 areaSuffix,    descriptionSuffix, allowLogSuffix};
    switch (kind) {
    case kindLevel:
        suffixes << limitSuffix << deadbandSuffix;
        break;
    case kindRateOfChange:
        suffixes << rocChangeSuffix << rocTimeSuffix;
        break;
    case kindBoolean:
        suffixes << alarmOnSuffix;
        break;
    case kindBitArray:
        suffixes << alarmOnSuffix << invertMaskSuffix << selectMaskSuffix;
        break;
    // An alarm of another kind has just the common suffixes, so its remaining properties are
    // listed by key.
    default:
        break;
    }
    return suffixes;
}

void addAlarm(const QString &variable, const AlarmSetting &alarm, QList<NamedSetting> &out)
{
    using namespace AlarmCsvColumns;
    // Each entry carries the variable's name and the alarm's type name, so it can be read apart
    // from its neighbours.
    const auto add = [&](const char *name, const QString &value) {
        out.append({variable, alarm.typeName, settingName(name), value});
    };
    const auto number = [](double value) { return shownNumber(value); };
    add("enabled", boolText(alarm.enabled));
    add("name", alarm.name);
    if (alarm.kind == kindLevel) {
        add("limit", number(alarm.limit));
        add("deadband %", number(alarm.deadband));
    }
    if (alarm.kind == kindRateOfChange) {
        add("change", number(alarm.change));
        add("time", QString::number(alarm.time));
    }
    if (alarm.kind == kindBoolean || alarm.kind == kindBitArray)
        add("alarm on", alarm.alarmOn);
    if (alarm.kind == kindBitArray) {
        add("invert mask", NumberText::hexMask(alarm.invertMask));
        add("select mask", NumberText::hexMask(alarm.selectMask));
    }
    add("priority", QString::number(alarm.priority));
    add("ack type", alarm.ackType);
    add("area", alarm.area);
    add("description", alarm.description);
    add("log", boolText(alarm.allowLog));
}

QString quotedKey(std::string_view key)
{
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer.
    return QLatin1Char('"') + QString::fromUtf8(key.data(), static_cast<int>(key.size())) +
           QLatin1Char('"');
}
} // namespace

QList<NamedSetting> variableSettings(const Variable &variable, AlarmReader &reader)
{
    QList<NamedSetting> out;
    const QString &name = variable.name;
    // This entry has to stay first: profileSettings overwrites it by position with the alarm
    // table.
    out.append({name, QString(), Text::tr("data type"), dataTypeName(variable.dataType)});
    const bool included = variable.properties.hasCategoryName(alarmingCategoryText);
    out.append({name, QString(), Text::tr("Alarming"),
                included ? Text::tr("included") : Text::tr("not included")});
    // The keys the page reads are shown as the page shows them, not by key;
    // the variable's alarms are read whether they are shown or not.
    const VariableAlarms &alarms = reader.read(variable);
    // Starts with the one key that belongs to no alarm but still has a line of its own, "event on
    // value change".
    std::unordered_set<std::string> shownKeys{eventOnDataChangeKey};
    for (const AlarmSetting &alarm : alarms.alarms) {
        // The prefix is shared by the alarm's properties; prefix and suffix together give the full
        // key as forEach reports it below.
        const std::string prefix = alarmKeyPrefixOf(alarm.key.toStdString());
        for (const char *suffix : suffixesOf(alarm.kind))
            shownKeys.insert(prefix + suffix);
    }
    if (included) {
        for (const AlarmSetting &alarm : alarms.alarms)
            addAlarm(name, alarm, out);
        // The page's check box: unset reads as off.
        const bool eventOnChange =
            variable.properties.boolValue(eventOnDataChangeKey).value_or(false);
        out.append({name, QString(), Text::tr("event on value change"),
                    AlarmCsvColumns::boolText(eventOnChange)});
    }
    // The Alarming category is skipped because its own line above already says whether it is
    // included.
    for (const std::string &category : variable.properties.categories())
        if (category != alarmingCategoryText)
            out.append({name, QString(), Text::tr("category %1").arg(quotedKey(category)),
                        Text::tr("included")});
    // The key is copied into a std::string for the lookup and for describe, as forEach hands out
    // just a view of it.
    variable.properties.forEach([&](std::string_view key, const RefPropertySet::ValueRef &) {
        if (shownKeys.count(std::string(key)) == 0)
            out.append({name, QString(), Text::tr("property %1").arg(quotedKey(key)),
                        variable.properties.describe(std::string(key))});
    });
    for (const JsonMember &member : variable.unknownMembers)
        out.append({name, QString(), Text::tr("member %1").arg(quotedKey(member.key)),
                    QString::fromStdString(member.json)});
    return out;
}

QList<NamedSetting> profileSettings(const AlarmProfile &profile, AlarmReader &reader)
{
    // The profile is turned into a variable so that both are listed by the same code. Its name
    // becomes the label, which then opens the path of each line, as in alarm profile "High":
    // Alarming.
    Variable variable = profileVariable(profile);
    variable.name = profileLabel(profile.name);
    QList<NamedSetting> out = variableSettings(variable, reader);
    // Safe to replace without a check for an empty list, since variableSettings appends the data
    // type unconditionally.
    out.first() = {variable.name, QString(), Text::tr("alarm table"),
                   QString::fromLatin1(alarmTableName(profile.table))};
    return out;
}

QString profileLabel(const QString &name)
{
    return Text::tr("alarm profile %1").arg(QLatin1Char('"') + name + QLatin1Char('"'));
}

QList<NamedSetting> projectSettings(const Project &project)
{
    QList<NamedSetting> out;
    // Categories map to property keys, and those to their lists of choices. Both names go into the
    // text in a single arg call, so a key that itself contains %2 is not filled in by the other
    // name.
    const auto &categories = project.catalog.categories();
    for (auto category = categories.cbegin(); category != categories.cend(); ++category)
        for (auto key = category->cbegin(); key != category->cend(); ++key)
            out.append({QString(), QString(),
                        Text::tr("choices of %1 in %2")
                            .arg(quotedKey(key.key().toStdString()),
                                 quotedKey(category.key().toStdString())),
                        key->join(QStringLiteral(", "))});
    for (const JsonMember &member : project.unknownMembers)
        out.append({QString(), QString(), Text::tr("member %1").arg(quotedKey(member.key)),
                    QString::fromStdString(member.json)});
    return out;
}

QString settingPath(const NamedSetting &setting)
{
    // Variable "TankLevel", no alarm and setting "data type" give "TankLevel: data type". The
    // joined path is escaped as a whole, so a line break inside a name cannot split the line.
    QStringList parts;
    for (const QString *part : {&setting.variable, &setting.alarm, &setting.setting})
        if (!part->isEmpty())
            parts.append(*part);
    return lineValue(parts.join(QStringLiteral(": ")));
}

QString lineValue(const QString &value)
{
    // Most values need no escaping and are returned as they are, without building a changed copy.
    if (!value.contains(QLatin1Char('\\')) && !value.contains(QLatin1Char('\n')) &&
        !value.contains(QLatin1Char('\r')))
        return value;
    QString escaped = value;
    // Backslashes go first. Were line breaks replaced before them, the backslash just written for
    // a break would be doubled, and a real line break would read the same as a backslash followed
    // by the letter n in the value.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    escaped.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return escaped;
}

} // namespace app
} // namespace host
} // namespace orv
