#pragma once

#include "host/app/AlarmCsvColumns.h"
#include "host/app/AlarmReader.h"
#include "host/app/CsvTable.h"
#include "host/app/Project.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

#include <map>

namespace orv {
namespace host {
namespace app {

// A row of an alarm table that passed every check.
struct AlarmCsvRow {
    int variable = -1; // the project's row
    int alarm = -1;    // index in the variable's table
    AlarmSetting setting;
};

// Checks the rows of an alarm table against a project, collecting every
// fault as "file:line:column: what". The alarms of a variable are read once,
// by the page's rules, and kept for the caller.
class AlarmCsvChecker {
public:
    AlarmCsvChecker(const Project &project, const QString &fileName);

    // Reads the header row: false, with the faults, when it lacks a column.
    bool header(const CsvTable::Record &record);
    // Checks one row; a row without faults joins rows.
    void row(const CsvTable::Record &record);
    // Adds a fault at a place of the file.
    void problem(int line, int column, const QString &what);
    // The variable's alarms as the page shows them, read on first use.
    const VariableAlarms &alarmsOf(int variable);

    QStringList problems;
    QList<AlarmCsvRow> rows;

private:
    QString text(int column) const { return record->fields.at(position[column]).text; }
    void fault(int column, const QString &what);
    bool boolean(int column, bool &out);
    bool number(int column, double &out);
    bool whole(int column, std::uint32_t &out);
    void value(int column, AlarmSetting &setting, const VariableAlarms &alarms);

    const Project &project;
    QString fileName;
    AlarmReader reader;
    std::map<int, VariableAlarms> read;
    QHash<QString, int> byName;
    QHash<QPair<int, QString>, int> seen;
    int position[AlarmCsvColumns::ColumnCount] = {};
    int fieldCount = 0;
    const CsvTable::Record *record = nullptr;
};

} // namespace app
} // namespace host
} // namespace orv
