#pragma once

#include "Alarm.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The alarm of a bit-array variable: a condition (one of the host's choices
// for "Alarming:BitArray:AlarmOn", stored as it is) on the bits selected by
// selectMask after inverting those of invertMask.
class BitArrayAlarm : public Alarm {
public:
    BitArrayAlarm(bool enabled, const QString &key, const QString &alarmOn,
                  std::uint32_t invertMask, std::uint32_t selectMask, std::int32_t priority,
                  const QString &ackType, const QString &area, const QString &description,
                  bool allowLog);

    // The condition and masks are read in order; from the first missing one
    // on, they take their defaults.
    void read(const PropertySet &propertySet) override;
    // Writes the condition and masks also when disabled.
    void write(PropertySet &propertySet) override;
    ~BitArrayAlarm() override;

    virtual const std::uint32_t &invertMask() const;
    virtual void setInvertMask(const std::uint32_t &invertMask);
    virtual const std::uint32_t &selectMask() const;
    virtual void setSelectMask(const std::uint32_t &selectMask);
    virtual const QString &alarmOn() const;
    virtual void setAlarmOn(const QString &alarmOn);

private:
    QString m_alarmOn;
    std::uint32_t m_invertMask;
    std::uint32_t m_selectMask;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
