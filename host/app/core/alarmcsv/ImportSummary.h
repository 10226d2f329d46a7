#pragma once

#include "host/app/core/alarmcsv/AlarmCsv.h"

#include <QString>

namespace orv {
namespace host {
namespace app {

// What a clean import changes, for the user: a first line with the numbers,
// then each variable with its changed settings, indented.
namespace ImportSummary {

QString headline(const AlarmCsv::Import &import);
QString text(const AlarmCsv::Import &import);

} // namespace ImportSummary

} // namespace app
} // namespace host
} // namespace orv
