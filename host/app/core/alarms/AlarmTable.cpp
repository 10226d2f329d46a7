/*
 * Sorts a data type's number into one of four alarm tables and builds the page's model for a
 * table; neither step can fail to find one.
 */
#include "host/app/core/alarms/AlarmTable.h"

#include "variable/dialog/HostServices.h"
#include "variable/dialog/plugins/alarming/AnalogTableModel.h"
#include "variable/dialog/plugins/alarming/BitArrayTableModel.h"
#include "variable/dialog/plugins/alarming/BooleanTableModel.h"
#include "variable/dialog/plugins/alarming/DefaultTableModel.h"

namespace orv {
namespace host {
namespace app {

AlarmTable alarmTableOf(std::int32_t dataType)
{
    using namespace variable::dialog;
    // A range test: every number from typeFloat to typeUInt64 gets the analog table, so the order
    // of these constants matters.
    if (dataType >= typeFloat && dataType <= typeUInt64)
        return AlarmTable::Analog;
    if (dataType == typeBoolean)
        return AlarmTable::Boolean;
    if (dataType == typeBitArray)
        return AlarmTable::BitArray;
    // Unknown numbers end here too, so any data type has a table.
    return AlarmTable::Default;
}

std::unique_ptr<variable::dialog::plugins::TableModelBase> newTableModel(AlarmTable table)
{
    using namespace variable::dialog::plugins;
    switch (table) {
    case AlarmTable::Analog:
        return std::make_unique<AnalogTableModel>();
    case AlarmTable::Boolean:
        return std::make_unique<BooleanTableModel>();
    case AlarmTable::BitArray:
        return std::make_unique<BitArrayTableModel>();
    // Leaves the switch, so that a value outside the enumeration also gets a model rather than
    // none.
    case AlarmTable::Default:
        break;
    }
    return std::make_unique<DefaultTableModel>();
}

} // namespace app
} // namespace host
} // namespace orv
