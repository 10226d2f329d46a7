/*
 * Compares two alarm settings for equality through one tuple of references to their fields.
 */
#include "host/app/core/alarms/AlarmSetting.h"

#include <tuple>

namespace orv {
namespace host {
namespace app {

namespace {
// The tuple refers into s and must not outlive it. A field left out here would not count in
// comparisons.
auto fields(const AlarmSetting &s)
{
    return std::tie(s.key, s.kind, s.typeName, s.enabled, s.name, s.priority, s.ackType, s.area,
                    s.description, s.allowLog, s.limit, s.deadband, s.change, s.time, s.alarmOn,
                    s.invertMask, s.selectMask);
}
} // namespace

bool AlarmSetting::operator==(const AlarmSetting &other) const
{
    return fields(*this) == fields(other);
}

} // namespace app
} // namespace host
} // namespace orv
