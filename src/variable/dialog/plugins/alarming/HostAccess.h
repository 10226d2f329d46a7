#pragma once

namespace orv {
namespace variable {
namespace dialog {
class HostContext;
class Page;

namespace plugins {

// Set by every createWidget and never cleared: the views, models and alarms
// reach the host through these. With several pages, the newest one's.
extern HostContext *currentHostContext;
extern Page *currentPage;

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
