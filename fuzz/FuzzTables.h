#pragma once

// The page's four table models, chosen by number, for the fuzzers that drive
// a table without its view.

#include "variable/dialog/plugins/alarming/AnalogTableModel.h"
#include "variable/dialog/plugins/alarming/BitArrayTableModel.h"
#include "variable/dialog/plugins/alarming/BooleanTableModel.h"
#include "variable/dialog/plugins/alarming/DefaultTableModel.h"

#include <memory>

namespace fuzzing {

// 0 analog, 1 Boolean, 2 bit array, anything else the default table.
inline std::unique_ptr<orv::variable::dialog::plugins::TableModelBase> newModel(int which)
{
    using namespace orv::variable::dialog::plugins;
    switch (which) {
    case 0:
        return std::make_unique<AnalogTableModel>();
    case 1:
        return std::make_unique<BooleanTableModel>();
    case 2:
        return std::make_unique<BitArrayTableModel>();
    default:
        return std::make_unique<DefaultTableModel>();
    }
}

} // namespace fuzzing
