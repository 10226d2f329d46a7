#pragma once

#include "TableModelBase.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The table of every variable that is neither numeric, Boolean nor a bit
// array: the bad-status alarm alone, in the common columns.
class DefaultTableModel : public TableModelBase {
    Q_OBJECT

public:
    // The table's columns; the common ones only.
    enum Column {
        enabledColumn,
        typeColumn,
        nameColumn,
        priorityColumn,
        ackTypeColumn,
        areaColumn,
        descriptionColumn,
        logColumn
    };

    // The table's rows: bad status.
    static constexpr int alarmRows = 1;

    explicit DefaultTableModel(QObject *parent = nullptr);
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
