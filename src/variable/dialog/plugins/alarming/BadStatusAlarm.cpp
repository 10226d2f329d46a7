/*
 * Fixes what sets a bad-status alarm apart, namely its kind, its "Bad Status" text and its
 * property prefix, and leaves the values, reading and writing to Alarm.
 */
#include "BadStatusAlarm.h"

#include "AlarmKeys.h"

#include <QObject>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The one key fills two of the base's parameters.
BadStatusAlarm::BadStatusAlarm(bool enabled, const QString &key, std::int32_t priority,
                               const QString &ackType, const QString &area,
                               const QString &description, bool allowLog)
    : Alarm(enabled, kindBadStatus, QObject::tr("Bad Status"), key, key, priority, ackType, area,
            description, allowLog)
{
}

BadStatusAlarm::~BadStatusAlarm() = default;

const tesk::DLLString &BadStatusAlarm::keyPrefix() const
{
    return statusKeyPrefix;
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
