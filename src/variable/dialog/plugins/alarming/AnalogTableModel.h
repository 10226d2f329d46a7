#pragma once

#include "TableModelBase.h"

#include <cstdint>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The table of a numeric variable: the level alarms HI_HI, HI, LO and LO_LO,
// the bad-status alarm and the rate-of-change alarm, with the extra columns
// "Level/Change" and "Deadband/Time". Warns in the host dialog while the
// enabled levels are out of order; the warning is advice only.
class AnalogTableModel : public TableModelBase {
    Q_OBJECT

public:
    // The table's columns; "Level/Change" and "Deadband/Time" are its own.
    enum Column {
        enabledColumn,
        typeColumn,
        nameColumn,
        levelColumn,
        deadbandColumn,
        priorityColumn,
        ackTypeColumn,
        areaColumn,
        descriptionColumn,
        logColumn
    };

    // The table's rows: four levels, bad status and rate of change.
    static constexpr int alarmRows = 6;

    explicit AnalogTableModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The host's handle of the level-order warning posted now; -1 for none.
    std::int32_t warningId() const { return m_warningId; }
    // Whether the enabled levels are strictly descending within their data
    // type's range: the rule behind the warning, also for the host's overview.
    bool levelsInOrder() const;

private slots:
    void onAlarmEnabled(const Alarm *alarm, bool enabled);

private:
    // Posts the warning when the enabled levels are not strictly descending
    // within their data type's range, after withdrawing the one posted before.
    void checkLevels();

    std::int32_t m_warningId = -1;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
