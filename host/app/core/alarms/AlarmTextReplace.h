#pragma once

#include "host/app/core/project/Project.h"
#include "host/app/core/project/ProjectJson.h"

#include <QList>
#include <QPair>
#include <QString>

namespace orv {
namespace host {
namespace app {

// Find and replace in the texts users write into alarms: every stored
// "Alarming:<alarm>:Name", ":Area" and ":Description" of the variables.
struct AlarmTextSearch {
    QString find;        // taken as it is written, no pattern
    QString replacement; // taken as it is written too
    bool wholeWords = false;
    bool matchCase = false;
};

struct AlarmTextReplacement {
    int matches = 0;
    QList<QPair<int, Variable>> changes; // project row, the variable after the replacement
    bool cancelled = false;
};

// The matches in the variables of these project rows (every variable when
// rows is empty), and the variables with each match replaced. An empty find
// text matches nothing. progress, when given, hears of the share done and
// stops the search when it answers false.
AlarmTextReplacement replaceInAlarmTexts(
    const Project &project, const QList<int> &rows, const AlarmTextSearch &search,
    const ProjectJson::Progress &progress = ProjectJson::Progress());

} // namespace app
} // namespace host
} // namespace orv
