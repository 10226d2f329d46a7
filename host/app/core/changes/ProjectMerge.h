#pragma once

#include "host/app/core/project/Project.h"

#include <QList>
#include <QString>

namespace orv {
namespace host {
namespace app {

// Three-way merge of projects, as a version control system asks for it: the
// changes from base to theirs are brought into ours, by variable (matched by
// name) and within a variable by data type, category, property key and
// member. A change on one side is taken, the same change on both sides once;
// a variable removed on one side and unchanged on the other is removed, one
// added on one side is added where that side has it. Alarm profiles merge
// alike, by name. Where the sides changed
// one thing differently, ours is kept for it, so that the result is always a
// valid project, and a conflict is listed.
namespace ProjectMerge {

struct Conflict {
    QString variable; // empty for the project's own settings
    QString what;     // the property key, or what else the sides changed
    QString base;     // each side's value, as the user reads it
    QString ours;
    QString theirs;

    bool operator==(const Conflict &other) const;
};

struct Result {
    Project merged;
    QList<Conflict> conflicts; // in the order of ours
};

Result merge(const Project &base, const Project &ours, const Project &theirs);

// "TankLevel: "Alarming:HiHi:Priority": base int 900, ours int 950, theirs
// int 800; ours kept".
QString text(const Conflict &conflict);

} // namespace ProjectMerge

} // namespace app
} // namespace host
} // namespace orv
