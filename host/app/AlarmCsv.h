#pragma once

#include "host/app/Project.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

namespace orv {
namespace host {
namespace app {

// The alarm settings of a project as a spreadsheet table: one row per
// variable that includes the Alarming settings and per alarm of its table,
// with the values the alarms page shows. Importing compares every row with
// what the page shows now and changes only the alarms that differ, so that
// importing an unchanged export changes nothing. Pure: bytes in, bytes or a
// result out, no files of its own.
namespace AlarmCsv {

// The header row's column names, in the order export writes them.
QStringList columnNames();

// The table of the variables in rows (project rows, any order; every
// variable when empty), in the project's order. What the table cannot hold
// so that its import reads it back (a name that is no text of its own, a
// number that is not finite) is added to unwritable, one text each.
QByteArray exportAlarms(const Project &project, const QList<int> &rows = QList<int>(),
                        QStringList *unwritable = nullptr);
// The same bytes written into device as they are made; false when a write
// failed (the device's errorString() says why).
bool exportAlarms(QIODevice &device, const Project &project, const QList<int> &rows,
                  QStringList *unwritable);

struct VariableChange {
    int row = -1;         // the project's
    Variable after;       // the variable with the imported settings
    QStringList settings; // what changes, for the user, e.g. "HI_HI: limit 90 -> 95"
};

struct Import {
    // The faults, each "file:line:column: what", the first thousand of a
    // table that has more; nothing is to be applied while there is one.
    QStringList problems;
    int faultCount = 0; // all of them
    // The bytes are no table at all (a fault of the file's form, such as a
    // NUL character or bytes that are not UTF-8): problems holds that one.
    bool notATable = false;
    // The variables that change, in the project's order; empty when the
    // file changes nothing or has faults.
    QList<VariableChange> changes;
    int settingCount() const;
};

// Validates all of bytes against project; fileName only names the file in
// the problems.
Import importAlarms(const Project &project, const QByteArray &bytes, const QString &fileName);

// Applies a clean import's changes to project.
void apply(Project &project, const Import &import);

} // namespace AlarmCsv

} // namespace app
} // namespace host
} // namespace orv
