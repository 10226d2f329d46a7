#include "host/app/core/alarms/ProjectAdvice.h"

#include "host/app/core/alarms/AlarmReader.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <utility>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog::plugins;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProjectAdvice)
};
} // namespace

QVector<Advice> adviseProject(const Project &project, const std::atomic<bool> *stopped)
{
    QVector<Advice> advice;
    // Enabled alarms by area and name; the names are compared as stored.
    QHash<std::pair<QString, QString>, QVector<int>> named;
    AlarmReader reader;
    for (int row = 0; row < project.variables.size(); ++row) {
        if (stopped && stopped->load(std::memory_order_relaxed))
            return {};
        const Variable &variable = project.variables.at(row);
        if (!variable.properties.hasCategoryName(alarmingCategoryText))
            continue;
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
            if (firstArea.isEmpty())
                firstArea = alarm.area;
            if (!alarm.enabled)
                continue;
            anyOn = true;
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
                named[{alarm.area, alarm.name}].append(advice.size());
                add("", &alarm, alarm.typeName);
            }
        }
        if (!anyOn && !alarms.alarms.isEmpty()) {
            add("all-off", nullptr,
                Text::tr("the Alarming settings are included but every alarm is off"));
            advice.last().area = firstArea;
        }
    }
    // The name slots become advice where the name is shared, and go otherwise.
    for (auto group = named.cbegin(); group != named.cend(); ++group) {
        if (group.value().size() < 2)
            continue;
        const QString &area = group.key().first;
        for (int at : group.value()) {
            Advice &entry = advice[at];
            entry.code = QStringLiteral("duplicate-name");
            entry.text = area.isEmpty()
                             ? Text::tr("the name \"%1\" of the alarm %2 is the name of %n other "
                                        "enabled alarm(s) without an area",
                                        nullptr, group.value().size() - 1)
                                   .arg(group.key().second, entry.text)
                             : Text::tr("the name \"%1\" of the alarm %2 is the name of %n other "
                                        "enabled alarm(s) in the area \"%3\"",
                                        nullptr, group.value().size() - 1)
                                   .arg(group.key().second, entry.text, area);
        }
    }
    advice.erase(std::remove_if(advice.begin(), advice.end(),
                                [](const Advice &entry) { return entry.code.isEmpty(); }),
                 advice.end());
    return advice;
}

QString adviceLine(const Project &project, const Advice &advice)
{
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
