#pragma once

#include "host/app/core/project/Project.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

namespace orv {
namespace host {
namespace app {

// Settings the page accepts but that rarely mean what was wanted, for each
// variable that includes the Alarming settings. Unlike the check's problems
// they are no fault of the file: --check exits 0 for advice alone.
struct Advice {
    // A short, stable code for scripts and the documentation's table.
    QString code;
    int variable = -1; // the project row
    // The alarm's part of its keys ("Hi", "ROC", ...); empty when the advice
    // is about the whole variable.
    QString alarmKey;
    // The alarm's area; for advice about the whole variable, the area of its
    // first alarm that has one.
    QString area;
    QString text; // one sentence, translated
};

// Every advice, by project row and then in the page's row order. Once
// *stopped is set (from another thread), it gives up and returns none.
QVector<Advice> adviseProject(const Project &project, const std::atomic<bool> *stopped = nullptr);

// `variable "X": advice CODE: text`, as --check prints it.
QString adviceLine(const Project &project, const Advice &advice);

// `CODE: text`, as the alarm overview shows it on the alarm's row.
QString adviceCell(const Advice &advice);

} // namespace app
} // namespace host
} // namespace orv
