#pragma once

#include <QString>
#include <QStringList>

namespace orv {
namespace host {

class RefPropertyCatalog;

// The reference host's choices for the Alarming page's enumerated properties:
// the one list, which the host application's sample project and its project
// format's description use too. The first of each is the page's default.
QStringList alarmingBooleanAlarmOnChoices();  // "High", "Low"
QStringList alarmingBitArrayAlarmOnChoices(); // "Any", "All", "None"
QStringList alarmingAckTypeChoices();         // "Auto", "Manual"
// The key prefixes that have an enumerated ":AckType": "Alarming:HiHi",
// "Alarming:Hi", "Alarming:Lo", "Alarming:LoLo", "Alarming:ROC",
// "Alarming:Status", "Alarming:Boolean", "Alarming:BitArray".
QStringList alarmingAckTypePrefixes();

// Adds (or completes) the category "Alarming" with the enumerated
// "Alarming:Boolean:AlarmOn", "Alarming:BitArray:AlarmOn" and each prefix's
// ":AckType", with the choices above.
void addAlarmingCatalog(RefPropertyCatalog &catalog);

} // namespace host
} // namespace orv
