#include "AlarmKeys.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

const tesk::DLLString rocKeyPrefix("Alarming:ROC");
const tesk::DLLString statusKeyPrefix("Alarming:Status");

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
