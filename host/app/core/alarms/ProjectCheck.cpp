/*
 * Compares what each variable that includes the Alarming settings has stored with what the page
 * shows for it, and writes a sentence for each difference. AlarmReader gives the page's side, the
 * property set the stored one, and a table for each kind of alarm tells which keys to look at and
 * their types. Each alarm goes through value types, cut texts and missing common settings; only
 * one with all the common settings goes on to priority and limit. The order of the levels comes
 * last, once a variable.
 */
#include "host/app/core/alarms/ProjectCheck.h"

#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/alarms/CutTexts.h"
#include "host/app/core/text/NumberText.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <QCoreApplication>

#include <iterator>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog::plugins;
using Type = RefPropertySet::ValueType;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProjectCheck)
};

// One key an alarm may have, by the end of its name.
struct KeyType {
    const char *suffix;
    Type type;
    bool common; // one of the keys every alarm has
};

// The keys of an alarm of each kind in byte order (the order of the
// reports), with the value type the page reads each with.
constexpr KeyType ackType{ackTypeSuffix, Type::String, true};
constexpr KeyType allowLog{allowLogSuffix, Type::Bool, true};
constexpr KeyType area{areaSuffix, Type::String, true};
constexpr KeyType description{descriptionSuffix, Type::String, true};
constexpr KeyType enabled{enabledSuffix, Type::Bool, true};
constexpr KeyType name{nameSuffix, Type::String, true};
constexpr KeyType priority{prioritySuffix, Type::Int, true};
constexpr KeyType alarmOn{alarmOnSuffix, Type::String, false};

// The common keys alone, for kinds without keys of their own. Its length is also the number of
// settings a complete alarm must have.
constexpr KeyType otherKeys[] = {ackType, allowLog, area, description, enabled, name, priority};
constexpr KeyType levelKeys[] = {ackType,
                                 allowLog,
                                 area,
                                 {deadbandSuffix, Type::Double, false},
                                 description,
                                 enabled,
                                 {limitSuffix, Type::Double, false},
                                 name,
                                 priority};
constexpr KeyType rateOfChangeKeys[] = {ackType,
                                        allowLog,
                                        area,
                                        description,
                                        enabled,
                                        name,
                                        priority,
                                        {rocChangeSuffix, Type::Double, false},
                                        {rocTimeSuffix, Type::UInt, false}};
constexpr KeyType booleanKeys[] = {ackType,     alarmOn, allowLog, area,
                                   description, enabled, name,     priority};
constexpr KeyType bitArrayKeys[] = {ackType,
                                    alarmOn,
                                    allowLog,
                                    area,
                                    description,
                                    enabled,
                                    {invertMaskSuffix, Type::UInt, false},
                                    name,
                                    priority,
                                    {selectMaskSuffix, Type::UInt, false}};
// 7 with the keys above. Each kind's table must hold every common key, or its alarms could never
// count as complete.
constexpr int commonCount = static_cast<int>(std::size(otherKeys));

// A view of one of the arrays above, so that tables of different lengths can be returned as one
// type and used in a range-based for. It owns nothing, and the braces in keyTypesOf() rely on
// first being declared before last.
struct KeyTypes {
    const KeyType *begin() const { return first; }
    const KeyType *end() const { return last; }
    const KeyType *first;
    const KeyType *last;
};

// The length comes from the array's type, so a key added to a table is taken in by itself.
template <std::size_t N>
KeyTypes keyTypesOf(const KeyType (&keys)[N])
{
    return {keys, keys + N};
}

KeyTypes keyTypes(std::int32_t kind)
{
    switch (kind) {
    case kindLevel:
        return keyTypesOf(levelKeys);
    case kindRateOfChange:
        return keyTypesOf(rateOfChangeKeys);
    case kindBoolean:
        return keyTypesOf(booleanKeys);
    case kindBitArray:
        return keyTypesOf(bitArrayKeys);
    // Any kind not named above is checked for the common keys alone.
    default:
        return keyTypesOf(otherKeys);
    }
}

// The words for value types in the reports; they are not translated.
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
    // Looked up in the context "QObject", not in this class's own, so both the context and the
    // exact wording must stay for a translation to be found.
    return QCoreApplication::translate("QObject",
                                       "Alarm levels should be HI_HI > HI > LO > LO_LO.");
}

QStringList checkProject(const Project &project)
{
    QStringList problems;
    // One reader for the whole project, so that variables with the same alarm keys and data type
    // can share a read.
    AlarmReader reader;
    for (const Variable &variable : project.variables) {
        // Without the category nothing is reported, even if alarm keys are stored.
        if (!variable.properties.hasCategoryName(alarmingCategoryText))
            continue;
        const auto report = [&](const QString &what) {
            // Both texts go in at once, so that a "%2" in a variable's name stays as it is.
            problems.append(Text::tr("variable \"%1\": %2").arg(variable.name, what));
        };
        const RefPropertySet &properties = variable.properties;
        // May hold only until the next read, so it is used within this round alone.
        const VariableAlarms &alarms = reader.read(variable);
        for (const AlarmSetting &alarm : alarms.alarms) {
            const std::string prefix = alarmKeyPrefixOf(alarm.key.toStdString());
            std::string key = prefix;
            // Counts the common keys stored with the type the page reads.
            int common = 0;
            for (const KeyType &expected : keyTypes(alarm.kind)) {
                key.replace(prefix.size(), std::string::npos, expected.suffix);
                const auto stored = properties.type(key);
                if (!stored)
                    continue;
                // A key of the wrong type is reported and not counted, as if it were missing. An
                // alarm with all 7 common keys but its priority stored as a double gets this
                // report, then counts 6 and is reported as incomplete too.
                if (*stored != expected.type) {
                    report(Text::tr("key \"%1\" holds a %2, the page reads a %3 and ignores it")
                               .arg(QString::fromStdString(key), typeName(*stored),
                                    typeName(expected.type)));
                } else if (expected.common) {
                    ++common;
                }
            }
            for (const QString &setting : textsCutAtBoundary(properties, alarm))
                report(Text::tr("the alarm %1: %2").arg(alarm.typeName, cutTextProblem(setting)));
            // The page itself writes only ":Enabled" false for an alarm it shows off.
            const bool pageWroteOff = common == 1 && properties.boolValue(prefix + enabledSuffix) ==
                                                         std::optional(false);
            // With none of the common settings the alarm was never set up, which is no problem.
            if (common > 0 && common < commonCount && !pageWroteOff)
                report(Text::tr("the alarm %1 has %2 of its %3 common settings: the page shows "
                                "it off, with its defaults")
                           .arg(alarm.typeName)
                           .arg(common)
                           .arg(commonCount));
            // From here on all the common keys are there with the right types, which is why the
            // priority below is used without a test.
            if (common < commonCount)
                continue;
            const auto priority = properties.intValue(prefix + prioritySuffix);
            // The alarm holds the priority already brought into range: a stored 1200 is shown as
            // 1000, and the two differ.
            if (*priority != alarm.priority)
                report(Text::tr("the priority %1 of the alarm %2 is outside 0 to 1000: the page "
                                "shows %3")
                           .arg(*priority)
                           .arg(alarm.typeName)
                           .arg(alarm.priority));
            const auto limit = properties.doubleValue(prefix + limitSuffix);
            // A level's limit is compared only when its deadband is stored as a double too.
            // Without the pair the setting is incomplete and the page shows a default limit, so a
            // difference would say nothing about the range.
            if (alarm.kind == kindLevel && limit &&
                properties.doubleValue(prefix + deadbandSuffix) && *limit != alarm.limit)
                report(Text::tr("the limit %1 of the alarm %2 does not fit the data type: the "
                                "page shows %3")
                           .arg(NumberText::fromDouble(*limit), alarm.typeName,
                                NumberText::fromDouble(alarm.limit)));
        }
        // Concerns the levels together, so it stands after the alarms' own reports and names none
        // of them.
        if (!alarms.levelsInOrder)
            report(levelOrderWarning());
    }
    return problems;
}

} // namespace app
} // namespace host
} // namespace orv
