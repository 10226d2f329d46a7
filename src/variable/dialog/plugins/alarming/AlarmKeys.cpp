#include "AlarmKeys.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

const tesk::DLLString rocKeyPrefix(alarmKeyPrefixOf(rocKey).c_str());
const tesk::DLLString statusKeyPrefix(alarmKeyPrefixOf(statusKey).c_str());

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
