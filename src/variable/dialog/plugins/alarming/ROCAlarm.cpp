/*
 * Holds the change and time of a rate-of-change alarm and moves them between the object and a
 * property set. The base class handles the settings shared with other alarms; read and write call
 * it first, then deal with the two keys added here. The key prefix is the same for each such
 * alarm, so one property set holds a single change and time.
 */
#include "ROCAlarm.h"

#include "AlarmKeys.h"

#include "support/exception/NotFound.h"
#include "variable/dialog/PropertySet.h"

#include <QObject>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

ROCAlarm::ROCAlarm(bool enabled, const QString &key, std::uint32_t time, std::int32_t priority,
                   const QString &ackType, const QString &area, const QString &description,
                   bool allowLog, double change)
    : Alarm(enabled, kindRateOfChange, QObject::tr("Rate of Change"), key, key, priority, ackType,
            area, description, allowLog),
      m_change(change), m_time(time)
{
}

ROCAlarm::~ROCAlarm() = default;

const tesk::DLLString &ROCAlarm::keyPrefix() const
{
    return rocKeyPrefix;
}

const double &ROCAlarm::change() const
{
    return m_change;
}
const std::uint32_t &ROCAlarm::time() const
{
    return m_time;
}
void ROCAlarm::setChange(const double &change)
{
    m_change = change;
}
void ROCAlarm::setTime(const std::uint32_t &time)
{
    m_time = time;
}

// An exception other than NotFound leaves this method; if reading the time throws it, the change
// has already been replaced.
void ROCAlarm::read(const PropertySet &propertySet)
{
    Alarm::read(propertySet);

    double change = 1.0;
    try {
        propertySet.getDouble(propertyKey(rocChangeSuffix), change);
    } catch (const tesk::exception::NotFound &) {
        // Missing: the default change.
    }
    m_change = change;

    std::uint32_t time = 1;
    try {
        propertySet.getUInt(propertyKey(rocTimeSuffix), time);
    } catch (const tesk::exception::NotFound &) {
        // Missing: the default time.
    }
    m_time = time;
}

void ROCAlarm::write(PropertySet &propertySet)
{
    Alarm::write(propertySet);
    // The base part is written even for a disabled alarm, but its change and time are not, so this
    // method leaves those two keys as they were.
    if (!enabled())
        return;
    propertySet.setDouble(propertyKey(rocChangeSuffix), m_change);
    propertySet.setUInt(propertyKey(rocTimeSuffix), m_time);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
