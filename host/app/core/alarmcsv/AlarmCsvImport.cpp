/*
 * Turns the bytes of an alarm spreadsheet into a list of changed variables, and applies such a
 * list to a project. importAlarms hands a zip container to the workbook import; a table it reads
 * record by record into the checker, which gathers rows, settings and problems. importOf, which
 * the workbook import calls too, builds the changes from what the checker holds. The project stays
 * untouched until apply. The changes carry row indexes and whole variables, so apply needs the
 * project the import was made from, with no variable edited, added or moved in between.
 */
#include "host/app/core/alarmcsv/AlarmCsv.h"

#include "host/app/core/alarmcsv/AlarmCsvChecker.h"
#include "host/app/core/alarmcsv/AlarmCsvColumns.h"
#include "host/app/core/alarmcsv/AlarmWorkbookImport.h"
#include "host/app/core/alarmcsv/AlarmWorkbookReader.h"
#include "host/app/core/alarmcsv/CsvReader.h"
#include "host/app/core/alarmcsv/CsvTable.h"
#include "host/app/core/alarmcsv/ImportedAlarm.h"
#include "host/app/core/alarms/CutTexts.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace orv {
namespace host {
namespace app {
namespace AlarmCsv {

namespace {
using namespace variable::dialog::plugins;
using namespace AlarmCsvColumns;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmCsv)
};
} // namespace

// The dialect recognition calls this to tell a header field from other text. Spaces around the
// name and the case of its letters make no difference.
bool isColumnName(QStringView text)
{
    const QStringView name = text.trimmed();
    for (int column = 0; column < ColumnCount; ++column)
        if (name.compare(QLatin1String(AlarmCsvColumns::name(column)), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Counts described settings, not variables. The line for the added category and the notes on cut
// texts count as well, since importOf appends them to the same lists.
int Import::settingCount() const
{
    int count = 0;
    for (const VariableChange &change : changes)
        count += change.settings.size();
    return count;
}

Import importAlarms(const Project &project, const QByteArray &bytes, const QString &fileName)
{
    // No table begins as a zip container does.
    if (AlarmWorkbookReader::isWorkbook(bytes))
        return AlarmWorkbookImport::importAlarms(project, bytes, fileName);
    AlarmCsvChecker checker(project, fileName);
    const CsvDialectRecognition::Recognised table =
        CsvDialectRecognition::recognise(bytes, isColumnName);
    // The fault goes through the checker, so it is placed and counted as other problems are, and
    // importOf then returns before it looks for rows.
    if (!table.fault.isEmpty()) {
        checker.problem(table.faultLine, 1, table.fault);
        Import result = importOf(project, checker);
        result.notATable = true;
        return result;
    }
    // Record by record: the whole file's cells would be several times its size.
    CsvReader cells;
    cells.setSeparator(table.dialect.separator);
    cells.start(table.utf8);
    // This has to come before the first next(), or the line to skip would be read as the header.
    if (table.skipFirstLine)
        cells.skipLine();
    checker.setDecimalComma(table.dialect.decimalComma);
    CsvReader::Row record;
    CsvTable::Error error;
    CsvReader::Next step;
    bool headerRead = false;
    bool headerComplete = false;
    // No record keeps more cells than the checks look at: the header's up to
    // one per column, a row's up to the header's fields, none without a
    // header to check the rows against.
    cells.setFieldLimit(AlarmCsvColumns::ColumnCount);
    while ((step = cells.next(record, error)) == CsvReader::Next::Record) {
        if (!headerRead) {
            headerComplete = checker.header(cells, record);
            // After a bad header the records are still read to the end, with no cells kept,
            // because a later fault of the table itself replaces the header's problems.
            cells.setFieldLimit(headerComplete ? record.count : 0);
        } else if (headerComplete) {
            checker.row(cells, record);
        }
        headerRead = true;
        cells.forgetCells();
    }
    if (step == CsvReader::Next::Fault) {
        // A table that is no table has that one fault, whatever its rows say.
        checker.problems.clear();
        // The count is kept apart from the list and copied into the result on its own, so both are
        // reset.
        checker.faultCount = 0;
        if (error.notUtf8)
            checker.problem(error.line, error.column,
                            CsvDialectRecognition::notUtf8(table.utf8, error.line));
        else
            checker.problem(error.line, error.column, error.what);
    } else if (!headerRead) {
        // Without this problem a file with no record would pass as an import that changes nothing.
        checker.problem(1, 1, Text::tr("the file is empty: expected a header row"));
    }
    Import result = importOf(project, checker);
    result.notATable = step == CsvReader::Next::Fault;
    return result;
}

// All or nothing: a single problem returns the import without columns or changes. The checker is
// not const because its rows are sorted in place.
Import importOf(const Project &project, AlarmCsvChecker &checker)
{
    Import result;
    result.problems = checker.problems;
    result.faultCount = checker.faultCount;
    if (!result.problems.isEmpty())
        return result;
    result.columns = checker.columnsRead();
    result.everyColumn = checker.hasEveryColumn();

    // Rows grouped by variable, in the project's order and then the file's;
    // a variable is copied only when it changes.
    std::vector<AlarmCsvRow> &rows = checker.rows;
    // Compares the variable alone, so that the stable sort keeps the file's order within one: rows
    // for variables 2, 0, 2 become 0, 2, 2, with the earlier 2 still first.
    const auto byVariable = [](const AlarmCsvRow &a, const AlarmCsvRow &b) {
        return a.variable < b.variable;
    };
    // An export lists the variables in the project's order already.
    if (!std::is_sorted(rows.begin(), rows.end(), byVariable))
        std::stable_sort(rows.begin(), rows.end(), byVariable);
    for (auto first = rows.cbegin(); first != rows.cend();) {
        const int index = first->variable;
        const auto end = std::find_if(
            first, rows.cend(), [index](const AlarmCsvRow &row) { return row.variable != index; });
        const auto begin = first;
        // Moved on before the work, so that the continue below goes to the next variable and not
        // round the same one again.
        first = end;
        const Variable &variable = project.variables.at(index);
        const VariableAlarms &current = checker.alarmsOf(index);
        const bool included = variable.properties.hasCategoryName(alarmingCategoryText);
        // Being listed is enough to include a variable in the category, even if none of its rows
        // differs from the project.
        bool changed = !included;
        for (auto row = begin; row != end && !changed; ++row)
            changed = row->changed();
        if (!changed)
            continue;
        VariableChange change{index, variable, {}};
        if (!included) {
            change.after.properties.addCategoryName(alarmingCategoryText);
            change.settings.append(Text::tr("includes the Alarming settings"));
        }
        for (auto row = begin; row != end; ++row) {
            if (!row->changed())
                continue;
            const AlarmSetting &before = current.alarms.at(row->alarm);
            const AlarmSetting &after = checker.settings[static_cast<std::size_t>(row->setting)];
            ImportedAlarm::write(change.after.properties, before, after);
            ImportedAlarm::describeChanges(before, after, change.settings);
            // Looked up after the write, on the properties as they now stand, so the user learns
            // which texts were not taken over.
            for (const QString &setting : textsCutAtBoundary(change.after.properties, after))
                change.settings.append(Text::tr("%1: %2; the stored text stays as it is")
                                           .arg(before.typeName, cutTextProblem(setting)));
        }
        // A row may differ and still leave the properties equal, as when its only new text was not
        // stored. Such a variable is left out, its descriptions with it.
        if (change.after != variable)
            result.changes.append(change);
    }
    return result;
}

void apply(Project &project, const Import &import)
{
    if (!import.problems.isEmpty())
        return;
    for (const VariableChange &change : import.changes)
        project.variables[change.row] = change.after;
}

} // namespace AlarmCsv
} // namespace app
} // namespace host
} // namespace orv
