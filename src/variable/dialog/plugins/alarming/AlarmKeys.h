#pragma once

#include "support/DLLString.h"
#include "support/WideChar.h"

#include <string>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Every alarm property lives under "Alarming:" + the alarm's key + a suffix.
constexpr char alarmKeyPrefix[] = "Alarming:";

// The prefix of every property of the alarm with this key ("Alarming:HiHi").
inline std::string alarmKeyPrefixOf(const std::string &alarmKey)
{
    return alarmKeyPrefix + alarmKey;
}

// The alarms' keys: the level alarms of the analog table, from HI_HI down to
// LO_LO, the bad-status and rate-of-change alarms, the Boolean and bit-array
// alarms of their tables.
constexpr char hiHiKey[] = "HiHi";
constexpr char hiKey[] = "Hi";
constexpr char loKey[] = "Lo";
constexpr char loLoKey[] = "LoLo";
constexpr char statusKey[] = "Status";
constexpr char rocKey[] = "ROC";
constexpr char booleanKey[] = "Boolean";
constexpr char bitArrayKey[] = "BitArray";
// Every alarm key, table by table (analog, Boolean, bit array) in their rows'
// order; the bad status of the Boolean and bit-array tables is the analog's.
constexpr const char *alarmKeys[] = {hiHiKey,   hiKey,  loKey,      loLoKey,
                                     statusKey, rocKey, booleanKey, bitArrayKey};

// The rate-of-change and bad-status alarms of every table share one set of
// properties, whatever key their model gave them. Built when the library is
// loaded.
extern const tesk::DLLString rocKeyPrefix;
extern const tesk::DLLString statusKeyPrefix;

// The host catalog's category that describes the alarm properties, and the
// category a variable's property set names when it has alarm settings.
constexpr tesk::WChar alarmingCategoryName[] = ORV_WIDE("Alarming");
constexpr char alarmingCategoryText[] = "Alarming";

// The page-wide setting "Generate event on value change".
constexpr char eventOnDataChangeKey[] = "Alarming:EventOnDataChange";

// Common suffixes of every alarm. Each is one object in the program (inline),
// so that PropertyKeys finds a suffix's key by its address.
inline constexpr char enabledSuffix[] = ":Enabled";
inline constexpr char prioritySuffix[] = ":Priority";
inline constexpr char nameSuffix[] = ":Name";
inline constexpr char ackTypeSuffix[] = ":AckType";
inline constexpr char areaSuffix[] = ":Area";
inline constexpr char descriptionSuffix[] = ":Description";
inline constexpr char allowLogSuffix[] = ":AllowLog";

// Level alarms.
inline constexpr char limitSuffix[] = ":Limit";
inline constexpr char deadbandSuffix[] = ":Deadband";

// Rate-of-change alarm.
inline constexpr char rocChangeSuffix[] = ":ROCChange";
inline constexpr char rocTimeSuffix[] = ":ROCTime";

// Boolean and bit-array alarms.
inline constexpr char alarmOnSuffix[] = ":AlarmOn";
// The host catalog's enumerated properties that offer their alarm-on states.
constexpr char booleanAlarmOnKey[] = "Alarming:Boolean:AlarmOn";
constexpr char bitArrayAlarmOnKey[] = "Alarming:BitArray:AlarmOn";
inline constexpr char invertMaskSuffix[] = ":InvertMask";
inline constexpr char selectMaskSuffix[] = ":SelectMask";

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
