#pragma once

#include "support/DLLString.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace orv {
namespace variable {
namespace dialog {
class PropertySet;

namespace plugins {
class PropertyKeys;

// The kind of an alarm; models and delegates choose their behaviour by it.
enum AlarmKind : std::int32_t {
    kindLevel = 1,
    kindBadStatus = 2,
    kindRateOfChange = 3,
    kindBoolean = 4,
    kindBitArray = 5,
};

// One alarm condition of the variable the dialog edits, and one row of an
// alarm table. Holds the settings every alarm has and maps them onto the
// host's properties under keyPrefix(). The virtual operations keep their
// order: subclasses append theirs after the destructor.
class Alarm {
public:
    virtual const bool &enabled() const;
    virtual const std::int32_t &kind() const;
    virtual const QString &typeName() const;
    virtual const QString &name() const;
    virtual const std::int32_t &priority() const;
    virtual const QString &ackType() const;
    virtual const QString &area() const;
    virtual const QString &description() const;
    virtual const bool &allowLog() const;
    virtual void setEnabled(const bool &enabled);
    virtual void setTypeName(const QString &typeName);
    virtual void setName(const QString &name);
    virtual void setPriority(const std::int32_t &priority);
    virtual void setAckType(const QString &ackType);
    virtual void setArea(const QString &area);
    virtual void setDescription(const QString &description);
    virtual void setAllowLog(const bool &allowLog);
    // The acknowledgement types the host offers for this alarm; asked of the
    // host catalog the first time only.
    virtual const QList<QString> &ackTypes();
    virtual const tesk::DLLString &keyPrefix() const;
    // Replaces the common settings by the host's, all or none: a missing key
    // leaves the alarm disabled with its other settings unchanged.
    virtual void read(const PropertySet &propertySet);
    virtual void write(PropertySet &propertySet);
    virtual ~Alarm();

    Alarm(const Alarm &) = delete;
    Alarm &operator=(const Alarm &) = delete;

    static constexpr std::int32_t minimumPriority = 0;
    static constexpr std::int32_t maximumPriority = 1000;

protected:
    Alarm(bool enabled, std::int32_t kind, const QString &typeName, const QString &key,
          const QString &name, std::int32_t priority, const QString &ackType, const QString &area,
          const QString &description, bool allowLog);

    // keyPrefix() followed by suffix, one of the suffixes of AlarmKeys.h: made
    // once in the program for every alarm with this prefix (PropertyKeys).
    const tesk::DLLString &propertyKey(const char *suffix) const;

private:
    bool m_enabled;
    std::int32_t m_kind;
    QString m_typeName;
    QString m_name;
    std::int32_t m_priority;
    QString m_ackType;
    QString m_area;
    QString m_description;
    bool m_allowLog;
    tesk::DLLString m_prefix;
    bool m_ackTypeChoicesFetched = false;
    QList<QString> m_ackTypeChoices;
    // The keys under keyPrefix(), found at the first access.
    mutable const PropertyKeys *m_keys = nullptr;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
