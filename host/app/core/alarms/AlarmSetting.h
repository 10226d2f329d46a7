#pragma once

#include "host/app/core/alarms/AlarmTable.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace orv {
namespace host {
namespace app {

// One alarm of a variable as the alarms page shows it: the defaults where the
// variable has no complete setting, the priority held to 0 to 1000, a level's
// limit brought into its data type's range. Only the fields of its kind mean
// anything; the others keep their zero values.
struct AlarmSetting {
    // The alarm's part of its property keys: "HiHi", "Hi", "Lo", "LoLo",
    // "Status", "ROC", "Boolean" or "BitArray".
    QString key;
    std::int32_t kind = 0; // the page's AlarmKind
    QString typeName;      // the page's "Type" text
    bool enabled = false;
    QString name;
    std::int32_t priority = 0;
    QString ackType;
    QString area;
    QString description;
    bool allowLog = false;
    double limit = 0;             // level alarms
    double deadband = 0;          // level alarms, percent
    double change = 0;            // rate of change
    std::uint32_t time = 0;       // rate of change
    QString alarmOn;              // Boolean and bit-array alarms
    std::uint32_t invertMask = 0; // bit array
    std::uint32_t selectMask = 0; // bit array

    bool operator==(const AlarmSetting &other) const;
    bool operator!=(const AlarmSetting &other) const { return !(*this == other); }
};

// The alarms of one variable, in the page's row order.
struct VariableAlarms {
    AlarmTable table = AlarmTable::Default;
    QList<AlarmSetting> alarms;
    // The page's level-order rule over the enabled levels; true for tables
    // without levels.
    bool levelsInOrder = true;
    // What the page holds a level's limit to for this data type.
    double levelMinimum = 0;
    double levelMaximum = 0;
    bool wholeLevels = false;
};

} // namespace app
} // namespace host
} // namespace orv
