/*
 * Turns a project's alarms into a separated table: a header row, then one row for each alarm of
 * the chosen variables. Both exportAlarms overloads go through writeTable, which cuts the
 * variables into blocks, has writeBlock turn each into bytes on a worker's reader, and joins the
 * results in order. With a list for unwritable values, names and numbers are checked along the
 * way; what is found is reported in that list, and the rows are written all the same.
 */
#include "host/app/core/alarmcsv/AlarmCsv.h"

#include "host/app/core/alarmcsv/AlarmCsvColumns.h"
#include "host/app/core/alarmcsv/AlarmExportChecks.h"
#include "host/app/core/alarmcsv/CsvTable.h"
#include "host/app/core/alarmcsv/CsvWriter.h"
#include "host/app/core/alarmcsv/ExportedVariables.h"
#include "host/app/core/alarmcsv/OrderedBlocks.h"
#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/project/DataTypes.h"
#include "host/app/core/runtime/ReadingThreads.h"
#include "host/app/core/text/NumberText.h"
#include "host/app/core/text/SpreadsheetText.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"
#include "variable/dialog/plugins/alarming/ShownNumber.h"

#include <algorithm>
#include <vector>

namespace orv {
namespace host {
namespace app {
namespace AlarmCsv {

namespace {
using namespace variable::dialog::plugins;
using namespace AlarmCsvColumns;
using namespace AlarmExportChecks;

// Most texts need no apostrophe: those are written without a copy.
const QString &safe(const QString &text, QString &escaped)
{
    // The result refers to either text or escaped, so it must be used before escaped is filled
    // again.
    if (!SpreadsheetText::needsEscape(text))
        return text;
    escaped = SpreadsheetText::escape(text);
    return escaped;
}

// The variable's own cells, the same on each of its rows: made on the first
// and copied on the others.
struct VariableCells {
    // Both are references: the project's variable and the DataTypeNames that gave the type must
    // outlive the cells.
    const Variable &variable;
    const QString &typeName;
    bool written = false;
    // Set by the first row and meant for the writer that made them; a row reads them only once
    // written is true.
    CsvWriter::Written name;
    CsvWriter::Written type;
};

// Alarm's row; the columns of other kinds stay empty.
void writeRow(CsvWriter &out, VariableCells &cells, const AlarmSetting &alarm, bool decimalComma)
{
    QString escaped;
    // One buffer serves all texts of the row, so each goes to the writer before the next is
    // escaped.
    const auto safeText = [&out, &escaped](const QString &text) { out.text(safe(text, escaped)); };
    const auto flag = [](bool value) {
        return value ? QLatin1String("true") : QLatin1String("false");
    };
    // As the page shows it: an unchanged field reads back as the stored value.
    const auto shownDouble = [&out, decimalComma](double value) {
        char digits[32];
        const int size = shownDigits(value, digits);
        // One character for one, so the size still holds: 2.5 becomes 2,5.
        if (decimalComma)
            std::replace(digits, digits + size, '.', ',');
        out.plain(QLatin1String(digits, size));
    };
    for (int column = 0; column < ColumnCount; ++column) {
        // The field is written empty rather than left out, because the checker refuses a row whose
        // field count differs from the header's. A level alarm thus has limit and deadband filled,
        // but change, time, alarm on and both masks empty.
        if (!hasColumn(alarm.kind, column)) {
            out.empty();
            continue;
        }
        switch (column) {
        case VariableColumn:
            if (cells.written)
                out.again(cells.name);
            else
                cells.name = out.textAt(safe(cells.variable.name, escaped));
            break;
        case DataTypeColumn:
            if (cells.written)
                out.again(cells.type);
            else
                cells.type = out.textAt(cells.typeName);
            break;
        case AlarmColumn:
            out.text(alarm.key);
            break;
        case EnabledColumn:
            out.plain(flag(alarm.enabled));
            break;
        case NameColumn:
            safeText(alarm.name);
            break;
        case LimitColumn:
            shownDouble(alarm.limit);
            break;
        case DeadbandColumn:
            shownDouble(alarm.deadband);
            break;
        case ChangeColumn:
            shownDouble(alarm.change);
            break;
        case TimeColumn:
            out.plain(NumberText::wholeDigits(alarm.time).view());
            break;
        case AlarmOnColumn:
            safeText(alarm.alarmOn);
            break;
        case InvertMaskColumn:
            out.plain(NumberText::hexMaskDigits(alarm.invertMask).view());
            break;
        case SelectMaskColumn:
            out.plain(NumberText::hexMaskDigits(alarm.selectMask).view());
            break;
        case PriorityColumn:
            out.plain(NumberText::wholeDigits(alarm.priority).view());
            break;
        case AckTypeColumn:
            safeText(alarm.ackType);
            break;
        case AreaColumn:
            safeText(alarm.area);
            break;
        case DescriptionColumn:
            safeText(alarm.description);
            break;
        case LogColumn:
            out.plain(flag(alarm.allowLog));
            break;
        // A column added to the enum without a case here still gets its field, so the later ones
        // stay under their headers.
        default:
            out.empty();
            break;
        }
    }
    out.endRecord();
    // Set only after the whole row: set any earlier, the type column would repeat a cell not yet
    // written.
    cells.written = true;
}

} // namespace

QStringList columnNames()
{
    QStringList list;
    for (int column = 0; column < ColumnCount; ++column)
        list.append(QLatin1String(AlarmCsvColumns::name(column)));
    return list;
}

namespace {
// What one block yields. Each block collects its own faults, so the workers share no list.
struct BlockRows {
    QByteArray bytes;
    QStringList unwritable;
};

// The rows of the variables variables[begin, end) (project rows), each
// variable's alarms read as its rows are made.
BlockRows writeBlock(AlarmReader &reader, const Project &project, const std::vector<int> &variables,
                     std::size_t begin, std::size_t end, const std::vector<bool> *shared,
                     const CsvDialect &dialect)
{
    BlockRows result;
    CsvWriter out;
    out.setSeparator(dialect.separator);
    DataTypeNames typeNames;
    for (std::size_t i = begin; i < end; ++i) {
        const int row = variables[i];
        const Variable &variable = project.variables.at(row);
        // The list belongs to the reader, which need not keep what it read, so this variable's
        // rows are finished before the next read.
        const QList<AlarmSetting> &alarms = reader.read(variable).alarms;
        // Null when the caller wants no faults. The name is checked even for a variable without
        // alarms, which gets no row.
        if (shared) {
            const QString fault = nameFault(project, row, *shared);
            if (!fault.isEmpty())
                result.unwritable.append(fault);
            for (const AlarmSetting &alarm : alarms)
                numberFaults(variable, alarm, result.unwritable);
        }
        // New for each variable, so that its first row writes its own name and type instead of
        // repeating those of the variable before.
        VariableCells cells{variable, typeNames.of(variable.dataType), false, {}, {}};
        for (const AlarmSetting &alarm : alarms)
            writeRow(out, cells, alarm, dialect.decimalComma);
    }
    result.bytes = out.take();
    return result;
}

// Blocks of variables are read and made into rows on a few threads, and
// written here in the project's order.
void writeTable(CsvWriter &out, const Project &project, const QList<int> &rows,
                QStringList *unwritable, const CsvDialect &dialect)
{
    // The blocks' writers are given the same separator; their bytes are joined to this header as
    // they are.
    out.setSeparator(dialect.separator);
    for (int column = 0; column < ColumnCount; ++column)
        out.text(QLatin1String(AlarmCsvColumns::name(column)));
    out.endRecord();
    const std::vector<int> variables = exportedVariables(project, rows);
    // Worked out once for the whole project, before the blocks start, and then only read by them.
    const std::vector<bool> shared = unwritable ? sharedNames(project) : std::vector<bool>();
    const std::vector<bool> *checkNames = unwritable ? &shared : nullptr;

    // Variables per block: enough that handing a block on costs little
    // beside making it, few enough that a table of some thousand variables
    // still spreads over the processors.
    constexpr std::size_t blockSize = 512;
    const unsigned threads = readingThreads();
    // Rounded up, so a last partial block counts: 1300 variables give 1811 / 512 = 3 blocks. None
    // give 0, and the table is the header alone.
    const std::size_t blocks = (variables.size() + blockSize - 1) / blockSize;
    makeInOrder<AlarmReader, BlockRows>(
        blocks, threads, 4 * std::size_t(threads),
        [&](AlarmReader &reader, std::size_t block) {
            // The end is capped for the last block: of 1300 variables, block 2 takes 1024 up to
            // 1300, not 1536.
            const std::size_t begin = block * blockSize;
            return writeBlock(reader, project, variables, begin,
                              std::min(variables.size(), begin + blockSize), checkNames, dialect);
        },
        [&](const BlockRows &done) {
            // Faults are added in the same order as the rows, after whatever the caller's list
            // already holds.
            out.records(done.bytes);
            if (unwritable)
                unwritable->append(done.unwritable);
        });
}
} // namespace

QByteArray exportAlarms(const Project &project, const QList<int> &rows, QStringList *unwritable,
                        const CsvDialect &dialect)
{
    CsvWriter out(CsvTable::byteOrderMark());
    writeTable(out, project, rows, unwritable, dialect);
    return out.take();
}

bool exportAlarms(QIODevice &device, const Project &project, const QList<int> &rows,
                  QStringList *unwritable, const CsvDialect &dialect)
{
    CsvWriter out(device, CsvTable::byteOrderMark());
    writeTable(out, project, rows, unwritable, dialect);
    // The result comes from finishing the writer alone; faults found in the values show only in
    // unwritable.
    return out.finish();
}

} // namespace AlarmCsv
} // namespace app
} // namespace host
} // namespace orv
