#pragma once

#include "host/app/core/project/Project.h"

#include <QList>
#include <QString>

namespace orv {
namespace host {
namespace app {

// What differs between two projects, setting by setting, named as the user
// reads it (see variableSettings): variables are matched by name; one that
// only one project has is one difference.
namespace ProjectDiff {

struct Difference {
    enum Kind { Added, Removed, Changed };
    Kind kind = Changed;
    QString variable; // empty for the project's own settings
    QString alarm;    // empty for a variable's own settings
    QString setting;  // empty for a variable added or removed
    QString before;   // empty where the setting is missing
    QString after;

    bool operator==(const Difference &other) const;
};

// The differences from before to after, in the projects' order: the
// variables of before, each variable that only after has where after puts
// it, the alarm profiles (matched by name) likewise, then the project's own
// settings.
QList<Difference> compare(const Project &before, const Project &after);

// One line for the user: "TankLevel: HI_HI: limit: 95 -> 90",
// "TankLevel: added", "TankLevel: removed".
QString line(const Difference &difference);

} // namespace ProjectDiff

} // namespace app
} // namespace host
} // namespace orv
