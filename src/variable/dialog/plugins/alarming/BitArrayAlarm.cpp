/*
 * Carries a condition text and two bit masks from the property set to the table and back. read()
 * and write() let Alarm handle its own values first, then address the three extra ones through
 * propertyKey() with one suffix each. In between, the setters change only the members, so an edit
 * reaches the property set with the next write().
 */
#include "BitArrayAlarm.h"

#include "AlarmKeys.h"
#include "BoundaryText.h"

#include "support/exception/NotFound.h"
#include "variable/dialog/PropertySet.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

BitArrayAlarm::BitArrayAlarm(bool enabled, const QString &key, const QString &alarmOn,
                             std::uint32_t invertMask, std::uint32_t selectMask,
                             std::int32_t priority, const QString &ackType, const QString &area,
                             const QString &description, bool allowLog)
    : Alarm(enabled, kindBitArray, QStringLiteral("BitArray"), key, key, priority, ackType, area,
            description, allowLog),
      m_alarmOn(alarmOn), m_invertMask(invertMask), m_selectMask(selectMask)
{
}

BitArrayAlarm::~BitArrayAlarm() = default;

const std::uint32_t &BitArrayAlarm::invertMask() const
{
    return m_invertMask;
}
void BitArrayAlarm::setInvertMask(const std::uint32_t &invertMask)
{
    m_invertMask = invertMask;
}
const std::uint32_t &BitArrayAlarm::selectMask() const
{
    return m_selectMask;
}
void BitArrayAlarm::setSelectMask(const std::uint32_t &selectMask)
{
    m_selectMask = selectMask;
}
const QString &BitArrayAlarm::alarmOn() const
{
    return m_alarmOn;
}
void BitArrayAlarm::setAlarmOn(const QString &alarmOn)
{
    m_alarmOn = alarmOn;
}

void BitArrayAlarm::read(const PropertySet &propertySet)
{
    Alarm::read(propertySet);

    // The locals start at the defaults because one NotFound ends the whole sequence. If the invert
    // mask is missing, the condition just read stands, the invert mask is 0 and the select mask is
    // 0xFFFFFFFF, even if one is stored.
    tesk::DLLString alarmOn("Any");
    std::uint32_t invertMask = 0;
    std::uint32_t selectMask = 0xFFFFFFFFu;
    try {
        propertySet.getString(propertyKey(alarmOnSuffix), alarmOn);
        propertySet.getUInt(propertyKey(invertMaskSuffix), invertMask);
        propertySet.getUInt(propertyKey(selectMaskSuffix), selectMask);
    } catch (const tesk::exception::NotFound &) {
        // The values not read yet keep their defaults.
    }
    // Assigned after the try block, so that a property set without these values resets the members
    // instead of leaving those of an earlier read().
    assignDLLString(m_alarmOn, alarmOn);
    m_invertMask = invertMask;
    m_selectMask = selectMask;
}

void BitArrayAlarm::write(PropertySet &propertySet)
{
    Alarm::write(propertySet);
    propertySet.setString(propertyKey(alarmOnSuffix), toDLLString(m_alarmOn));
    propertySet.setUInt(propertyKey(invertMaskSuffix), m_invertMask);
    propertySet.setUInt(propertyKey(selectMaskSuffix), m_selectMask);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
