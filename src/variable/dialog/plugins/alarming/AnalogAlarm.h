#pragma once

#include "Alarm.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// A level alarm (HI_HI, HI, LO, LO_LO) of a numeric variable: a limit in the
// variable's units and a deadband in percent. Each read also learns the
// variable's data type and its range, keeps the limit inside that range and
// whole for integer types.
class AnalogAlarm : public Alarm {
public:
    AnalogAlarm(bool enabled, const QString &typeName, const QString &key, const QString &name,
                std::int32_t priority, const QString &ackType, const QString &area,
                const QString &description, bool allowLog, double limit, double deadband);

    void read(const PropertySet &propertySet) override;
    void write(PropertySet &propertySet) override;
    ~AnalogAlarm() override;

    virtual const double &limit() const;
    virtual const double &deadband() const;
    // Takes the value as it is: the level-order check reports a limit out of range.
    virtual void setLimit(const double &limit);
    virtual void setDeadband(const double &deadband);

    // The range and type of the variable last read; before the first read,
    // those of a double.
    double rangeMinimum() const { return m_rangeMinimum; }
    double rangeMaximum() const { return m_rangeMaximum; }
    std::int32_t dataTypeCode() const { return m_dataTypeCode; }
    // Whether the limit is a whole number: the variable has an integer type.
    bool wholeLimit() const;

private:
    // Learns the range of the variable's type; false when the host cannot
    // tell the type.
    bool readRange(const PropertySet &propertySet);

    double m_limit;
    double m_deadband;
    // The fraction the percent was last read from; NaN before any read.
    double m_hostDeadband;
    double m_rangeMinimum;
    double m_rangeMaximum;
    std::int32_t m_dataTypeCode;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
