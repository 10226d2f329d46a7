#include "host/app/core/alarmcsv/AlarmCsv.h"

#include "host/app/core/alarmcsv/AlarmCsvColumns.h"
#include "host/app/core/alarmcsv/AlarmExportChecks.h"
#include "host/app/core/alarmcsv/CsvTable.h"
#include "host/app/core/alarmcsv/CsvWriter.h"
#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/project/DataTypes.h"
#include "host/app/core/text/NumberText.h"
#include "host/app/core/text/SpreadsheetText.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"
#include "variable/dialog/plugins/alarming/ShownNumber.h"

#include <algorithm>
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
    // Variables per block: enough rows that handing a block on costs little
    // beside making it, few enough that a table of some thousand variables
    // still spreads over the processors.
    constexpr std::size_t blockSize = 1024;
    // Blocks made at once, at most: every variable is read on this one
    // thread, which a few threads making rows keep up with; more would hold
    // more blocks in memory and take processors from the user's other work.
    constexpr unsigned mostInFlight = 8;
    const std::size_t inFlight = std::clamp(usableProcessors(), 1u, mostInFlight);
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
        if (!wanted.at(row) || !variable.properties.hasCategoryName(alarmingCategoryText))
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

} // namespace AlarmCsv
} // namespace app
} // namespace host
} // namespace orv
