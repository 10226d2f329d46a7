#pragma once

#include "host/app/core/project/Project.h"
#include "host/app/report/LimitLadder.h"
#include "host/app/report/ReportChart.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace orv {
namespace host {
namespace app {
namespace report {

// What a report of a project's alarm list holds, whatever it is written as:
// a title block, then per area its enabled alarms in a table, two charts,
// its problems and advice, and a limit ladder beside each numeric variable's
// rows. Every text is in the translation installed; numbers as the
// report's locale writes them.
struct ReportVariable {
    QString name;
    QVector<QStringList> rows; // one per enabled alarm, in the columns' order
    // Beside the rows of the area that lists its first enabled level.
    std::optional<Ladder> ladder;
};

struct ReportArea {
    QString title;  // the area's name, or the heading of the alarms without one
    QString counts; // enabled alarms listed, disabled counted
    QVector<ReportVariable> variables;
    Chart byPriority;
    Chart byKind;
    QStringList problems;
    QStringList advice;
};

struct ReportDocument {
    QString title;
    QVector<QPair<QString, QString>> facts; // the title block: what, value
    QStringList columns;
    QString ladderColumn; // the heading of the column of the ladders
    QString problemsHeading;
    QString adviceHeading;
    QString noneText; // under an empty problems or advice heading
    QVector<ReportArea> areas;
    QLocale locale;
};

struct ReportRequest {
    QString fileName; // the project's, as the title block shows it
    // Only these areas; empty: every area. An empty name is the alarms
    // without an area.
    QStringList areas;
    QLocale locale;
    QDate date;
};

// False, with the reason, when a requested area has no alarm.
bool makeReport(const Project &project, const ReportRequest &request, ReportDocument &document,
                QString &error);

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
