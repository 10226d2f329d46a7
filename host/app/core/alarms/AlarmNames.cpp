#include "host/app/core/alarms/AlarmNames.h"

#include "variable/dialog/plugins/alarming/Alarm.h"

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
const PageAlarm pageAlarms[] = {
    {"HiHi", "HI_HI", false},
    {"Hi", "HI", false},
    {"Lo", "LO", false},
    {"LoLo", "LO_LO", false},
    {"Boolean", "Boolean", false},
    {"BitArray", "BitArray", false},
    {"Status", "Bad Status", true},
    {"ROC", "Rate of Change", true},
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
    using namespace variable::dialog::plugins;
    QStringList keys;
    switch (kind) {
    case kindLevel:
        keys << QStringLiteral("HiHi") << QStringLiteral("Hi") << QStringLiteral("Lo")
             << QStringLiteral("LoLo");
        break;
    case kindRateOfChange:
        keys.append(QStringLiteral("ROC"));
        break;
    case kindBadStatus:
        keys.append(QStringLiteral("Status"));
        break;
    case kindBoolean:
        keys.append(QStringLiteral("Boolean"));
        break;
    case kindBitArray:
        keys.append(QStringLiteral("BitArray"));
        break;
    default:
        break;
    }
    return pageAlarmNames(keys).join(QStringLiteral(", "));
}

} // namespace app
} // namespace host
} // namespace orv
