#include "host/app/core/alarmcsv/AlarmCsvChecker.h"

#include "host/app/core/alarmcsv/AlarmCsvColumns.h"
#include "host/app/core/alarmcsv/CellText.h"
#include "host/app/core/alarmcsv/OrderedBlocks.h"
#include "host/app/core/project/DataTypes.h"
#include "host/app/core/runtime/ReadingThreads.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace AlarmCsvColumns;
using namespace variable::dialog::plugins;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmCsv)
};

// Every alarm key the page knows, for the message on an unknown one.
const QStringList &allAlarmKeys()
{
    static const QStringList keys = [] {
        QStringList list;
        for (const char *key : alarmKeys)
            list.append(QLatin1String(key));
        return list;
    }();
    return keys;
}

} // namespace

AlarmCsvChecker::AlarmCsvChecker(const Project &project, const QString &fileName)
    : m_project(project), m_fileName(fileName),
      m_known(static_cast<std::size_t>(project.variables.size()))
{
    // Every name's UTF-8 in one string first, then the views of it.
    std::vector<bool> ascii;
    m_nameEnds.reserve(m_known.size());
    ascii.reserve(m_known.size());
    for (const Variable &variable : project.variables) {
        ascii.push_back(CellText::appendAscii(m_nameBytes, variable.name));
        if (!ascii.back())
            m_nameBytes += variable.name.toUtf8().toStdString();
        m_nameEnds.push_back(m_nameBytes.size());
    }
    m_byName.reserve(m_known.size());
    for (int row = 0; row < project.variables.size(); ++row) {
        const std::string_view name = nameBytes(row);
        // A name that is no Unicode text (a lone surrogate) matches no field,
        // which is always valid UTF-8.
        if (ascii[static_cast<std::size_t>(row)] ||
            CsvReader::textOf(name) == project.variables.at(row).name)
            m_byName[name] = row;
    }
    m_named.resize(m_known.size());
    for (const auto &[name, row] : m_byName)
        m_named[static_cast<std::size_t>(row)] = true;
}

std::string_view AlarmCsvChecker::nameBytes(int row) const
{
    const std::size_t end = m_nameEnds[static_cast<std::size_t>(row)];
    const std::size_t start = row == 0 ? 0 : m_nameEnds[static_cast<std::size_t>(row) - 1];
    return std::string_view(m_nameBytes.data() + start, end - start);
}

// The variable of that name, -1 for none. Rows mostly follow the project's
// order: the variable of the row before, or the one after it, is tried first.
int AlarmCsvChecker::variableNamed(std::string_view name)
{
    const auto is = [&](int row) {
        if (row < 0 || row >= static_cast<int>(m_nameEnds.size()) ||
            !m_named[static_cast<std::size_t>(row)])
            return false;
        return nameBytes(row) == name;
    };
    if (!is(m_lastVariable) && !is(++m_lastVariable)) {
        const auto found = m_byName.find(name);
        m_lastVariable = found == m_byName.end() ? -1 : found->second;
    }
    return m_lastVariable;
}

const VariableAlarms &AlarmCsvChecker::alarmsOf(int variable)
{
    Known &known = m_known[static_cast<std::size_t>(variable)];
    if (!known.alarms)
        readFrom(variable);
    if (known.firstLines < 0) {
        known.firstLines = static_cast<int>(m_lines.size());
        m_lines.resize(m_lines.size() + static_cast<std::size_t>(known.alarms->alarms.size()));
    }
    return *known.alarms;
}

void AlarmCsvChecker::readFrom(int variable)
{
    // A table that went on where the last run ended gets a run twice as long,
    // up to a few blocks for each thread; any other starts again at one, so
    // that a table of a few variables reads few it does not name.
    constexpr int blockSize = 256;
    const unsigned threads = readingThreads();
    const int mostRun = 4 * blockSize * static_cast<int>(threads);
    const bool onward = variable >= m_runEnd && variable - m_runEnd < m_runLength;
    m_runLength = onward ? std::min(2 * m_runLength, mostRun) : 1;
    const auto readOne = [this](AlarmReader &reader, int row) {
        const VariableAlarms &read = reader.read(m_project.variables.at(row));
        // A read the reader does not keep is moved out, not copied.
        return reader.isKept(read) ? read : reader.takeUnkept();
    };
    // The variable, then those after it that an export lists and not read yet.
    std::vector<int> run{variable};
    int row = variable + 1;
    for (; row < m_project.variables.size() && static_cast<int>(run.size()) < m_runLength; ++row)
        if (!m_known[static_cast<std::size_t>(row)].alarms &&
            m_project.variables.at(row).properties.hasCategoryName(alarmingCategoryText))
            run.push_back(row);
    m_runEnd = row;
    const std::size_t blocks = (run.size() + blockSize - 1) / blockSize;
    // A run of one block is read here, by the reader that keeps its reads.
    if (blocks == 1) {
        for (int next : run)
            m_known[static_cast<std::size_t>(next)].alarms = readOne(m_reader, next);
        return;
    }
    std::size_t first = 0; // of the next block taken
    makeInOrder<AlarmReader, std::vector<VariableAlarms>>(
        blocks, threads, blocks,
        [&run, &readOne](AlarmReader &reader, std::size_t block) {
            std::vector<VariableAlarms> read;
            const std::size_t begin = block * blockSize;
            for (std::size_t i = begin; i < std::min(run.size(), begin + blockSize); ++i)
                read.push_back(readOne(reader, run[i]));
            return read;
        },
        [this, &run, &first](std::vector<VariableAlarms> &&read) {
            for (VariableAlarms &alarms : read)
                m_known[static_cast<std::size_t>(run[first++])].alarms = std::move(alarms);
        });
}

void AlarmCsvChecker::problem(int line, int column, const QString &what)
{
    if (++faultCount > listedFaults)
        return;
    if (m_sheet.isEmpty()) {
        problems.append(
            QStringLiteral("%1:%2:%3: %4").arg(m_fileName).arg(line).arg(column).arg(what));
        return;
    }
    // A sheet's columns are letters, counted A to Z, AA to ZZ and so on: base
    // 26 without a zero digit.
    constexpr int alphabet = 26;
    QString letters;
    for (int rest = column; rest > 0; rest = (rest - 1) / alphabet)
        letters.prepend(QLatin1Char(static_cast<char>('A' + (rest - 1) % alphabet)));
    problems.append(QStringLiteral("%1:%2!%3%4: %5")
                        .arg(m_fileName, m_sheet, letters, QString::number(line), what));
}

namespace {
AlarmCsvChecker::Cells cellsOf(const CsvReader &cells, const CsvReader::Row &row)
{
    return AlarmCsvChecker::Cells{&cells.cell(row, 0), row.count, row.line, row.endColumn};
}
} // namespace

bool AlarmCsvChecker::header(const CsvReader &cells, const CsvReader::Row &row)
{
    const bool read = header(cellsOf(cells, row));
    // Each row of such a header has a separator per field but one, and a
    // line end.
    if (read)
        rows.reserve(std::min(cells.lineCount() - 1,
                              cells.byteCount() / static_cast<std::size_t>(m_fieldCount)));
    return read;
}

void AlarmCsvChecker::row(const CsvReader &cells, const CsvReader::Row &row)
{
    this->row(cellsOf(cells, row));
}

QStringList AlarmCsvChecker::columnsRead() const
{
    QStringList names;
    for (int i = 0; i < m_fieldCount; ++i)
        for (int column = 0; column < ColumnCount; ++column)
            if (m_position[column] == i)
                names.append(QLatin1String(AlarmCsvColumns::name(column)));
    return names;
}

bool AlarmCsvChecker::hasEveryColumn() const
{
    return std::all_of(std::begin(m_position), std::end(m_position),
                       [](int position) { return position >= 0; });
}

bool AlarmCsvChecker::header(const Cells &row)
{
    for (int column = 0; column < ColumnCount; ++column)
        m_position[column] = -1;
    // Fields beyond as many as there are columns are each unknown or a column
    // twice: the first of them stands for all.
    const int looked = std::min(row.count, static_cast<int>(ColumnCount));
    for (int i = 0; i < looked; ++i) {
        const CsvReader::Cell &field = row.cells[i];
        const QString text = field.toString();
        int column = 0;
        while (column < ColumnCount &&
               text.trimmed().compare(QLatin1String(AlarmCsvColumns::name(column)),
                                      Qt::CaseInsensitive))
            ++column;
        if (column == ColumnCount) {
            problem(row.line, field.column, Text::tr("unknown column \"%1\"").arg(text));
        } else if (m_position[column] >= 0) {
            problem(row.line, field.column, Text::tr("the column \"%1\" appears twice").arg(text));
        } else {
            m_position[column] = i;
        }
    }
    if (row.count > looked)
        problem(
            row.line, row.cells[looked].column,
            Text::tr("the header row has %1 fields, but an alarm spreadsheet has only %2 columns")
                .arg(row.count)
                .arg(ColumnCount));
    // Without these a row names no alarm.
    for (int column : {VariableColumn, AlarmColumn})
        if (m_position[column] < 0)
            problem(row.line, row.endColumn,
                    Text::tr("the header row lacks the column \"%1\"")
                        .arg(QLatin1String(AlarmCsvColumns::name(column))));
    m_fieldCount = row.count;
    return faultCount == 0;
}

void AlarmCsvChecker::row(const Cells &record)
{
    if (record.count != m_fieldCount) {
        problem(record.line,
                record.count < m_fieldCount ? record.endColumn : record.cells[m_fieldCount].column,
                Text::tr("expected %1 fields, as in the header row, found %2")
                    .arg(m_fieldCount)
                    .arg(record.count));
        return;
    }
    m_row = &record;
    AlarmCsvRow parsed;
    const std::string_view nameBytes = CellText::textOf(cell(VariableColumn), m_apostrophes);
    const int variable = variableNamed(nameBytes);
    // For the messages only: the name as the row has it.
    const auto name = [nameBytes] { return CsvReader::textOf(nameBytes); };
    if (variable < 0) {
        fault(VariableColumn, Text::tr("unknown variable \"%1\"").arg(name()));
        return;
    }
    parsed.variable = variable;
    const Variable &target = m_project.variables.at(parsed.variable);
    const QString &type = m_typeNames.of(target.dataType);
    if (has(DataTypeColumn)) {
        const CsvReader::Cell &givenType = cell(DataTypeColumn);
        if (!givenType.text.empty() && !CellText::sameIgnoringCase(givenType, type))
            fault(DataTypeColumn, Text::tr("the variable \"%1\" is of the data type %2, not \"%3\"")
                                      .arg(name(), type, givenType.toString()));
    }

    const CsvReader::Cell &key = cell(AlarmColumn);
    const VariableAlarms &alarms = alarmsOf(parsed.variable);
    for (int i = 0; i < alarms.alarms.size(); ++i)
        if (CellText::sameIgnoringCase(key, alarms.alarms.at(i).key))
            parsed.alarm = i;
    if (parsed.alarm < 0) {
        const QString given = key.toString();
        if (allAlarmKeys().contains(given, Qt::CaseInsensitive))
            fault(AlarmColumn, Text::tr("the variable \"%1\" (%2) cannot have the alarm \"%3\"")
                                   .arg(name(), type, given));
        else
            fault(AlarmColumn, Text::tr("unknown alarm kind \"%1\" (known: %2)")
                                   .arg(given, allAlarmKeys().join(QStringLiteral(", "))));
        return;
    }
    const AlarmSetting &current = alarms.alarms.at(parsed.alarm);
    int &line = m_lines[static_cast<std::size_t>(
        m_known[static_cast<std::size_t>(parsed.variable)].firstLines + parsed.alarm)];
    if (line != 0) {
        fault(AlarmColumn, Text::tr("a second row for the alarm %1 of \"%2\" (the first is "
                                    "on line %3)")
                               .arg(current.key, name())
                               .arg(line));
        return;
    }
    line = record.line;

    const int before = faultCount;
    Values values(current);
    for (int column = EnabledColumn; column < ColumnCount; ++column) {
        if (!has(column))
            continue;
        if (!hasColumn(current.kind, column)) {
            if (!cell(column).text.empty())
                fault(column, Text::tr("the alarm %1 has no \"%2\": leave the field empty")
                                  .arg(current.key, QLatin1String(AlarmCsvColumns::name(column))));
            continue;
        }
        value(column, values, alarms);
    }
    if (faultCount != before)
        return;
    if (values.differsFrom(current, m_apostrophes)) {
        parsed.setting = static_cast<int>(settings.size());
        settings.push_back(current);
        values.applyTo(settings.back(), m_apostrophes);
    }
    rows.push_back(parsed);
}

} // namespace app
} // namespace host
} // namespace orv
