/*
 * Compares two projects and lists what differs as flat before/after records, which line() can put
 * into words. compare() matches variables by name through a hash, walks before's variables and
 * slips in after's new ones where after has them, then goes on to the profiles and the project's
 * own settings. Where a matched pair is not equal, both sides are spelled out as named settings,
 * and compareSettings() matches those by alarm and setting. One AlarmReader serves all the
 * variables and profiles of a comparison.
 */
#include "host/app/core/changes/ProjectDiff.h"

#include "host/app/core/alarms/AlarmProfiles.h"
#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/changes/VariableSettings.h"

#include <QCoreApplication>
#include <QHash>
#include <QPair>

#include <vector>

namespace orv {
namespace host {
namespace app {
namespace ProjectDiff {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProjectDiff)
};

using SettingKey = QPair<QString, QString>; // alarm, setting

// The settings that differ, in before's order, then those only after has.
void compareSettings(const QList<NamedSetting> &before, const QList<NamedSetting> &after,
                     QList<Difference> &out)
{
    // From alarm and setting to the row in after. Each pair should occur once in a list: insert()
    // keeps the last row of a repeated pair, and the earlier row would then be listed as only in
    // after.
    QHash<SettingKey, int> afterIndex;
    afterIndex.reserve(after.size());
    for (int index = 0; index < after.size(); ++index)
        afterIndex.insert({after.at(index).alarm, after.at(index).setting}, index);
    // Marks the rows of after that before also has; what is still unmarked after the first loop
    // exists only in after. With before limit=95, delay=5 and after limit=90, text=x, the result
    // is limit 95 to 90, delay 5 to empty, text empty to x.
    std::vector<bool> seen(static_cast<std::size_t>(after.size()), false);
    for (const NamedSetting &setting : before) {
        const int index = afterIndex.value({setting.alarm, setting.setting}, -1);
        if (index < 0) {
            out.append({Difference::Changed, setting.variable, setting.alarm, setting.setting,
                        setting.value, QString()});
            continue;
        }
        seen[static_cast<std::size_t>(index)] = true;
        const NamedSetting &other = after.at(index);
        if (other.value != setting.value)
            out.append({Difference::Changed, setting.variable, setting.alarm, setting.setting,
                        setting.value, other.value});
    }
    for (int index = 0; index < after.size(); ++index)
        if (!seen[static_cast<std::size_t>(index)]) {
            const NamedSetting &setting = after.at(index);
            out.append({Difference::Changed, setting.variable, setting.alarm, setting.setting,
                        QString(), setting.value});
        }
}

// The profiles by name, as the variables: before's, then those only after has.
void compareProfiles(const Project &before, const Project &after, AlarmReader &reader,
                     QList<Difference> &out)
{
    for (const AlarmProfile &profile : before.profiles) {
        // A negative row means that the other project has no profile of that name, so a renamed
        // profile shows as one removed and one added.
        const int row = profileRow(after.profiles, profile.name);
        if (row < 0)
            out.append({Difference::Removed, profileLabel(profile.name), QString(), QString(),
                        QString(), QString()});
        else if (profile != after.profiles.at(row))
            compareSettings(profileSettings(profile, reader),
                            profileSettings(after.profiles.at(row), reader), out);
    }
    for (const AlarmProfile &profile : after.profiles)
        if (profileRow(before.profiles, profile.name) < 0)
            out.append({Difference::Added, profileLabel(profile.name), QString(), QString(),
                        QString(), QString()});
}
} // namespace

bool Difference::operator==(const Difference &other) const
{
    return kind == other.kind && variable == other.variable && alarm == other.alarm &&
           setting == other.setting && before == other.before && after == other.after;
}

QList<Difference> compare(const Project &before, const Project &after)
{
    QList<Difference> out;
    const QList<Variable> &from = before.variables;
    const QList<Variable> &to = after.variables;
    QHash<QString, int> toRows;
    toRows.reserve(to.size());
    for (int row = 0; row < to.size(); ++row)
        toRows.insert(to.at(row).name, row);
    // The row in to for each row in from, or -1. Both tables must be complete before the walk
    // below: addedUpTo() may pass a row whose variable comes later in from, and would call it
    // added if it were not marked yet.
    std::vector<int> matchOf(static_cast<std::size_t>(from.size()), -1);
    std::vector<bool> matched(static_cast<std::size_t>(to.size()), false);
    for (int row = 0; row < from.size(); ++row) {
        const int match = toRows.value(from.at(row).name, -1);
        matchOf[static_cast<std::size_t>(row)] = match;
        if (match >= 0)
            matched[static_cast<std::size_t>(match)] = true;
    }
    int nextAdded = 0;
    // Lists the unmatched rows of to before end. nextAdded only moves forward, so no row is listed
    // twice. With before A, B, C and after X, A, Y, C, the output runs: X added, A's changes, B
    // removed, Y added, C's changes.
    const auto addedUpTo = [&](int end) {
        for (; nextAdded < end; ++nextAdded)
            if (!matched[static_cast<std::size_t>(nextAdded)])
                out.append({Difference::Added, to.at(nextAdded).name, QString(), QString(),
                            QString(), QString()});
    };
    AlarmReader reader;
    for (int row = 0; row < from.size(); ++row) {
        const Variable &variable = from.at(row);
        const int match = matchOf[static_cast<std::size_t>(row)];
        if (match < 0) {
            out.append(
                {Difference::Removed, variable.name, QString(), QString(), QString(), QString()});
            continue;
        }
        // New variables that stand ahead of the match in after come first. If the match lies
        // behind nextAdded, because after has another order, this does nothing; a change of order
        // alone is not a difference.
        addedUpTo(match);
        const Variable &other = to.at(match);
        // Most variables are alike: their alarms need not be read.
        if (variable != other) {
            const QList<NamedSetting> settings = variableSettings(variable, reader);
            compareSettings(settings, variableSettings(other, reader), out);
        }
    }
    // New variables behind the last match are still to be listed.
    addedUpTo(to.size());
    compareProfiles(before, after, reader, out);
    // The project's own settings are spelled out only if one of their two sources differs.
    if (before.catalog != after.catalog || before.unknownMembers != after.unknownMembers)
        compareSettings(projectSettings(before), projectSettings(after), out);
    return out;
}

QString line(const Difference &difference)
{
    switch (difference.kind) {
    case Difference::Added:
        return Text::tr("%1: added").arg(difference.variable);
    case Difference::Removed:
        return Text::tr("%1: removed").arg(difference.variable);
    case Difference::Changed:
        break;
    }
    // An empty value, which also stands for a missing setting, is shown as a pair of quotes so
    // that the arrow has something on both sides.
    const auto shown = [](const QString &value) {
        return value.isEmpty() ? QStringLiteral("\"\"") : lineValue(value);
    };
    // One arg() call with all three texts fills the places in a single pass, so a %1 inside a
    // value stays as it is.
    return Text::tr("%1: %2 -> %3")
        .arg(settingPath({difference.variable, difference.alarm, difference.setting, QString()}),
             shown(difference.before), shown(difference.after));
}

} // namespace ProjectDiff
} // namespace app
} // namespace host
} // namespace orv
