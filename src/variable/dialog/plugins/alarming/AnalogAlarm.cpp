#include "AnalogAlarm.h"

#include "AlarmKeys.h"
#include "Deadband.h"
#include "HostAccess.h"

#include "support/exception/NotFound.h"
#include "variable/dialog/HostServices.h"
#include "variable/dialog/PropertySet.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

struct Range {
    double minimum;
    double maximum;
};

template <typename T>
constexpr Range rangeOfType()
{
    // The 64-bit maxima round up to 2^63 and 2^64 as doubles.
    return {static_cast<double>(std::numeric_limits<T>::min()),
            static_cast<double>(std::numeric_limits<T>::max())};
}

Range rangeOfCode(std::int32_t code)
{
    switch (code) {
    case typeInt8:
        return rangeOfType<std::int8_t>();
    case typeUInt8:
        return rangeOfType<std::uint8_t>();
    case typeInt16:
        return rangeOfType<std::int16_t>();
    case typeUInt16:
        return rangeOfType<std::uint16_t>();
    case typeInt32:
        return rangeOfType<std::int32_t>();
    case typeUInt32:
        return rangeOfType<std::uint32_t>();
    case typeInt64:
        return rangeOfType<std::int64_t>();
    case typeUInt64:
        return rangeOfType<std::uint64_t>();
    default:
        // Floating-point and every other type: no bounds.
        return {-infinity, infinity};
    }
}

bool isFloatingPoint(std::int32_t code)
{
    return code == typeFloat || code == typeDouble;
}

} // namespace

AnalogAlarm::AnalogAlarm(bool enabled, const QString &typeName, const QString &key,
                         const QString &name, std::int32_t priority, const QString &ackType,
                         const QString &area, const QString &description, bool allowLog,
                         double limit, double deadband)
    : Alarm(enabled, kindLevel, typeName, key, name, priority, ackType, area, description,
            allowLog),
      m_limit(limit), m_deadband(deadband),
      m_hostDeadband(std::numeric_limits<double>::quiet_NaN()), m_rangeMinimum(-infinity),
      m_rangeMaximum(infinity), m_dataTypeCode(typeDouble)
{
}

AnalogAlarm::~AnalogAlarm() = default;

const double &AnalogAlarm::limit() const
{
    return m_limit;
}
const double &AnalogAlarm::deadband() const
{
    return m_deadband;
}
void AnalogAlarm::setLimit(const double &limit)
{
    m_limit = limit;
}
void AnalogAlarm::setDeadband(const double &deadband)
{
    m_deadband = deadband;
}

void AnalogAlarm::read(const PropertySet &propertySet)
{
    Alarm::read(propertySet);

    double limit = 0.0;
    double deadband = 0.0;
    try {
        propertySet.getDouble(propertyKey(limitSuffix), limit);
        propertySet.getDouble(propertyKey(deadbandSuffix), deadband);
        m_limit = limit;
        m_deadband = deadbandPercent(deadband);
        m_hostDeadband = deadband;
    } catch (const tesk::exception::NotFound &) {
        // Limit and deadband go together: without both, keep both.
    }

    // Also a limit the host did not have must fit the variable loaded now.
    if (!readRange(propertySet))
        return;
    if (m_limit > m_rangeMaximum)
        m_limit = m_rangeMaximum;
    if (m_limit < m_rangeMinimum)
        m_limit = m_rangeMinimum;
    if (wholeLimit())
        m_limit = std::trunc(m_limit);
}

bool AnalogAlarm::wholeLimit() const
{
    return !isFloatingPoint(m_dataTypeCode);
}

bool AnalogAlarm::readRange(const PropertySet &propertySet)
{
    m_rangeMinimum = -infinity;
    m_rangeMaximum = infinity;
    // An unknown type is taken as a double: unbounded and with decimals, as
    // the limit is then left.
    m_dataTypeCode = typeDouble;
    const HostServices *services = hostServices();
    if (!services)
        return false;
    std::int32_t code = typeDouble;
    if (services->decodeDataType(propertySet.dataType(), code, nullptr, nullptr) != 0)
        return false;
    m_dataTypeCode = code;
    const Range range = rangeOfCode(code);
    m_rangeMinimum = range.minimum;
    m_rangeMaximum = range.maximum;
    return true;
}

void AnalogAlarm::write(PropertySet &propertySet)
{
    Alarm::write(propertySet);
    if (!enabled())
        return;
    propertySet.setDouble(propertyKey(limitSuffix), m_limit);
    // Back to the fraction the host holds. A deadband left as it was read goes
    // back exactly: * 0.01 does not undo * 100, and the fraction would move by
    // a unit in the last place on every load and store (0.062 became
    // 0.062000000000000006, then 0.06200000000000001).
    const bool asRead = m_deadband == deadbandPercent(m_hostDeadband);
    propertySet.setDouble(propertyKey(deadbandSuffix),
                          asRead ? m_hostDeadband : deadbandFraction(m_deadband));
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
