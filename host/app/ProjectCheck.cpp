/*
 * Compares what a project stores for its alarms with what AlarmReader makes of it, and returns one
 * text for each difference worth telling the user. For a variable with the "Alarming" category it
 * goes alarm by alarm: first value types and cut texts, then whether the common settings are
 * complete, and only for a complete alarm the priority and limit. The order of the levels is
 * judged once per variable. The project itself is not changed.
 */
#include "host/app/ProjectCheck.h"

#include "host/app/AlarmReader.h"
#include "host/app/CutTexts.h"
#include "host/app/NumberText.h"
#include "variable/dialog/plugins/alarming/Alarm.h"

#include <QCoreApplication>

#include <iterator>
#include <map>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog::plugins;
using Type = RefPropertySet::ValueType;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProjectCheck)
};

// A complete alarm has these seven keys with the right types. A suffix added here needs an entry
// in keyTypes() as well, because checkProject looks it up with at(), which throws for a missing
// one.
const char *const commonSuffixes[] = {":Enabled", ":Priority",    ":Name",    ":AckType",
                                      ":Area",    ":Description", ":AllowLog"};

// The value type the page reads each key of an alarm kind with.
std::map<std::string, Type> keyTypes(std::int32_t kind)
{
    // The common settings come first and the switch adds those of the kind; an unknown kind is
    // left with the common ones.
    std::map<std::string, Type> types = {
        {":Enabled", Type::Bool},   {":Priority", Type::Int}, {":Name", Type::String},
        {":AckType", Type::String}, {":Area", Type::String},  {":Description", Type::String},
        {":AllowLog", Type::Bool},
    };
    switch (kind) {
    case kindLevel:
        types[":Limit"] = Type::Double;
        types[":Deadband"] = Type::Double;
        break;
    case kindRateOfChange:
        types[":ROCChange"] = Type::Double;
        types[":ROCTime"] = Type::UInt;
        break;
    case kindBoolean:
        types[":AlarmOn"] = Type::String;
        break;
    case kindBitArray:
        types[":AlarmOn"] = Type::String;
        types[":InvertMask"] = Type::UInt;
        types[":SelectMask"] = Type::UInt;
        break;
    default:
        break;
    }
    return types;
}

QString typeName(Type type)
{
    switch (type) {
    case Type::String:
        return QStringLiteral("string");
    case Type::Double:
        return QStringLiteral("double");
    case Type::UInt:
        return QStringLiteral("uint");
    case Type::Int:
        return QStringLiteral("int");
    case Type::Bool:
        return QStringLiteral("bool");
    }
    return QString();
}
} // namespace

QString levelOrderWarning()
{
    // Looked up in the "QObject" context and not in this file's own, so the translation has to be
    // filed there.
    return QCoreApplication::translate("QObject",
                                       "Alarm levels should be HI_HI > HI > LO > LO_LO.");
}

QStringList checkProject(const Project &project)
{
    QStringList problems;
    AlarmReader reader;
    for (const Variable &variable : project.variables) {
        // Without the category the alarm keys are not looked at, even if some are stored.
        if (!variable.properties.hasCategoryName("Alarming"))
            continue;
        const auto report = [&](const QString &what) {
            problems.append(Text::tr("variable \"%1\": %2").arg(variable.name, what));
        };
        const RefPropertySet &properties = variable.properties;
        const VariableAlarms alarms = reader.read(variable);
        for (const AlarmSetting &alarm : alarms.alarms) {
            // The suffixes bring their own colon: an alarm key "X" and ":Limit" make
            // "Alarming:X:Limit".
            const std::string prefix = "Alarming:" + alarm.key.toStdString();
            int common = 0;
            for (const auto &[suffix, type] : keyTypes(alarm.kind)) {
                // Empty when the key is not stored. That is no type error; missing common settings
                // are counted further down.
                const auto stored = properties.type(prefix + suffix);
                if (!stored)
                    continue;
                if (*stored != type) {
                    report(Text::tr("key \"%1\" holds a %2, the page reads a %3 and ignores it")
                               .arg(QString::fromStdString(prefix + suffix), typeName(*stored),
                                    typeName(type)));
                }
            }
            for (const QString &setting : textsCutAtBoundary(properties, alarm))
                report(Text::tr("the alarm %1: %2").arg(alarm.typeName, cutTextProblem(setting)));
            // The stored type is optional, and an empty one equals no type, so a key counts when
            // it is present and has the right type.
            for (const char *suffix : commonSuffixes)
                if (properties.type(prefix + suffix) == keyTypes(alarm.kind).at(suffix))
                    ++common;
            const int commonCount = static_cast<int>(std::size(commonSuffixes));
            // The page itself writes only ":Enabled" false for an alarm it shows off.
            const bool pageWroteOff = common == 1 && properties.boolValue(prefix + ":Enabled") ==
                                                         std::optional(false);
            // None of the seven means that the alarm was not set up, which is fine; 3 of 7 is
            // reported, unless the page wrote it.
            if (common > 0 && common < commonCount && !pageWroteOff)
                report(Text::tr("the alarm %1 has %2 of its %3 common settings: the page shows "
                                "it off, with its defaults")
                           .arg(alarm.typeName)
                           .arg(common)
                           .arg(commonCount));
            // The values below matter only for a complete alarm; an incomplete one is shown with
            // defaults.
            if (common < commonCount)
                continue;
            // Has a value here: the count above is complete, so ":Priority" is stored as an int.
            const auto priority = properties.intValue(prefix + ":Priority");
            if (*priority != alarm.priority)
                report(Text::tr("the priority %1 of the alarm %2 is outside 0 to 1000: the page "
                                "shows %3")
                           .arg(*priority)
                           .arg(alarm.typeName)
                           .arg(alarm.priority));
            // These two are not among the common settings and may be missing or of another type,
            // so both are tested before the limit is compared.
            const auto limit = properties.doubleValue(prefix + ":Limit");
            if (alarm.kind == kindLevel && limit && properties.doubleValue(prefix + ":Deadband") &&
                *limit != alarm.limit)
                report(Text::tr("the limit %1 of the alarm %2 does not fit the data type: the "
                                "page shows %3")
                           .arg(NumberText::fromDouble(*limit), alarm.typeName,
                                NumberText::fromDouble(alarm.limit)));
        }
        if (!alarms.levelsInOrder)
            report(levelOrderWarning());
    }
    return problems;
}

} // namespace app
} // namespace host
} // namespace orv
