#pragma once

#include "TableModelBase.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The table of a Boolean variable: the Boolean alarm and the bad-status
// alarm, with the extra column "Alarm On".
class BooleanTableModel : public TableModelBase {
    Q_OBJECT

public:
    // The table's columns; "Alarm On" is its own.
    enum Column {
        enabledColumn,
        typeColumn,
        nameColumn,
        alarmOnColumn,
        priorityColumn,
        ackTypeColumn,
        areaColumn,
        descriptionColumn,
        logColumn
    };

    // The table's rows: the Boolean alarm and bad status.
    static constexpr int alarmRows = 2;

    explicit BooleanTableModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
