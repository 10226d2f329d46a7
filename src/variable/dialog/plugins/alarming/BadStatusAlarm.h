#pragma once

#include "Alarm.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The alarm on a bad status of the variable. Every table has one, and all of
// them share the properties under statusKeyPrefix.
class BadStatusAlarm : public Alarm {
public:
    BadStatusAlarm(bool enabled, const QString &key, std::int32_t priority, const QString &ackType,
                   const QString &area, const QString &description, bool allowLog);

    const tesk::DLLString &keyPrefix() const override;
    ~BadStatusAlarm() override;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
