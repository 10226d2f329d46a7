/*
 * Turns variables into named alarm profiles and back, and finds the variables a profile is to go
 * to. Both copying and applying run through pasteAlarmSettings, so a profile holds just what a
 * paste would carry. For that a profile is dressed as a variable, with one data type standing for
 * each alarm table.
 */
#include "host/app/core/alarms/AlarmProfiles.h"

#include "variable/dialog/HostServices.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <QRegularExpression>

#include <algorithm>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog;

constexpr std::int32_t typeString = 11; // a type the page gives its default table

struct TableName {
    AlarmTable table;
    const char *name;
    std::int32_t dataType; // one data type that gets the table
};

constexpr TableName tables[] = {{AlarmTable::Analog, "Analog", typeDouble},
                                {AlarmTable::Boolean, "Boolean", typeBoolean},
                                {AlarmTable::BitArray, "BitArray", typeBitArray},
                                {AlarmTable::Default, "Default", typeString}};

// The search result is dereferenced as it is, so each AlarmTable value in use needs its row in
// tables.
const TableName &entry(AlarmTable table)
{
    return *std::find_if(std::begin(tables), std::end(tables),
                         [table](const TableName &t) { return t.table == table; });
}
} // namespace

const char *alarmTableName(AlarmTable table)
{
    return entry(table).name;
}

// Names match exactly, case included; an unknown one gives nullopt.
std::optional<AlarmTable> alarmTableNamed(std::string_view name)
{
    for (const TableName &t : tables)
        if (name == t.name)
            return t.table;
    return std::nullopt;
}

AlarmProfile profileOf(const Variable &variable, const QString &name)
{
    // The paste onto an empty variable of the table keeps exactly the
    // settings a copy takes.
    Variable empty;
    // The holder's only variable must get the same table as the source, or the paste would skip
    // it.
    empty.dataType = entry(alarmTableOf(variable.dataType)).dataType;
    Project holder;
    holder.variables.append(empty);
    const AlarmPaste paste = pasteAlarmSettings(variable, holder, {0});
    AlarmProfile profile;
    profile.name = name;
    profile.table = alarmTableOf(variable.dataType);
    // Without a change the variable had neither alarm keys nor the category, and the settings stay
    // empty.
    if (!paste.changes.isEmpty())
        profile.settings = paste.changes.first().second.properties;
    return profile;
}

Variable profileVariable(const AlarmProfile &profile)
{
    Variable variable;
    variable.name = profile.name;
    variable.dataType = entry(profile.table).dataType;
    variable.properties = profile.settings;
    variable.unknownMembers = profile.unknownMembers;
    return variable;
}

// Takes the properties whole, without the filtering profileOf does, so other properties in the
// variable would enter the profile.
AlarmProfile profileFrom(const Variable &variable)
{
    AlarmProfile profile;
    profile.name = variable.name;
    profile.table = alarmTableOf(variable.dataType);
    profile.settings = variable.properties;
    profile.unknownMembers = variable.unknownMembers;
    return profile;
}

int profileRow(const QList<AlarmProfile> &profiles, const QString &name)
{
    for (int row = 0; row < profiles.size(); ++row)
        if (profiles.at(row).name == name)
            return row;
    return -1;
}

// Profiles must already be sorted by QString's <. Among "A" and "C", "B" gets row 1; a name
// already there gets the row of its first holder.
int profileInsertRow(const QList<AlarmProfile> &profiles, const QString &name)
{
    int row = 0;
    while (row < profiles.size() && profiles.at(row).name < name)
        ++row;
    return row;
}

QList<int> variablesMatching(const Project &project, const QString &wildcard)
{
    // Made here rather than by Qt's wildcard conversion, whose "*" stops at
    // a "/" in Qt 6 but not in Qt 5: a name is no path.
    QString pattern;
    // Escaping keeps a name's own dots and brackets literal: "P?.1*" becomes "P.\.1.*", which
    // matches "P7.10" but not "P7x10".
    for (const QChar c : wildcard) {
        if (c == QLatin1Char('*'))
            pattern += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            pattern += QLatin1Char('.');
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    // Anchoring demands the whole name, so an empty wildcard matches only an empty name; the
    // option lets "*" and "?" match line breaks too.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::DotMatchesEverythingOption);
    QList<int> rows;
    for (int row = 0; row < project.variables.size(); ++row)
        if (expression.match(project.variables.at(row).name).hasMatch())
            rows.append(row);
    return rows;
}

// Only alarm keys and the category reach the targets; the profile's name and unknown members stay
// behind.
AlarmPaste applyAlarmProfile(const AlarmProfile &profile, const Project &project,
                             const QList<int> &targets, const ProjectJson::Progress &progress)
{
    return pasteAlarmSettings(profileVariable(profile), project, targets, progress);
}

} // namespace app
} // namespace host
} // namespace orv
