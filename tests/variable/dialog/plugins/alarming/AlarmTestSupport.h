#pragma once

// What the alarm tests share: a host context installed for the page's code,
// the common settings as the host stores them, and the journal entries that
// reading or writing them leaves.

#include "host/reference/JournalEntry.h"
#include "host/reference/RefHostContext.h"
#include "host/reference/RefPropertySet.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace alarmtest {

using orv::host::JournalEntry;
using orv::host::RefHostContext;
using orv::host::RefPropertySet;
using Journal = QList<JournalEntry>;

// Installs a reference host context as the page does in createWidget, and
// withdraws it again.
class InstalledHost {
public:
    explicit InstalledHost(RefHostContext::Catalog contents = RefHostContext::Catalog::Alarming)
        : context(contents)
    {
        orv::variable::dialog::plugins::currentHostContext = &context;
    }
    ~InstalledHost() { orv::variable::dialog::plugins::currentHostContext = nullptr; }
    InstalledHost(const InstalledHost &) = delete;
    InstalledHost &operator=(const InstalledHost &) = delete;

    RefHostContext context;
};

// Exact text of a double, as the journal writes it; also tells NaN and the
// infinities apart, which QCOMPARE's fuzzy comparison does not.
inline QString exact(double value)
{
    return QString::number(value, 'g', 17);
}

inline QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

struct CommonSettings {
    bool enabled;
    std::int32_t priority;
    QString name;
    QString ackType;
    QString area;
    QString description;
    bool allowLog;
};

inline void applyCommon(orv::variable::dialog::plugins::Alarm &alarm, const CommonSettings &s)
{
    alarm.setEnabled(s.enabled);
    alarm.setPriority(s.priority);
    alarm.setName(s.name);
    alarm.setAckType(s.ackType);
    alarm.setArea(s.area);
    alarm.setDescription(s.description);
    alarm.setAllowLog(s.allowLog);
}

// Compared field by field, so that a failure names the field.
#define ALARMTEST_COMPARE_COMMON(alarm, s)                                                         \
    do {                                                                                           \
        QCOMPARE((alarm).enabled(), (s).enabled);                                                  \
        QCOMPARE((alarm).priority(), (s).priority);                                                \
        QCOMPARE((alarm).name(), (s).name);                                                        \
        QCOMPARE((alarm).ackType(), (s).ackType);                                                  \
        QCOMPARE((alarm).area(), (s).area);                                                        \
        QCOMPARE((alarm).description(), (s).description);                                          \
        QCOMPARE((alarm).allowLog(), (s).allowLog);                                                \
    } while (false)

inline void putCommon(RefPropertySet &set, const QString &prefix, const CommonSettings &s)
{
    const auto key = [&](const char *suffix) { return (prefix + suffix).toStdString(); };
    set.putBool(key(":Enabled"), s.enabled);
    set.putInt(key(":Priority"), s.priority);
    set.putString(key(":Name"), s.name.toStdString());
    set.putString(key(":AckType"), s.ackType.toStdString());
    set.putString(key(":Area"), s.area.toStdString());
    set.putString(key(":Description"), s.description.toStdString());
    set.putBool(key(":AllowLog"), s.allowLog);
}

// The seven reads of the common settings, in the order the alarm makes them.
inline Journal commonReads(const QString &prefix, const CommonSettings &s)
{
    return {{"getBool", prefix + ":Enabled", boolText(s.enabled)},
            {"getInt", prefix + ":Priority", QString::number(s.priority)},
            {"getString", prefix + ":Name", s.name},
            {"getString", prefix + ":AckType", s.ackType},
            {"getString", prefix + ":Area", s.area},
            {"getString", prefix + ":Description", s.description},
            {"getBool", prefix + ":AllowLog", boolText(s.allowLog)}};
}

// The common writes: seven for an enabled alarm, ":Enabled" alone otherwise.
inline Journal commonWrites(const QString &prefix, const CommonSettings &s)
{
    if (!s.enabled)
        return {{"setBool", prefix + ":Enabled", "false"}};
    return {{"setBool", prefix + ":Enabled", "true"},
            {"setString", prefix + ":Name", s.name},
            {"setInt", prefix + ":Priority", QString::number(s.priority)},
            {"setString", prefix + ":AckType", s.ackType},
            {"setString", prefix + ":Area", s.area},
            {"setString", prefix + ":Description", s.description},
            {"setBool", prefix + ":AllowLog", boolText(s.allowLog)}};
}

} // namespace alarmtest
