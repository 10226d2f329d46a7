#pragma once

#include "host/app/AlarmSetting.h"
#include "host/app/Variable.h"
#include "host/reference/RefHostContext.h"

namespace orv {
namespace host {
namespace app {

// Reads a variable's alarms with the alarms page's own model (the alarm
// classes and table models the plug-in is built from), so that what the host
// shows is what the page would: each read starts from a new table with the
// page's defaults. The model learns the data type's range through a host
// context of its own, which it reaches only while read() runs.
class AlarmReader {
public:
    AlarmReader();
    AlarmReader(const AlarmReader &) = delete;
    AlarmReader &operator=(const AlarmReader &) = delete;

    // The alarms of the variable's table. The variable's category is not
    // looked at: the page reads the same whether it is included or not.
    VariableAlarms read(const Variable &variable);

private:
    RefHostContext context;
};

} // namespace app
} // namespace host
} // namespace orv
