#pragma once

#include "Alarm.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The alarm of a Boolean variable, raised on the state alarmOn names (one of
// the host's choices for "Alarming:Boolean:AlarmOn", stored as it is).
class BooleanAlarm : public Alarm {
public:
    BooleanAlarm(bool enabled, const QString &key, const QString &alarmOn, std::int32_t priority,
                 const QString &ackType, const QString &area, const QString &description,
                 bool allowLog);

    void read(const PropertySet &propertySet) override;
    // Writes the state also when disabled.
    void write(PropertySet &propertySet) override;
    ~BooleanAlarm() override;

    virtual const QString &alarmOn() const;
    virtual void setAlarmOn(const QString &alarmOn);

private:
    QString m_alarmOn;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
