#include "host/app/core/alarms/AlarmTable.h"

#include "variable/dialog/HostServices.h"

namespace orv {
namespace host {
namespace app {

AlarmTable alarmTableOf(std::int32_t dataType)
{
    using namespace variable::dialog;
    if (dataType >= typeFloat && dataType <= typeUInt64)
        return AlarmTable::Analog;
    if (dataType == typeBoolean)
        return AlarmTable::Boolean;
    if (dataType == typeBitArray)
        return AlarmTable::BitArray;
    return AlarmTable::Default;
}

} // namespace app
} // namespace host
} // namespace orv
