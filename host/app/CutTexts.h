#pragma once

#include "host/app/AlarmSetting.h"
#include "host/reference/RefPropertySet.h"

#include <QStringList>

namespace orv {
namespace host {
namespace app {

// The boundary's strings end at a NUL character, so the page shows and
// stores only the part of a stored text before one. These are the alarm's
// texts that hold one, each named as the import summary names the setting
// ("name", "area", ...).
QStringList textsCutAtBoundary(const RefPropertySet &properties, const AlarmSetting &alarm);

// What the check and the overview say of one such setting.
QString cutTextProblem(const QString &setting);

// Whether one stored text holds a NUL character.
bool storedTextIsCut(const RefPropertySet &properties, const std::string &key);

} // namespace app
} // namespace host
} // namespace orv
