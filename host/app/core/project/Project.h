#pragma once

#include "host/app/core/project/AlarmProfile.h"
#include "host/app/core/project/HostCatalog.h"
#include "host/app/core/project/JsonMember.h"
#include "host/app/core/project/ProjectSource.h"
#include "host/app/core/project/Variable.h"

#include <QList>

namespace orv {
namespace host {
namespace app {

// What a project file holds: the variables, in their order, and the catalog
// of enumerated choices the dialog's pages are offered.
struct Project {
    QList<Variable> variables;
    HostCatalog catalog;
    // In the order they are written, by name as the window keeps them.
    QList<AlarmProfile> profiles;
    // The top level's members this program does not know.
    JsonMembers unknownMembers;
    // The text it was read from, for a save that keeps what did not change;
    // null for a project made otherwise. Not part of what the project holds.
    std::shared_ptr<const ProjectSource> source;

    bool operator==(const Project &other) const
    {
        return variables == other.variables && catalog == other.catalog &&
               profiles == other.profiles && unknownMembers == other.unknownMembers;
    }
    bool operator!=(const Project &other) const { return !(*this == other); }
};

} // namespace app
} // namespace host
} // namespace orv
