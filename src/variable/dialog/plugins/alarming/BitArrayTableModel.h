#pragma once

#include "TableModelBase.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The table of a bit-array variable: the bit-array alarm and the bad-status
// alarm, with the extra columns "Alarm On", "Invert" and "Mask". The masks
// show as "0x" and eight hexadecimal digits and are edited as unsigned
// integers.
class BitArrayTableModel : public TableModelBase {
    Q_OBJECT

public:
    // The table's columns; "Alarm On", "Invert" and "Mask" are its own.
    enum Column {
        enabledColumn,
        typeColumn,
        nameColumn,
        alarmOnColumn,
        invertColumn,
        maskColumn,
        priorityColumn,
        ackTypeColumn,
        areaColumn,
        descriptionColumn,
        logColumn
    };

    // The table's rows: the bit-array alarm and bad status.
    static constexpr int alarmRows = 2;

    explicit BitArrayTableModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
