#pragma once

#include "host/app/core/alarms/AlarmSetting.h"
#include "host/app/report/ReportPicture.h"

#include <QLocale>

#include <optional>

namespace orv {
namespace host {
namespace app {
namespace report {

// One variable's four levels on a vertical scale: the span of its enabled
// limits with a margin, each level a labelled line. Disabled levels are
// grey; the enabled levels that break the page's order rule (HI_HI > HI >
// LO > LO_LO, within the data type's range) are marked, with the page's
// warning below.
struct LadderLevel {
    QString name; // the page's "Type" text
    double limit = 0;
    double deadband = 0;
    bool enabled = false;
    bool outOfOrder = false;
};

struct Ladder {
    QVector<LadderLevel> levels; // from the top row of the page's table down
    double bottom = 0;
    double top = 0;
    bool inOrder = true;
};

// A ladder's picture is at least this wide, in points, and wider where its
// numbers need it.
constexpr double ladderWidth = 180;

// None for a table without levels, or without an enabled level whose limit
// is a number.
std::optional<Ladder> ladderOf(const VariableAlarms &alarms);

// The ladder drawn, its numbers as locale writes them.
Picture ladderPicture(const Ladder &ladder, const QLocale &locale);

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
