#include "HostAccess.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

HostContext *currentHostContext = nullptr;
Page *currentPage = nullptr;

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
