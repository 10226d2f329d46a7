#pragma once

#include "support/DLLString.h"
#include "support/WideChar.h"

#include <cstddef>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Every alarm property lives under "Alarming:" + the alarm's key + a suffix.
constexpr char alarmKeyPrefix[] = "Alarming:";

// The rate-of-change and bad-status alarms of every table share one set of
// properties, whatever key their model gave them. Built when the library is
// loaded.
extern const tesk::DLLString rocKeyPrefix;
extern const tesk::DLLString statusKeyPrefix;

// The host catalog's category that describes the alarm properties.
constexpr tesk::WChar alarmingCategoryName[] = ORV_WIDE("Alarming");

// Common suffixes of every alarm.
constexpr char enabledSuffix[] = ":Enabled";
constexpr char prioritySuffix[] = ":Priority";
constexpr char nameSuffix[] = ":Name";
constexpr char ackTypeSuffix[] = ":AckType";
constexpr char areaSuffix[] = ":Area";
constexpr char descriptionSuffix[] = ":Description";
constexpr char allowLogSuffix[] = ":AllowLog";

// Level alarms.
constexpr char limitSuffix[] = ":Limit";
constexpr char deadbandSuffix[] = ":Deadband";

// Rate-of-change alarm.
constexpr char rocChangeSuffix[] = ":ROCChange";
constexpr char rocTimeSuffix[] = ":ROCTime";

// Boolean and bit-array alarms.
constexpr char alarmOnSuffix[] = ":AlarmOn";
// The host catalog's enumerated properties that offer their alarm-on states.
constexpr char booleanAlarmOnKey[] = "Alarming:Boolean:AlarmOn";
constexpr char bitArrayAlarmOnKey[] = "Alarming:BitArray:AlarmOn";
constexpr char invertMaskSuffix[] = ":InvertMask";
constexpr char selectMaskSuffix[] = ":SelectMask";

// Every property an alarm can have, each one of the suffixes above; an alarm
// keeps its keys by these.
enum class AlarmProperty {
    enabled,
    priority,
    name,
    ackType,
    area,
    description,
    allowLog,
    limit,
    deadband,
    rocChange,
    rocTime,
    alarmOn,
    invertMask,
    selectMask,
};
constexpr std::size_t alarmPropertyCount = 14;

constexpr const char *suffixOf(AlarmProperty property)
{
    switch (property) {
    case AlarmProperty::enabled:
        return enabledSuffix;
    case AlarmProperty::priority:
        return prioritySuffix;
    case AlarmProperty::name:
        return nameSuffix;
    case AlarmProperty::ackType:
        return ackTypeSuffix;
    case AlarmProperty::area:
        return areaSuffix;
    case AlarmProperty::description:
        return descriptionSuffix;
    case AlarmProperty::allowLog:
        return allowLogSuffix;
    case AlarmProperty::limit:
        return limitSuffix;
    case AlarmProperty::deadband:
        return deadbandSuffix;
    case AlarmProperty::rocChange:
        return rocChangeSuffix;
    case AlarmProperty::rocTime:
        return rocTimeSuffix;
    case AlarmProperty::alarmOn:
        return alarmOnSuffix;
    case AlarmProperty::invertMask:
        return invertMaskSuffix;
    case AlarmProperty::selectMask:
        return selectMaskSuffix;
    }
    return "";
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
