/*
 * Holds the settings of one alarm and moves them between memory and the host's property set. Both
 * directions build each host key from the alarm's prefix and a suffix, through a key table looked
 * up once and then kept. Reading gathers every value before it changes the settings, while writing
 * a disabled alarm touches its enabled flag alone. The kind and the type name stay in memory and
 * are not exchanged with the host.
 */
#include "Alarm.h"

#include "AlarmKeys.h"
#include "BoundaryText.h"
#include "HostAccess.h"
#include "PropertyKeys.h"

#include "support/DLLWString.h"
#include "support/exception/NotFound.h"
#include "variable/dialog/PropertySet.h"

#include <algorithm>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The key is not kept by itself: it goes into the prefix, which has no setter, so the alarm's host
// keys stay the same for its life.
Alarm::Alarm(bool enabled, std::int32_t kind, const QString &typeName, const QString &key,
             const QString &name, std::int32_t priority, const QString &ackType,
             const QString &area, const QString &description, bool allowLog)
    : m_enabled(enabled), m_kind(kind), m_typeName(typeName), m_name(name), m_priority(priority),
      m_ackType(ackType), m_area(area), m_description(description), m_allowLog(allowLog),
      m_prefix(tesk::DLLString(alarmKeyPrefix) + toDLLString(key))
{
}

Alarm::~Alarm() = default;

const bool &Alarm::enabled() const
{
    return m_enabled;
}
const std::int32_t &Alarm::kind() const
{
    return m_kind;
}
const QString &Alarm::typeName() const
{
    return m_typeName;
}
const QString &Alarm::name() const
{
    return m_name;
}
const std::int32_t &Alarm::priority() const
{
    return m_priority;
}
const QString &Alarm::ackType() const
{
    return m_ackType;
}
const QString &Alarm::area() const
{
    return m_area;
}
const QString &Alarm::description() const
{
    return m_description;
}
const bool &Alarm::allowLog() const
{
    return m_allowLog;
}

void Alarm::setEnabled(const bool &enabled)
{
    m_enabled = enabled;
}
void Alarm::setTypeName(const QString &typeName)
{
    m_typeName = typeName;
}
void Alarm::setName(const QString &name)
{
    m_name = name;
}
// Stored as given; the clamp to the allowed range is in read().
void Alarm::setPriority(const std::int32_t &priority)
{
    m_priority = priority;
}
void Alarm::setAckType(const QString &ackType)
{
    m_ackType = ackType;
}
void Alarm::setArea(const QString &area)
{
    m_area = area;
}
void Alarm::setDescription(const QString &description)
{
    m_description = description;
}
void Alarm::setAllowLog(const bool &allowLog)
{
    m_allowLog = allowLog;
}

const tesk::DLLString &Alarm::keyPrefix() const
{
    return m_prefix;
}

const tesk::DLLString &Alarm::propertyKey(const char *suffix) const
{
    // Looked up here and not in the constructor because keyPrefix() is virtual, and a call from
    // the constructor would miss a subclass's override. The pointer is then kept, so the prefix
    // must not change after the first use.
    if (!m_keys)
        m_keys = &PropertyKeys::of(keyPrefix());
    return m_keys->key(suffix);
}

const QList<QString> &Alarm::ackTypes()
{
    // Without a host there is nobody to ask yet; that is no failed lookup.
    if (m_ackTypeChoicesFetched || !hostRecorded())
        return m_ackTypeChoices;
    // Marked first, so that a lookup that fails is not repeated.
    m_ackTypeChoicesFetched = true;
    // The key is UTF-8: widened as such, not through the ANSI code page.
    m_ackTypeChoices = alarmingChoices(toDLLWString(fromDLLString(propertyKey(ackTypeSuffix))))
                           .value_or(QStringList());
    return m_ackTypeChoices;
}

void Alarm::read(const PropertySet &propertySet)
{
    // Switched off before the first getter, so that a missing key leaves the alarm disabled even
    // if it was enabled before.
    m_enabled = false;
    // The getters fill locals, not members. If the area key is missing, for example, the priority
    // and name already read are dropped and the old ones stay.
    bool enabled = false;
    std::int32_t priority = 0;
    bool allowLog = false;
    tesk::DLLString name;
    tesk::DLLString ackType;
    tesk::DLLString area;
    tesk::DLLString description;
    try {
        propertySet.getBool(propertyKey(enabledSuffix), enabled);
        propertySet.getInt(propertyKey(prioritySuffix), priority);
        propertySet.getString(propertyKey(nameSuffix), name);
        propertySet.getString(propertyKey(ackTypeSuffix), ackType);
        propertySet.getString(propertyKey(areaSuffix), area);
        propertySet.getString(propertyKey(descriptionSuffix), description);
        propertySet.getBool(propertyKey(allowLogSuffix), allowLog);

        // Reached only when all seven keys were found.
        m_enabled = enabled;
        // The host's number is forced into 0 to 1000: 1500 becomes 1000 and -5 becomes 0.
        m_priority = std::clamp(priority, minimumPriority, maximumPriority);
        assignDLLString(m_name, name);
        assignDLLString(m_ackType, ackType);
        assignDLLString(m_area, area);
        assignDLLString(m_description, description);
        m_allowLog = allowLog;
    } catch (const tesk::exception::NotFound &) {
        // An incomplete alarm in the host stays off and keeps what it had.
    }
}

void Alarm::write(PropertySet &propertySet)
{
    // This also covers an alarm that read() left disabled for a missing key: the host gets false
    // for the enabled flag, and its other values are not overwritten with the ones kept here.
    if (!m_enabled) {
        // The host keeps the rest of a disabled alarm as it was.
        propertySet.setBool(propertyKey(enabledSuffix), false);
        return;
    }
    propertySet.setBool(propertyKey(enabledSuffix), true);
    propertySet.setString(propertyKey(nameSuffix), toDLLString(m_name));
    propertySet.setInt(propertyKey(prioritySuffix), m_priority);
    propertySet.setString(propertyKey(ackTypeSuffix), toDLLString(m_ackType));
    propertySet.setString(propertyKey(areaSuffix), toDLLString(m_area));
    propertySet.setString(propertyKey(descriptionSuffix), toDLLString(m_description));
    propertySet.setBool(propertyKey(allowLogSuffix), m_allowLog);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
