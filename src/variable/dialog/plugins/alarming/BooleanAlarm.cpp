/*
 * Adds to Alarm the one text that names the alarming state, and carries it between the property
 * set and the table. read() and write() both run the base first and then use the same key,
 * propertyKey(alarmOnSuffix), so a written state is found again by the next read.
 */
#include "BooleanAlarm.h"

#include "AlarmKeys.h"
#include "BoundaryText.h"

#include "support/exception/NotFound.h"
#include "variable/dialog/PropertySet.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

BooleanAlarm::BooleanAlarm(bool enabled, const QString &key, const QString &alarmOn,
                           std::int32_t priority, const QString &ackType, const QString &area,
                           const QString &description, bool allowLog)
    : Alarm(enabled, kindBoolean, QStringLiteral("Boolean"), key, key, priority, ackType, area,
            description, allowLog),
      m_alarmOn(alarmOn)
{
}

BooleanAlarm::~BooleanAlarm() = default;

const QString &BooleanAlarm::alarmOn() const
{
    return m_alarmOn;
}
void BooleanAlarm::setAlarmOn(const QString &alarmOn)
{
    m_alarmOn = alarmOn;
}

void BooleanAlarm::read(const PropertySet &propertySet)
{
    Alarm::read(propertySet);

    // "High" is also what the table's row is created with, so a missing property brings back the
    // state of a new row, whatever was set before.
    tesk::DLLString alarmOn("High");
    try {
        propertySet.getString(propertyKey(alarmOnSuffix), alarmOn);
    } catch (const tesk::exception::NotFound &) {
        // Missing: the default state.
    }
    assignDLLString(m_alarmOn, alarmOn);
}

void BooleanAlarm::write(PropertySet &propertySet)
{
    Alarm::write(propertySet);
    propertySet.setString(propertyKey(alarmOnSuffix), toDLLString(m_alarmOn));
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
