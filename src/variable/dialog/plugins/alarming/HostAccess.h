#pragma once

#include "support/DLLWString.h"

#include <QStringList>

#include <cstdint>
#include <optional>

namespace orv {
namespace variable {
namespace dialog {
class HostContext;
class HostServices;
class MessageArea;
class Page;
class PropertyCategory;

namespace plugins {

// Set by every createWidget and never cleared: the views, models and alarms
// reach the host through these, by way of the functions below. With several
// pages, the newest one's.
extern thread_local HostContext *currentHostContext;
extern Page *currentPage;

// Whether a page has recorded its host.
bool hostRecorded();

// The host's services, message area and category "Alarming"; null before a
// page has recorded its host (or when the catalog has no such category).
const HostServices *hostServices();
MessageArea *hostMessageArea();
const PropertyCategory *alarmingCategory();

// The choices of the host's enumerated property key in the category
// "Alarming", in the host's order; empty when the host does not describe the
// property, or not as enumerated; none before a page has recorded its host.
std::optional<QStringList> alarmingChoices(const tesk::DLLWString &key);

// Asks the host to show a help topic; none before a page has recorded its host.
std::optional<std::int32_t> showHostHelp(const char *topic, const char *file);

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
