#include "host/app/core/alarmcsv/AlarmCsv.h"

#include "host/app/core/alarmcsv/AlarmCsvChecker.h"
#include "host/app/core/alarmcsv/AlarmCsvColumns.h"
#include "host/app/core/alarmcsv/AlarmExportChecks.h"
#include "host/app/core/alarmcsv/AlarmWorkbookImport.h"
#include "host/app/core/alarmcsv/AlarmWorkbookReader.h"
#include "host/app/core/alarmcsv/CsvReader.h"
#include "host/app/core/alarmcsv/CsvTable.h"
#include "host/app/core/alarmcsv/CsvWriter.h"
#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/alarms/CutTexts.h"
#include "host/app/core/project/DataTypes.h"
#include "host/app/core/text/NumberText.h"
#include "host/app/core/text/SpreadsheetText.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"
#include "variable/dialog/plugins/alarming/ShownNumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <deque>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace orv {
namespace host {
namespace app {
namespace AlarmCsv {

namespace {
using namespace variable::dialog::plugins;
using namespace AlarmCsvColumns;
using namespace AlarmExportChecks;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmCsv)
};

const std::string category = alarmingCategoryText;

// Alarm's row; the columns of other kinds stay empty.
void writeRow(CsvWriter &out, const Variable &variable, const QString &typeName,
              const AlarmSetting &alarm, bool decimalComma)
{
    // Most texts need no apostrophe: those are written without a copy.
    const auto safeText = [&out](const QString &text) {
        if (SpreadsheetText::needsEscape(text))
            out.text(SpreadsheetText::escape(text));
        else
            out.text(text);
    };
    const auto flag = [](bool value) {
        return value ? QLatin1String("true") : QLatin1String("false");
    };
    // As the page shows it: an unchanged field reads back as the stored value.
    const auto shownDouble = [&out, decimalComma](double value) {
        char digits[32];
        const int size = shownDigits(value, digits);
        if (decimalComma)
            std::replace(digits, digits + size, '.', ',');
        out.plain(QLatin1String(digits, size));
    };
    for (int column = 0; column < ColumnCount; ++column) {
        if (!hasColumn(alarm.kind, column)) {
            out.empty();
            continue;
        }
        switch (column) {
        case VariableColumn:
            safeText(variable.name);
            break;
        case DataTypeColumn:
            out.text(typeName);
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
        default:
            out.empty();
            break;
        }
    }
    out.endRecord();
}

// The stored fraction whose percent is exactly the one given, when there is one.
double deadbandFraction(double percent)
{
    const double candidates[] = {percent / 100.0, percent * 0.01};
    for (double candidate : candidates)
        for (double near :
             {candidate, std::nextafter(candidate, -HUGE_VAL), std::nextafter(candidate, HUGE_VAL)})
            if (near * 100.0 == percent)
                return near;
    return percent / 100.0;
}

// Writes every property of the alarm, so that the page reads exactly it back.
void writeAlarm(RefPropertySet &properties, const AlarmSetting &before, const AlarmSetting &after)
{
    const std::string prefix = alarmKeyPrefix + after.key.toStdString();
    // A text left as the page shows it keeps its stored bytes: one holding a
    // NUL character shows cut, and writing what is shown would cut it.
    const auto putText = [&](const char *suffix, const QString &was, const QString &text) {
        const std::string key = prefix + suffix;
        if (text != was || !storedTextIsCut(properties, key))
            properties.putString(key, text.toStdString());
    };
    properties.putBool(prefix + enabledSuffix, after.enabled);
    putText(":Name", before.name, after.name);
    properties.putInt(prefix + ":Priority", after.priority);
    putText(":AckType", before.ackType, after.ackType);
    putText(":Area", before.area, after.area);
    putText(":Description", before.description, after.description);
    properties.putBool(prefix + ":AllowLog", after.allowLog);
    switch (after.kind) {
    case kindLevel: {
        properties.putDouble(prefix + ":Limit", after.limit);
        // A deadband left as it was keeps its stored fraction exactly.
        const auto stored = properties.doubleValue(prefix + ":Deadband");
        const bool kept = after.deadband == before.deadband && stored &&
                          *stored * 100.0 == after.deadband;
        properties.putDouble(prefix + ":Deadband",
                             kept ? *stored : deadbandFraction(after.deadband));
        break;
    }
    case kindRateOfChange:
        properties.putDouble(prefix + ":ROCChange", after.change);
        properties.putUInt(prefix + ":ROCTime", after.time);
        break;
    case kindBoolean:
        putText(":AlarmOn", before.alarmOn, after.alarmOn);
        break;
    case kindBitArray:
        putText(":AlarmOn", before.alarmOn, after.alarmOn);
        properties.putUInt(prefix + ":InvertMask", after.invertMask);
        properties.putUInt(prefix + ":SelectMask", after.selectMask);
        break;
    default:
        break;
    }
}

// "HI_HI: limit 90 -> 95" for every setting that differs.
void describeChanges(const AlarmSetting &before, const AlarmSetting &after, QStringList &out)
{
    const auto add = [&](const QString &what, const QString &from, const QString &to) {
        if (from != to)
            out.append(Text::tr("%1: %2 %3 -> %4").arg(before.typeName, what, from, to));
    };
    const auto quoted = [](const QString &text) {
        //: A text of the table in quotation marks, as the other messages quote.
        return Text::tr("\"%1\"").arg(text);
    };
    const auto number = [](double value) { return shownNumber(value); };
    add(Text::tr("enabled"), boolText(before.enabled), boolText(after.enabled));
    add(Text::tr("name"), quoted(before.name), quoted(after.name));
    if (after.kind == kindLevel) {
        add(Text::tr("limit"), number(before.limit), number(after.limit));
        add(Text::tr("deadband %"), number(before.deadband), number(after.deadband));
    }
    if (after.kind == kindRateOfChange) {
        add(Text::tr("change"), number(before.change), number(after.change));
        add(Text::tr("time"), QString::number(before.time), QString::number(after.time));
    }
    if (after.kind == kindBoolean || after.kind == kindBitArray)
        add(Text::tr("alarm on"), quoted(before.alarmOn), quoted(after.alarmOn));
    if (after.kind == kindBitArray) {
        add(Text::tr("invert mask"), NumberText::hexMask(before.invertMask),
            NumberText::hexMask(after.invertMask));
        add(Text::tr("select mask"), NumberText::hexMask(before.selectMask),
            NumberText::hexMask(after.selectMask));
    }
    add(Text::tr("priority"), QString::number(before.priority), QString::number(after.priority));
    add(Text::tr("ack type"), quoted(before.ackType), quoted(after.ackType));
    add(Text::tr("area"), quoted(before.area), quoted(after.area));
    add(Text::tr("description"), quoted(before.description), quoted(after.description));
    add(Text::tr("log"), boolText(before.allowLog), boolText(after.allowLog));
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
// Variables whose alarms were read, to be made into rows on another thread.
// The alarms are the reader's own where it keeps them: a copy of each would
// have every thread at the same reference counts.
struct Block {
    std::vector<int> rows;
    std::vector<const VariableAlarms *> alarms;
    std::deque<VariableAlarms> unkept; // reads the reader does not keep
};

struct BlockRows {
    QByteArray bytes;
    QStringList unwritable;
};

BlockRows writeBlock(const Project &project, const Block &block, const std::vector<bool> *shared,
                     const CsvDialect &dialect)
{
    BlockRows result;
    CsvWriter out;
    out.setSeparator(dialect.separator);
    DataTypeNames typeNames;
    for (std::size_t i = 0; i < block.rows.size(); ++i) {
        const int row = block.rows[i];
        const Variable &variable = project.variables.at(row);
        const QList<AlarmSetting> &alarms = block.alarms[i]->alarms;
        if (shared) {
            const QString fault = nameFault(project, row, *shared);
            if (!fault.isEmpty())
                result.unwritable.append(fault);
            for (const AlarmSetting &alarm : alarms)
                numberFaults(variable, alarm, result.unwritable);
        }
        const QString &typeName = typeNames.of(variable.dataType);
        for (const AlarmSetting &alarm : alarms)
            writeRow(out, variable, typeName, alarm, dialect.decimalComma);
    }
    result.bytes = out.take();
    return result;
}

// The processors this process may run on (a container's or taskset's share).
unsigned usableProcessors()
{
#ifdef Q_OS_LINUX
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::thread::hardware_concurrency();
}

// The page's model reads each variable on this thread (it reaches the host
// through one global context); the rows of each block of variables read are
// made on other threads meanwhile, and written in the project's order.
void writeTable(CsvWriter &out, const Project &project, const QList<int> &rows,
                QStringList *unwritable, const CsvDialect &dialect)
{
    out.setSeparator(dialect.separator);
    for (int column = 0; column < ColumnCount; ++column)
        out.text(QLatin1String(AlarmCsvColumns::name(column)));
    out.endRecord();
    QVector<bool> wanted(project.variables.size(), rows.isEmpty());
    for (int row : rows)
        if (row >= 0 && row < wanted.size())
            wanted[row] = true;
    const std::vector<bool> shared = unwritable ? sharedNames(project) : std::vector<bool>();
    const std::vector<bool> *checkNames = unwritable ? &shared : nullptr;

    // Declared before the blocks in flight, so that it outlives them.
    AlarmReader reader;
    constexpr std::size_t blockSize = 1024;
    const std::size_t inFlight = std::clamp(usableProcessors(), 1u, 8u);
    std::deque<std::future<BlockRows>> pending;
    const auto writeRows = [&](const BlockRows &done) {
        out.records(done.bytes);
        if (unwritable)
            unwritable->append(done.unwritable);
    };
    const auto writeOldest = [&] {
        const BlockRows done = pending.front().get();
        pending.pop_front();
        writeRows(done);
    };
    auto block = std::make_unique<Block>();
    // A block is made on another thread when there is a processor and a
    // thread to be had, else here.
    const auto handOn = [&] {
        const std::shared_ptr<const Block> taken(std::move(block));
        block = std::make_unique<Block>();
        std::future<BlockRows> rows;
        if (inFlight > 1) {
            try {
                rows = std::async(std::launch::async, [&project, checkNames, taken, dialect] {
                    return writeBlock(project, *taken, checkNames, dialect);
                });
            } catch (const std::system_error &) {
                // The system gives no more threads (a limit of the user's).
            }
        }
        if (!rows.valid()) {
            std::promise<BlockRows> made;
            made.set_value(writeBlock(project, *taken, checkNames, dialect));
            rows = made.get_future();
        }
        pending.push_back(std::move(rows));
        while (pending.size() >= inFlight)
            writeOldest();
    };
    for (int row = 0; row < project.variables.size(); ++row) {
        const Variable &variable = project.variables.at(row);
        if (!wanted.at(row) || !variable.properties.hasCategoryName(category))
            continue;
        const VariableAlarms &alarms = reader.read(variable);
        block->rows.push_back(row);
        if (reader.isKept(alarms)) {
            block->alarms.push_back(&alarms);
        } else {
            block->unkept.push_back(reader.takeUnkept());
            block->alarms.push_back(&block->unkept.back());
        }
        if (block->rows.size() == blockSize)
            handOn();
    }
    // The last block is made here, beside those still in flight: a table of
    // one block starts no thread.
    const BlockRows last = writeBlock(project, *block, checkNames, dialect);
    while (!pending.empty())
        writeOldest();
    writeRows(last);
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
    return out.finish();
}

bool isColumnName(QStringView text)
{
    const QStringView name = text.trimmed();
    for (int column = 0; column < ColumnCount; ++column)
        if (name.compare(QLatin1String(AlarmCsvColumns::name(column)), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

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
        checker.faultCount = 0;
        if (error.notUtf8)
            checker.problem(error.line, error.column,
                            CsvDialectRecognition::notUtf8(table.utf8, error.line));
        else
            checker.problem(error.line, error.column, error.what);
    } else if (!headerRead) {
        checker.problem(1, 1, Text::tr("the file is empty: expected a header row"));
    }
    Import result = importOf(project, checker);
    result.notATable = step == CsvReader::Next::Fault;
    return result;
}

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
        first = end;
        const Variable &variable = project.variables.at(index);
        const VariableAlarms &current = checker.alarmsOf(index);
        const bool included = variable.properties.hasCategoryName(category);
        bool changed = !included;
        for (auto row = begin; row != end && !changed; ++row)
            changed = row->changed();
        if (!changed)
            continue;
        VariableChange change{index, variable, {}};
        if (!included) {
            change.after.properties.addCategoryName(category);
            change.settings.append(Text::tr("includes the Alarming settings"));
        }
        for (auto row = begin; row != end; ++row) {
            if (!row->changed())
                continue;
            const AlarmSetting &before = current.alarms.at(row->alarm);
            const AlarmSetting &after = checker.settings[static_cast<std::size_t>(row->setting)];
            writeAlarm(change.after.properties, before, after);
            describeChanges(before, after, change.settings);
            for (const QString &setting : textsCutAtBoundary(change.after.properties, after))
                change.settings.append(Text::tr("%1: %2; the stored text stays as it is")
                                           .arg(before.typeName, cutTextProblem(setting)));
        }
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
