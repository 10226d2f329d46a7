#pragma once

#include "host/app/core/alarms/AlarmTable.h"
#include "host/app/core/project/JsonMember.h"
#include "host/reference/RefPropertySet.h"

#include <QString>

namespace orv {
namespace host {
namespace app {

// A named set of alarm settings kept with the project, for variables whose
// data type gets its alarm table: the "Alarming:" properties and whether the
// Alarming category is included, as a copy of a variable's alarm settings
// takes them.
struct AlarmProfile {
    QString name;
    AlarmTable table = AlarmTable::Analog;
    RefPropertySet settings;
    // The profile's members this program does not know.
    JsonMembers unknownMembers;

    bool operator==(const AlarmProfile &other) const
    {
        return name == other.name && table == other.table && settings == other.settings &&
               unknownMembers == other.unknownMembers;
    }
    bool operator!=(const AlarmProfile &other) const { return !(*this == other); }
};

} // namespace app
} // namespace host
} // namespace orv
