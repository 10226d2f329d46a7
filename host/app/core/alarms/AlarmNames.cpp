#include "host/app/core/alarms/AlarmNames.h"

#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace orv {
namespace host {
namespace app {

namespace {
struct PageAlarm {
    const char *key;
    const char *name;
    // Translated by the page's own catalog (its texts' context is QObject).
    bool translated;
};

// The rows of the page's tables, merged into one order: each table lists its
// alarms in this order (the level alarms, then the type's own, then bad
// status and, for numbers, the rate of change last).
using namespace variable::dialog::plugins;
const PageAlarm pageAlarms[] = {
    {hiHiKey, "HI_HI", false},
    {hiKey, "HI", false},
    {loKey, "LO", false},
    {loLoKey, "LO_LO", false},
    {booleanKey, "Boolean", false},
    {bitArrayKey, "BitArray", false},
    {statusKey, "Bad Status", true},
    {rocKey, "Rate of Change", true},
};
} // namespace

QStringList pageAlarmNames(const QStringList &keys)
{
    QStringList names;
    for (const PageAlarm &alarm : pageAlarms)
        if (keys.contains(QLatin1String(alarm.key)))
            names.append(alarm.translated ? QCoreApplication::translate("QObject", alarm.name)
                                          : QString::fromLatin1(alarm.name));
    for (const QString &key : keys) {
        const auto known =
            std::find_if(std::begin(pageAlarms), std::end(pageAlarms),
                         [&](const PageAlarm &alarm) { return key == QLatin1String(alarm.key); });
        if (known == std::end(pageAlarms))
            names.append(key);
    }
    return names;
}

QString alarmKindName(int kind)
{
    QStringList keys;
    switch (kind) {
    case kindLevel:
        keys << QLatin1String(hiHiKey) << QLatin1String(hiKey) << QLatin1String(loKey)
             << QLatin1String(loLoKey);
        break;
    case kindRateOfChange:
        keys.append(QLatin1String(rocKey));
        break;
    case kindBadStatus:
        keys.append(QLatin1String(statusKey));
        break;
    case kindBoolean:
        keys.append(QLatin1String(booleanKey));
        break;
    case kindBitArray:
        keys.append(QLatin1String(bitArrayKey));
        break;
    default:
        break;
    }
    return pageAlarmNames(keys).join(QStringLiteral(", "));
}

} // namespace app
} // namespace host
} // namespace orv
