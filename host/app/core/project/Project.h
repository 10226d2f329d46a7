#pragma once

#include "host/app/core/project/HostCatalog.h"
#include "host/app/core/project/JsonMember.h"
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
    // The top level's members this program does not know.
    JsonMembers unknownMembers;

    bool operator==(const Project &other) const
    {
        return variables == other.variables && catalog == other.catalog &&
               unknownMembers == other.unknownMembers;
    }
    bool operator!=(const Project &other) const { return !(*this == other); }
};

} // namespace app
} // namespace host
} // namespace orv
