/*
 * Reads the alarms of each variable that includes the Alarming settings and notes the doubtful
 * ones, in two passes. The first adds advice as it finds it and, for each enabled alarm with a
 * name, an empty slot in the same list. The second sorts the names so that equal ones stand
 * together and fills the slots of those that are shared; the slots left without a code are dropped
 * at the end. Slots are found by their index, so nothing may be inserted or removed before that
 * last step.
 */
#include "host/app/core/alarms/ProjectAdvice.h"

#include "host/app/core/alarms/AlarmReader.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <QCoreApplication>

#include <xxhash.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog::plugins;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProjectAdvice)
};

// An enabled alarm with a name, and where its advice goes if the name is
// shared. Sorted by a hash of area and name first, so that a project's
// millions of them are grouped in one sort rather than by a hash table that
// no cache holds.
struct Named {
    std::uint64_t hash;
    QString area;
    QString name;
    // The slot's index in the advice list; a pointer would not outlast the list's growth.
    int advice;
};

std::uint64_t hashOf(const QString &area, const QString &name)
{
    // Two bytes for each UTF-16 unit, so that the whole text is hashed.
    const auto bytes = [](const QString &text) { return std::size_t(text.size()) * 2; };
    // The area's hash seeds the name's, which takes both in without joining them: area "A" with
    // name "BC" is not hashed as the same text as "AB" with "C".
    return XXH3_64bits_withSeed(name.constData(), bytes(name),
                                XXH3_64bits(area.constData(), bytes(area)));
}

// The hash settles most comparisons quickly; the texts are compared as well, so two names with one
// hash are not taken for the same.
bool sameName(const Named &a, const Named &b)
{
    return a.hash == b.hash && a.area == b.area && a.name == b.name;
}
} // namespace

QVector<Advice> adviseProject(const Project &project, const std::atomic<bool> *stopped)
{
    QVector<Advice> advice;
    // Enabled alarms by area and name; the names are compared as stored.
    std::vector<Named> named;
    AlarmReader reader;
    for (int row = 0; row < project.variables.size(); ++row) {
        // Asked once for each variable. No other data depends on the flag here, so relaxed order
        // is enough.
        if (stopped && stopped->load(std::memory_order_relaxed))
            return {};
        const Variable &variable = project.variables.at(row);
        if (!variable.properties.hasCategoryName(alarmingCategoryText))
            continue;
        // May hold only until the next read, so what is needed later is copied into the advice and
        // the names.
        const VariableAlarms &alarms = reader.read(variable);
        const auto add = [&](const char *code, const AlarmSetting *alarm, const QString &text) {
            Advice entry;
            entry.code = QString::fromLatin1(code);
            entry.variable = row;
            entry.text = text;
            if (alarm) {
                entry.alarmKey = alarm->key;
                entry.area = alarm->area;
            }
            advice.append(entry);
        };
        bool anyOn = false;
        QString firstArea;
        for (const AlarmSetting &alarm : alarms.alarms) {
            // Looked for before the alarms that are off are passed over, since it is used when all
            // of them are off.
            if (firstArea.isEmpty())
                firstArea = alarm.area;
            if (!alarm.enabled)
                continue;
            anyOn = true;
            // A name of blanks alone counts as none. The same test below keeps such an alarm out
            // of the search for shared names.
            if (alarm.name.trimmed().isEmpty())
                add("unnamed", &alarm,
                    Text::tr("the alarm %1 is on but has no name: the operator's list shows "
                             "an empty line")
                        .arg(alarm.typeName));
            if (alarm.kind == kindLevel && alarm.deadband == 0)
                add("zero-deadband", &alarm,
                    Text::tr("the level alarm %1 has a deadband of 0: it chatters around its "
                             "limit")
                        .arg(alarm.typeName));
            if (alarm.kind == kindBitArray && alarm.selectMask == 0)
                add("zero-mask", &alarm,
                    Text::tr("the alarm %1 selects no bit (select mask 0): it can never raise")
                        .arg(alarm.typeName));
            if (alarm.kind == kindRateOfChange && alarm.time == 0)
                add("zero-roc-time", &alarm,
                    Text::tr("the alarm %1 has a time of 0: a change over no time is no rate")
                        .arg(alarm.typeName));
            // A place in the order for the advice if another alarm of the
            // area has the name; left without a code otherwise.
            if (!alarm.name.trimmed().isEmpty()) {
                // The size is taken before add() appends, so it is the index the slot is about to
                // get.
                named.push_back(
                    {hashOf(alarm.area, alarm.name), alarm.area, alarm.name, int(advice.size())});
                // The slot keeps the alarm's type text until the second pass builds its sentence
                // from it.
                add("", &alarm, alarm.typeName);
            }
        }
        if (!anyOn && !alarms.alarms.isEmpty()) {
            add("all-off", nullptr,
                Text::tr("the Alarming settings are included but every alarm is off"));
            // add() fills the area from an alarm only, and was given none.
            advice.last().area = firstArea;
        }
    }
    // The name slots become advice where the name is shared, and go otherwise.
    std::sort(named.begin(), named.end(), [](const Named &a, const Named &b) {
        // Area and name come after the hash so that equal names stay together even if different
        // ones share a hash: by the hash alone, A, B, A could stay in that order and split the As.
        return std::tie(a.hash, a.area, a.name, a.advice) <
               std::tie(b.hash, b.area, b.name, b.advice);
    });
    // Each round takes one run of equal names, from begin up to but not including end. Three
    // alarms of one name give end - begin = 3 and others = 2, so all three slots speak of 2
    // others; a run of one keeps its empty code.
    for (std::size_t begin = 0, end = 0; begin < named.size(); begin = end) {
        end = begin + 1;
        while (end < named.size() && sameName(named[end], named[begin]))
            ++end;
        const int others = static_cast<int>(end - begin) - 1;
        if (others == 0)
            continue;
        const QString &area = named[begin].area;
        const QString &name = named[begin].name;
        for (std::size_t i = begin; i < end; ++i) {
            Advice &entry = advice[named[i].advice];
            entry.code = QStringLiteral("duplicate-name");
            // The old text, the type, is read before the new one replaces it. The texts go into
            // one arg() call, so that a "%2" within a name is not taken for a place to fill.
            entry.text = area.isEmpty()
                             ? Text::tr("the name \"%1\" of the alarm %2 is the name of %n other "
                                        "enabled alarm(s) without an area",
                                        nullptr, others)
                                   .arg(name, entry.text)
                             : Text::tr("the name \"%1\" of the alarm %2 is the name of %n other "
                                        "enabled alarm(s) in the area \"%3\"",
                                        nullptr, others)
                                   .arg(name, entry.text, area);
        }
    }
    // What stays keeps its order, so filled slots appear where their alarms were read and not by
    // name.
    advice.erase(std::remove_if(advice.begin(), advice.end(),
                                [](const Advice &entry) { return entry.code.isEmpty(); }),
                 advice.end());
    return advice;
}

QString adviceLine(const Project &project, const Advice &advice)
{
    // Needs the project the advice was made from, with its rows unchanged; the -1 of a new Advice
    // is no row.
    return Text::tr("variable \"%1\": advice %2: %3")
        .arg(project.variables.at(advice.variable).name, advice.code, advice.text);
}

QString adviceCell(const Advice &advice)
{
    return Text::tr("%1: %2").arg(advice.code, advice.text);
}

} // namespace app
} // namespace host
} // namespace orv
