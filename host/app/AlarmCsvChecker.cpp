/*
 * Checks the records of an alarm table against a project and collects the faults as texts with
 * file, line and column. header() has to run first and return true, because it fills the column
 * positions and the field count through which row() reads. row() then finds the variable and its
 * alarm, copies the current setting and lets value() overwrite it field by field. A record whose
 * values add no problem ends up in rows. The alarm tables come from alarmsOf(), which caches them
 * across rows.
 */
#include "host/app/AlarmCsvChecker.h"

#include "host/app/AlarmCsvColumns.h"
#include "host/app/DataTypes.h"
#include "host/app/NumberText.h"
#include "host/app/SpreadsheetText.h"
#include "variable/dialog/plugins/alarming/Alarm.h"

#include <QCoreApplication>

#include <cmath>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace AlarmCsvColumns;
using namespace variable::dialog::plugins;

// Shares the translation context AlarmCsv, so tr() works here without a QObject.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmCsv)
};

// Every alarm key the page knows, for the message on an unknown one.
const QStringList &allAlarmKeys()
{
    static const QStringList keys = {
        QStringLiteral("HiHi"),    QStringLiteral("Hi"),       QStringLiteral("Lo"),
        QStringLiteral("LoLo"),    QStringLiteral("Status"),   QStringLiteral("ROC"),
        QStringLiteral("Boolean"), QStringLiteral("BitArray"),
    };
    return keys;
}
} // namespace

AlarmCsvChecker::AlarmCsvChecker(const Project &project, const QString &fileName)
    : project(project), fileName(fileName)
{
    // Maps each name to its index, so that a row needs one hash lookup. A repeated name ends up
    // with the index of its last variable.
    for (int row = 0; row < project.variables.size(); ++row)
        byName.insert(project.variables.at(row).name, row);
}

const VariableAlarms &AlarmCsvChecker::alarmsOf(int variable)
{
    // A table is read only on the first request for its variable; later rows get the cached one.
    auto found = read.find(variable);
    if (found == read.end())
        found = read.emplace(variable, reader.read(project.variables.at(variable))).first;
    return found->second;
}

void AlarmCsvChecker::problem(int line, int column, const QString &what)
{
    // The message is the last argument, so percent signs quoted from the file are not searched for
    // placeholders.
    problems.append(QStringLiteral("%1:%2:%3: %4").arg(fileName).arg(line).arg(column).arg(what));
}

bool AlarmCsvChecker::header(const CsvTable::Record &record)
{
    // -1 stands for a column not found yet, as 0 is a valid field index.
    for (int column = 0; column < ColumnCount; ++column)
        position[column] = -1;
    for (int i = 0; i < record.fields.size(); ++i) {
        const CsvTable::Field &field = record.fields.at(i);
        int column = 0;
        while (column < ColumnCount &&
               field.text.trimmed().compare(QLatin1String(AlarmCsvColumns::name(column)),
                                            Qt::CaseInsensitive))
            ++column;
        if (column == ColumnCount) {
            problem(record.line, field.column, Text::tr("unknown column \"%1\"").arg(field.text));
        } else if (position[column] >= 0) {
            // The first occurrence keeps its position; the repeated one is reported and otherwise
            // ignored.
            problem(record.line, field.column,
                    Text::tr("the column \"%1\" appears twice").arg(field.text));
        } else {
            position[column] = i;
        }
    }
    // Only the missing columns found below decide the result. With a superfluous heading the rows
    // can still be read, so that fault is reported without stopping the caller.
    const int before = problems.size();
    for (int column = 0; column < ColumnCount; ++column)
        if (position[column] < 0)
            problem(record.line, record.endColumn,
                    Text::tr("the header row lacks the column \"%1\"")
                        .arg(QLatin1String(AlarmCsvColumns::name(column))));
    // Counts the file's own headings, unknown ones included, since rows are measured against the
    // header and not against ColumnCount.
    fieldCount = record.fields.size();
    return problems.size() == before;
}

void AlarmCsvChecker::row(const CsvTable::Record &record)
{
    // Keeps the later field accesses within bounds. A short record is reported at its end and a
    // long one at its first surplus field, which is index 17 under 17 headings.
    if (record.fields.size() != fieldCount) {
        problem(record.line,
                record.fields.size() < fieldCount ? record.endColumn
                                                  : record.fields.at(fieldCount).column,
                Text::tr("expected %1 fields, as in the header row, found %2")
                    .arg(fieldCount)
                    .arg(record.fields.size()));
        return;
    }
    // Has to precede the first text() or fault(), while the length check above reports through
    // problem() with the record passed in.
    this->record = &record;
    AlarmCsvRow parsed;
    const QString name = SpreadsheetText::unescape(text(VariableColumn));
    // The name must match exactly, including case, whereas the data type and the alarm key are
    // compared without regard to case.
    const auto variable = byName.constFind(name);
    if (variable == byName.cend()) {
        fault(VariableColumn, Text::tr("unknown variable \"%1\"").arg(name));
        return;
    }
    parsed.variable = variable.value();
    const Variable &target = project.variables.at(parsed.variable);
    const QString typeName = dataTypeName(target.dataType);
    const QString givenType = text(DataTypeColumn);
    // An empty data type is accepted. A wrong one is reported, and the row goes on to be checked
    // against the variable's real type.
    if (!givenType.isEmpty() && givenType.compare(typeName, Qt::CaseInsensitive) != 0)
        fault(DataTypeColumn, Text::tr("the variable \"%1\" is of the data type %2, not %3")
                                  .arg(name, typeName, givenType));

    const QString key = text(AlarmColumn);
    const VariableAlarms &alarms = alarmsOf(parsed.variable);
    for (int i = 0; i < alarms.alarms.size(); ++i)
        if (alarms.alarms.at(i).key.compare(key, Qt::CaseInsensitive) == 0)
            parsed.alarm = i;
    if (parsed.alarm < 0) {
        // The user learns whether the alarm exists but does not suit the data type, or whether the
        // key is unknown altogether.
        if (allAlarmKeys().contains(key, Qt::CaseInsensitive))
            fault(AlarmColumn, Text::tr("the variable \"%1\" (%2) cannot have the alarm %3")
                                   .arg(name, typeName, key));
        else
            fault(AlarmColumn, Text::tr("unknown alarm kind \"%1\" (known: %2)")
                                   .arg(key, allAlarmKeys().join(QStringLiteral(", "))));
        return;
    }
    AlarmSetting &setting = parsed.setting;
    // The copy supplies the kind that selects the columns below, and the values of the columns
    // that this kind does not have.
    setting = alarms.alarms.at(parsed.alarm);
    // Looks up the table's own spelling of the key, so rows that differ only in case are found to
    // be duplicates.
    const auto duplicate = seen.constFind({parsed.variable, setting.key});
    if (duplicate != seen.cend()) {
        fault(AlarmColumn, Text::tr("a second row for the alarm %1 of \"%2\" (the first is "
                                    "on line %3)")
                               .arg(setting.key, name)
                               .arg(duplicate.value()));
        return;
    }
    // Stored even if a value below turns out faulty, so that the message on a second row can name
    // this line.
    seen.insert({parsed.variable, setting.key}, record.line);

    const int before = problems.size();
    // The columns before EnabledColumn identify the row and have been dealt with above. The loop
    // does not stop at a fault, so one row can report several.
    for (int column = EnabledColumn; column < ColumnCount; ++column) {
        if (!hasColumn(setting.kind, column)) {
            if (!text(column).isEmpty())
                fault(column, Text::tr("the alarm %1 has no \"%2\": leave the field empty")
                                  .arg(setting.key, QLatin1String(AlarmCsvColumns::name(column))));
            continue;
        }
        value(column, setting, alarms);
    }
    if (problems.size() == before)
        rows.append(parsed);
}

// Adds the place of the field in the file, found through the header's positions, so the columns
// may stand in any order.
void AlarmCsvChecker::fault(int column, const QString &what)
{
    problem(record->line, record->fields.at(position[column]).column, what);
}

bool AlarmCsvChecker::boolean(int column, bool &out)
{
    // An empty field is neither word and is therefore a fault, not a silent false.
    const QString given = text(column);
    if (given.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        out = true;
    else if (given.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        out = false;
    else {
        fault(column, Text::tr("\"%1\": expected true or false, found \"%2\"")
                          .arg(QLatin1String(AlarmCsvColumns::name(column)), given));
        return false;
    }
    return true;
}

bool AlarmCsvChecker::number(int column, double &out)
{
    // The fault is reported here, so a caller needs the result only if it goes on to use the
    // number, as the limit case does.
    if (NumberText::toDouble(text(column), out))
        return true;
    fault(column, Text::tr("\"%1\": expected a number with a decimal point, found \"%2\"")
                      .arg(QLatin1String(AlarmCsvColumns::name(column)), text(column)));
    return false;
}

bool AlarmCsvChecker::whole(int column, std::uint32_t &out)
{
    // The range in the message is that of std::uint32_t, the type in which the time and the two
    // masks are handed over.
    if (NumberText::toUInt32(text(column), out))
        return true;
    fault(column, Text::tr("\"%1\": expected a whole number from 0 to 4294967295, found "
                           "\"%2\"")
                      .arg(QLatin1String(AlarmCsvColumns::name(column)), text(column)));
    return false;
}

// The targets are overwritten directly, even by a limit that then fails its range test; row()
// discards the setting in that case because problems has grown.
void AlarmCsvChecker::value(int column, AlarmSetting &setting, const VariableAlarms &alarms)
{
    switch (column) {
    case EnabledColumn:
        boolean(column, setting.enabled);
        break;
    case LogColumn:
        boolean(column, setting.allowLog);
        break;
    case NameColumn:
        setting.name = SpreadsheetText::unescape(text(column));
        break;
    case AckTypeColumn:
        setting.ackType = SpreadsheetText::unescape(text(column));
        break;
    case AreaColumn:
        setting.area = SpreadsheetText::unescape(text(column));
        break;
    case DescriptionColumn:
        setting.description = SpreadsheetText::unescape(text(column));
        break;
    case AlarmOnColumn:
        setting.alarmOn = SpreadsheetText::unescape(text(column));
        break;
    case DeadbandColumn:
        number(column, setting.deadband);
        break;
    case ChangeColumn:
        number(column, setting.change);
        break;
    case TimeColumn:
        whole(column, setting.time);
        break;
    case InvertMaskColumn:
        whole(column, setting.invertMask);
        break;
    case SelectMaskColumn:
        whole(column, setting.selectMask);
        break;
    case LimitColumn: {
        // Without a number the range test would only add a second message for the same field.
        if (!number(column, setting.limit))
            break;
        const double limit = setting.limit;
        // The bounds themselves are valid limits. A limit outside them gets this message alone,
        // even if it is also not whole.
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
        // The local keeps a faulty priority out of setting. -1 and 1001 are refused, 0 and 1000
        // are accepted.
        std::int32_t priority = 0;
        if (!NumberText::toInt32(text(column), priority))
            fault(
                column,
                Text::tr("\"priority\": expected a whole number, found \"%1\"").arg(text(column)));
        else if (priority < 0 || priority > 1000)
            fault(
                column,
                Text::tr("value out of range: the priority %1 is outside 0 to 1000").arg(priority));
        else
            setting.priority = priority;
        break;
    }
    default:
        break;
    }
}

} // namespace app
} // namespace host
} // namespace orv
