#pragma once

#include "host/app/core/project/Project.h"
#include "host/app/core/project/ProjectJson.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include <cstdint>

namespace orv {
namespace host {
namespace app {

// One alarm of the overview: its variable's project row and the alarm's row
// in the variable's table (the overview lists them in the page's order).
struct AlarmTarget {
    int variable = -1;
    int alarm = -1;
};
} // namespace app
} // namespace host
} // namespace orv
// Held in a list's own array, not one allocation per alarm.
Q_DECLARE_TYPEINFO(orv::host::app::AlarmTarget, Q_PRIMITIVE_TYPE);
namespace orv {
namespace host {
namespace app {

// A value for one overview column of many alarms, as the page's editor of
// the cell wrote it: the value and its role (the check state of a check
// box, the edit role otherwise).
struct AlarmCellValue {
    int column = -1;       // AlarmOverviewModel::Column
    std::int32_t kind = 0; // the alarm kind of the edited cell
    QVariant value;
    int role = Qt::EditRole;
};

struct AlarmOverviewEdit {
    QList<QPair<int, Variable>> changes; // project row, the variable after the edit
    QStringList refused; // "variable: alarm" of each alarm the value did not apply to
    bool cancelled = false;
};

// Writes value into every target where it applies: a common setting on any
// alarm, a limit, change, deadband, time or alarm-on value on alarms of the
// edited cell's kind only, and only where the page lets the user change the
// cell (not the settings of a disabled alarm). Each variable is loaded into
// the page's table, given the value through the table and stored by it.
// targets: in project order, as the overview's rows are. progress, when
// given, hears of the share done and stops the edit when it answers false
// (cancelled is then set, and the changes are left out).
AlarmOverviewEdit editOverviewAlarms(
    const Project &project, const QList<AlarmTarget> &targets, const AlarmCellValue &value,
    const ProjectJson::Progress &progress = ProjectJson::Progress());

} // namespace app
} // namespace host
} // namespace orv
