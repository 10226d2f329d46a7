#include "host/app/core/alarmcsv/AlarmCsvChecker.h"

#include "host/app/core/alarmcsv/AlarmCsvColumns.h"
#include "host/app/core/project/DataTypes.h"
#include "host/app/core/text/NumberText.h"
#include "host/app/core/text/SpreadsheetText.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"
#include "variable/dialog/plugins/alarming/ShownNumber.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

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

char lowerAscii(char16_t c)
{
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
}

// Whether the cell is the text, in any case: ASCII by itself, anything else
// by QString's case folding, which also folds some letters outside ASCII
// onto ASCII ones.
inline bool sameIgnoringCase(const CsvReader::Cell &cell, QStringView text)
{
    if (!cell.ascii)
        return cell.toString().compare(text, Qt::CaseInsensitive) == 0;
    if (cell.text.size() != static_cast<std::size_t>(text.size()))
        return false;
    for (std::size_t i = 0; i < cell.text.size(); ++i) {
        const char16_t unit = text[static_cast<qsizetype>(i)].unicode();
        if (unit >= 0x80 ||
            lowerAscii(static_cast<unsigned char>(cell.text[i])) != lowerAscii(unit))
            return cell.toString().compare(text, Qt::CaseInsensitive) == 0;
    }
    return true;
}

// Whether text is the ASCII bytes, unit for unit: four at a time, the bytes
// widened to UTF-16 units in one 64-bit word.
bool sameAscii(const QString &text, std::string_view bytes)
{
    const std::size_t size = bytes.size();
    if (static_cast<std::size_t>(text.size()) != size)
        return false;
    const QChar *units = text.constData();
    std::size_t i = 0;
    constexpr bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    for (; littleEndian && i + 4 <= size; i += 4) {
        std::uint32_t four;
        std::memcpy(&four, bytes.data() + i, sizeof four);
        std::uint64_t wide = four;
        wide = (wide | (wide << 16)) & 0x0000FFFF0000FFFFu;
        wide = (wide | (wide << 8)) & 0x00FF00FF00FF00FFu;
        std::uint64_t given;
        std::memcpy(&given, units + i, sizeof given);
        if (given != wide)
            return false;
    }
    for (; i < size; ++i)
        if (units[i].unicode() != static_cast<unsigned char>(bytes[i]))
            return false;
    return true;
}

// Whether a text setting would change to its cell's, taking the
// spreadsheet's apostrophe off where a table has one; a row without the cell
// leaves it.
std::string_view cellText(const CsvReader::Cell &cell, bool apostrophes)
{
    return apostrophes ? SpreadsheetText::unescape(cell.text) : cell.text;
}

bool differs(const QString &setting, const CsvReader::Cell *cell, bool apostrophes)
{
    if (!cell)
        return false;
    const std::string_view text = cellText(*cell, apostrophes);
    if (cell->ascii)
        return !sameAscii(setting, text);
    return CsvReader::textOf(text) != setting;
}

// The text setting from its cell; a text equal to the one there stays that
// very string.
void assignText(QString &setting, const CsvReader::Cell *cell, bool apostrophes)
{
    if (!differs(setting, cell, apostrophes))
        return;
    const std::string_view text = cellText(*cell, apostrophes);
    const int size = static_cast<int>(text.size());
    setting = cell->ascii ? QString(QLatin1String(text.data(), size)) : CsvReader::textOf(text);
}

// Appends text when it is ASCII, else appends nothing and says so.
bool appendAscii(std::string &out, const QString &text)
{
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(text.size()));
    char *to = &out[at];
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            out.resize(at);
            return false;
        }
        *to++ = static_cast<char>(c.unicode());
    }
    return true;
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
        ascii.push_back(appendAscii(m_nameBytes, variable.name));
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
    if (!known.alarms) {
        const VariableAlarms &read = m_reader.read(m_project.variables.at(variable));
        // A read the reader does not keep is moved out, not copied.
        known.alarms = m_reader.isKept(read) ? read : m_reader.takeUnkept();
        known.firstLines = static_cast<int>(m_lines.size());
        m_lines.resize(m_lines.size() + static_cast<std::size_t>(known.alarms->alarms.size()));
    }
    return *known.alarms;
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
    QString letters;
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QLatin1Char(static_cast<char>('A' + (rest - 1) % 26)));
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
    const std::string_view nameBytes = cellText(cell(VariableColumn), m_apostrophes);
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
        if (!givenType.text.empty() && !sameIgnoringCase(givenType, type))
            fault(DataTypeColumn, Text::tr("the variable \"%1\" is of the data type %2, not \"%3\"")
                                      .arg(name(), type, givenType.toString()));
    }

    const CsvReader::Cell &key = cell(AlarmColumn);
    const VariableAlarms &alarms = alarmsOf(parsed.variable);
    for (int i = 0; i < alarms.alarms.size(); ++i)
        if (sameIgnoringCase(key, alarms.alarms.at(i).key))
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

AlarmCsvChecker::Values::Values(const AlarmSetting &alarm)
    : enabled(alarm.enabled), allowLog(alarm.allowLog), priority(alarm.priority),
      limit(alarm.limit), deadband(alarm.deadband), change(alarm.change), time(alarm.time),
      invertMask(alarm.invertMask), selectMask(alarm.selectMask)
{
}

// As AlarmSetting's comparison has it: numbers by ==, texts exactly.
bool AlarmCsvChecker::Values::differsFrom(const AlarmSetting &alarm, bool apostrophes) const
{
    const auto textDiffers = [apostrophes](const QString &setting, const CsvReader::Cell *cell) {
        return differs(setting, cell, apostrophes);
    };
    return enabled != alarm.enabled || allowLog != alarm.allowLog || priority != alarm.priority ||
           limit != alarm.limit || deadband != alarm.deadband || change != alarm.change ||
           time != alarm.time || invertMask != alarm.invertMask || selectMask != alarm.selectMask ||
           textDiffers(alarm.name, name) || textDiffers(alarm.ackType, ackType) ||
           textDiffers(alarm.area, area) || textDiffers(alarm.description, description) ||
           textDiffers(alarm.alarmOn, alarmOn);
}

void AlarmCsvChecker::Values::applyTo(AlarmSetting &setting, bool apostrophes) const
{
    setting.enabled = enabled;
    setting.allowLog = allowLog;
    setting.priority = priority;
    setting.limit = limit;
    setting.deadband = deadband;
    setting.change = change;
    setting.time = time;
    setting.invertMask = invertMask;
    setting.selectMask = selectMask;
    assignText(setting.name, name, apostrophes);
    assignText(setting.ackType, ackType, apostrophes);
    assignText(setting.area, area, apostrophes);
    assignText(setting.description, description, apostrophes);
    assignText(setting.alarmOn, alarmOn, apostrophes);
}

void AlarmCsvChecker::fault(int column, const QString &what)
{
    problem(m_row->line, cell(column).column, what);
}

bool AlarmCsvChecker::boolean(int column, bool &out)
{
    // As spreadsheets write them, in English and German, and as numbers.
    const CsvReader::Cell &given = cell(column);
    if (sameIgnoringCase(given, u"true") || sameIgnoringCase(given, u"wahr") || given.text == "1")
        out = true;
    else if (sameIgnoringCase(given, u"false") || sameIgnoringCase(given, u"falsch") ||
             given.text == "0")
        out = false;
    else {
        fault(column, Text::tr("\"%1\": expected true or false, found \"%2\"")
                          .arg(QLatin1String(AlarmCsvColumns::name(column)), given.toString()));
        return false;
    }
    return true;
}

bool AlarmCsvChecker::number(int column, double &out)
{
    double read = 0;
    std::string_view digits = cell(column).text;
    std::string pointed;
    if (m_decimalComma && digits.find(',') != std::string_view::npos) {
        pointed.assign(digits);
        std::replace(pointed.begin(), pointed.end(), ',', '.');
        digits = pointed;
    }
    if (NumberText::toDouble(digits, read)) {
        // The export writes numbers as the page shows them: one that shows as
        // the stored value stands for it, which then stays exactly as it is.
        if (!sameShownNumber(read, out))
            out = read;
        return true;
    }
    fault(column, (m_decimalComma
                       ? Text::tr("\"%1\": expected a number with a decimal comma or point, "
                                  "found \"%2\"")
                       : Text::tr("\"%1\": expected a number with a decimal point, found \"%2\""))
                      .arg(QLatin1String(AlarmCsvColumns::name(column)), text(column)));
    return false;
}

bool AlarmCsvChecker::whole(int column, std::uint32_t &out)
{
    if (NumberText::toUInt32(cell(column).text, out))
        return true;
    fault(column, Text::tr("\"%1\": expected a whole number from 0 to 4294967295, found "
                           "\"%2\"")
                      .arg(QLatin1String(AlarmCsvColumns::name(column)), text(column)));
    return false;
}

void AlarmCsvChecker::value(int column, Values &values, const VariableAlarms &alarms)
{
    switch (column) {
    case EnabledColumn:
        boolean(column, values.enabled);
        break;
    case LogColumn:
        boolean(column, values.allowLog);
        break;
    case NameColumn:
        values.name = &cell(column);
        break;
    case AckTypeColumn:
        values.ackType = &cell(column);
        break;
    case AreaColumn:
        values.area = &cell(column);
        break;
    case DescriptionColumn:
        values.description = &cell(column);
        break;
    case AlarmOnColumn:
        values.alarmOn = &cell(column);
        break;
    case DeadbandColumn:
        number(column, values.deadband);
        break;
    case ChangeColumn:
        number(column, values.change);
        break;
    case TimeColumn:
        whole(column, values.time);
        break;
    case InvertMaskColumn:
        whole(column, values.invertMask);
        break;
    case SelectMaskColumn:
        whole(column, values.selectMask);
        break;
    case LimitColumn: {
        if (!number(column, values.limit))
            break;
        const double limit = values.limit;
        if (limit < alarms.levelMinimum || limit > alarms.levelMaximum)
            fault(column, Text::tr("value out of range: the limit %1 is outside %2 to %3, "
                                   "the range of the data type")
                              .arg(text(column), NumberText::fromDouble(alarms.levelMinimum),
                                   NumberText::fromDouble(alarms.levelMaximum)));
        else if (alarms.wholeLevels && std::trunc(limit) != limit)
            fault(column, Text::tr("the limit %1 is not a whole number, as the data type "
                                   "needs")
                              .arg(text(column)));
        break;
    }
    case PriorityColumn: {
        std::int32_t priority = 0;
        if (!NumberText::toInt32(cell(column).text, priority))
            fault(
                column,
                Text::tr("\"priority\": expected a whole number, found \"%1\"").arg(text(column)));
        else if (priority < Alarm::minimumPriority || priority > Alarm::maximumPriority)
            fault(column, Text::tr("value out of range: the priority %1 is outside %2 to %3")
                              .arg(priority)
                              .arg(Alarm::minimumPriority)
                              .arg(Alarm::maximumPriority));
        else
            values.priority = priority;
        break;
    }
    default:
        break;
    }
}

} // namespace app
} // namespace host
} // namespace orv
