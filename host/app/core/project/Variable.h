#pragma once

#include "host/app/core/project/JsonMember.h"
#include "host/reference/RefPropertySet.h"

#include <QString>

#include <cstdint>

namespace orv {
namespace host {
namespace app {

// One variable of a project. The property set's type handle is left unset
// here: handles only mean something to the dialog that registered them.
struct Variable {
    QString name;
    std::int32_t dataType = 0;
    RefPropertySet properties;
    // The variable's members this program does not know.
    JsonMembers unknownMembers;
    // Where it was read in its project's source (ProjectSource), -1 for a
    // variable made since; not part of what the variable holds.
    std::int32_t sourceIndex = -1;

    bool operator==(const Variable &other) const
    {
        return name == other.name && dataType == other.dataType && properties == other.properties &&
               unknownMembers == other.unknownMembers;
    }
    bool operator!=(const Variable &other) const { return !(*this == other); }
};

} // namespace app
} // namespace host
} // namespace orv
