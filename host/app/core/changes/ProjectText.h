#pragma once

#include "host/app/core/project/Project.h"

class QIODevice;

namespace orv {
namespace host {
namespace app {

// A project as text for a line-by-line comparison (git's textconv): one line
// per setting, "TankLevel: HI_HI: limit: 95", the variables in the project's
// order and each one's settings in the order variableSettings gives, then the
// alarm profiles' settings, then the project's own settings. UTF-8; the same project always gives
// the same text.
namespace ProjectText {

// False when a write to out failed (its errorString() says why).
bool write(const Project &project, QIODevice &out);

} // namespace ProjectText

} // namespace app
} // namespace host
} // namespace orv
