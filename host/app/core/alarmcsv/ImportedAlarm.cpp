#include "host/app/core/alarmcsv/ImportedAlarm.h"

#include "host/app/core/alarmcsv/AlarmCsvColumns.h"
#include "host/app/core/alarms/CutTexts.h"
#include "host/app/core/text/NumberText.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"
#include "variable/dialog/plugins/alarming/Deadband.h"
#include "variable/dialog/plugins/alarming/ShownNumber.h"

#include <QCoreApplication>

#include <string>

namespace orv {
namespace host {
namespace app {
namespace ImportedAlarm {

namespace {
using namespace variable::dialog::plugins;
using AlarmCsvColumns::boolText;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmCsv)
};
} // namespace

void write(RefPropertySet &properties, const AlarmSetting &before, const AlarmSetting &after)
{
    // Unlike the page, which stores only ":Enabled" false for an alarm it
    // shows off, an imported disabled alarm keeps every field of its row: the
    // table holds them all, and switching the alarm on later shows them.
    const std::string prefix = alarmKeyPrefixOf(after.key.toStdString());
    // A text left as the page shows it keeps its stored bytes: one holding a
    // NUL character shows cut, and writing what is shown would cut it.
    const auto putText = [&](const char *suffix, const QString &was, const QString &text) {
        const std::string key = prefix + suffix;
        if (text != was || !storedTextIsCut(properties, key))
            properties.putString(key, text.toStdString());
    };
    properties.putBool(prefix + enabledSuffix, after.enabled);
    putText(nameSuffix, before.name, after.name);
    properties.putInt(prefix + prioritySuffix, after.priority);
    putText(ackTypeSuffix, before.ackType, after.ackType);
    putText(areaSuffix, before.area, after.area);
    putText(descriptionSuffix, before.description, after.description);
    properties.putBool(prefix + allowLogSuffix, after.allowLog);
    switch (after.kind) {
    case kindLevel: {
        properties.putDouble(prefix + limitSuffix, after.limit);
        // A deadband left as it was keeps its stored fraction exactly. A new
        // one is the fraction that reads back as the table's percent, where
        // the page would store the percent times 0.01: an export of the
        // imported project then shows the number the table had.
        const std::string deadbandKey = prefix + deadbandSuffix;
        const auto stored = properties.doubleValue(deadbandKey);
        const bool kept = after.deadband == before.deadband && stored &&
                          deadbandPercent(*stored) == after.deadband;
        properties.putDouble(deadbandKey, kept ? *stored : exactDeadbandFraction(after.deadband));
        break;
    }
    case kindRateOfChange:
        properties.putDouble(prefix + rocChangeSuffix, after.change);
        properties.putUInt(prefix + rocTimeSuffix, after.time);
        break;
    case kindBoolean:
        putText(alarmOnSuffix, before.alarmOn, after.alarmOn);
        break;
    case kindBitArray:
        putText(alarmOnSuffix, before.alarmOn, after.alarmOn);
        properties.putUInt(prefix + invertMaskSuffix, after.invertMask);
        properties.putUInt(prefix + selectMaskSuffix, after.selectMask);
        break;
    default:
        break;
    }
}

void describeChanges(const AlarmSetting &before, const AlarmSetting &after, QStringList &out)
{
    const auto add = [&](const QString &what, const QString &from, const QString &to) {
        if (from != to)
            out.append(Text::tr("%1: %2 %3 -> %4").arg(before.typeName, what, from, to));
    };
    const auto quoted = [](const QString &text) {
        //: A text of the table in quotation marks, as the other messages quote.
        return Text::tr("\"%1\"").arg(text);
    };
    const auto number = [](double value) { return shownNumber(value); };
    add(Text::tr("enabled"), boolText(before.enabled), boolText(after.enabled));
    add(Text::tr("name"), quoted(before.name), quoted(after.name));
    if (after.kind == kindLevel) {
        add(Text::tr("limit"), number(before.limit), number(after.limit));
        add(Text::tr("deadband %"), number(before.deadband), number(after.deadband));
    }
    if (after.kind == kindRateOfChange) {
        add(Text::tr("change"), number(before.change), number(after.change));
        add(Text::tr("time"), QString::number(before.time), QString::number(after.time));
    }
    if (after.kind == kindBoolean || after.kind == kindBitArray)
        add(Text::tr("alarm on"), quoted(before.alarmOn), quoted(after.alarmOn));
    if (after.kind == kindBitArray) {
        add(Text::tr("invert mask"), NumberText::hexMask(before.invertMask),
            NumberText::hexMask(after.invertMask));
        add(Text::tr("select mask"), NumberText::hexMask(before.selectMask),
            NumberText::hexMask(after.selectMask));
    }
    add(Text::tr("priority"), QString::number(before.priority), QString::number(after.priority));
    add(Text::tr("ack type"), quoted(before.ackType), quoted(after.ackType));
    add(Text::tr("area"), quoted(before.area), quoted(after.area));
    add(Text::tr("description"), quoted(before.description), quoted(after.description));
    add(Text::tr("log"), boolText(before.allowLog), boolText(after.allowLog));
}

} // namespace ImportedAlarm
} // namespace app
} // namespace host
} // namespace orv
