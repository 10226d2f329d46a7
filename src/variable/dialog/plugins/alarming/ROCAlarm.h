#pragma once

#include "Alarm.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The rate-of-change alarm of a numeric variable: an amount of change within
// a time. Every such alarm uses the properties under rocKeyPrefix.
class ROCAlarm : public Alarm {
public:
    ROCAlarm(bool enabled, const QString &key, std::uint32_t time, std::int32_t priority,
             const QString &ackType, const QString &area, const QString &description, bool allowLog,
             double change);

    const tesk::DLLString &keyPrefix() const override;
    // Change and time are read each on its own; a missing one becomes 1.
    void read(const PropertySet &propertySet) override;
    void write(PropertySet &propertySet) override;
    ~ROCAlarm() override;

    virtual const double &change() const;
    virtual const std::uint32_t &time() const;
    virtual void setChange(const double &change);
    virtual void setTime(const std::uint32_t &time);

private:
    double m_change;
    std::uint32_t m_time;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
