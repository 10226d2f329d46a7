/*
 * Turns a project's alarm settings into CSV bytes, and such bytes back into a list of changed
 * variables. Export reads the alarms of each wanted variable through AlarmReader and writes one
 * record per alarm, in the column order that the enum and the name table share. Import parses the
 * bytes, lets RowChecker match the header and check the rows, and returns without changes once a
 * problem is recorded. Otherwise it groups the rows by variable and writes the differing alarms
 * into copies. The project stays untouched until apply() puts those copies in place.
 */
#include "host/app/AlarmCsv.h"

#include "host/app/AlarmReader.h"
#include "host/app/CsvTable.h"
#include "host/app/DataTypes.h"
#include "host/app/NumberText.h"
#include "host/app/SpreadsheetText.h"
#include "variable/dialog/plugins/alarming/Alarm.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>
#include <map>

namespace orv {
namespace host {
namespace app {
namespace AlarmCsv {

namespace {
using namespace variable::dialog::plugins;

// Gives the free functions and the plain class below a static tr(), as none of them belongs to a
// QObject.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmCsv)
};

// Export skips a variable whose properties lack this category, and import adds it where it is
// missing.
const std::string category = "Alarming";

// The order is that of the exported fields and the index into names and position. The first three
// columns identify a row and those from EnabledColumn on hold values, which is where row() starts
// its loop, so a new value column belongs after AlarmColumn.
enum Column {
    VariableColumn,
    DataTypeColumn,
    AlarmColumn,
    EnabledColumn,
    NameColumn,
    LimitColumn,
    DeadbandColumn,
    ChangeColumn,
    TimeColumn,
    AlarmOnColumn,
    InvertMaskColumn,
    SelectMaskColumn,
    PriorityColumn,
    AckTypeColumn,
    AreaColumn,
    DescriptionColumn,
    LogColumn,
    ColumnCount
};

// Indexed by Column, so both lists must change together: an enumerator added without a name would
// leave a null pointer at the end. Import looks for the same spelling, apart from case and outer
// spaces.
const char *const names[ColumnCount] = {
    "variable", "data type", "alarm",       "enabled",     "name",     "limit",
    "deadband %", "change",  "time",        "alarm on",    "invert mask", "select mask",
    "priority", "ack type",  "area",        "description", "log",
};

// Which of the kind-specific columns an alarm kind has.
bool hasColumn(std::int32_t kind, int column)
{
    // Export leaves a field empty where this is false, and import insists that it is empty. A
    // kindBoolean alarm, for example, has "alarm on" but neither mask, while a kindBitArray alarm
    // has all three.
    switch (column) {
    case LimitColumn:
    case DeadbandColumn: return kind == kindLevel;
    case ChangeColumn:
    case TimeColumn: return kind == kindRateOfChange;
    case AlarmOnColumn: return kind == kindBoolean || kind == kindBitArray;
    case InvertMaskColumn:
    case SelectMaskColumn: return kind == kindBitArray;
    default: return true;
    }
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QStringList rowOf(const Variable &variable, const AlarmSetting &alarm)
{
    QStringList fields;
    fields.reserve(ColumnCount);
    for (int column = 0; column < ColumnCount; ++column) {
        // The empty field has to be appended: without it the later values would slide to the left
        // and the record would be shorter than the header, which row() rejects.
        if (!hasColumn(alarm.kind, column)) {
            fields.append(QString());
            continue;
        }
        switch (column) {
        // Free text goes through escape() here and through unescape() on import, so the two must
        // stay paired column by column.
        case VariableColumn: fields.append(SpreadsheetText::escape(variable.name)); break;
        case DataTypeColumn: fields.append(dataTypeName(variable.dataType)); break;
        case AlarmColumn: fields.append(alarm.key); break;
        case EnabledColumn: fields.append(boolText(alarm.enabled)); break;
        case NameColumn: fields.append(SpreadsheetText::escape(alarm.name)); break;
        case LimitColumn: fields.append(NumberText::fromDouble(alarm.limit)); break;
        case DeadbandColumn: fields.append(NumberText::fromDouble(alarm.deadband)); break;
        case ChangeColumn: fields.append(NumberText::fromDouble(alarm.change)); break;
        case TimeColumn: fields.append(QString::number(alarm.time)); break;
        case AlarmOnColumn: fields.append(SpreadsheetText::escape(alarm.alarmOn)); break;
        case InvertMaskColumn: fields.append(NumberText::hexMask(alarm.invertMask)); break;
        case SelectMaskColumn: fields.append(NumberText::hexMask(alarm.selectMask)); break;
        case PriorityColumn: fields.append(QString::number(alarm.priority)); break;
        case AckTypeColumn: fields.append(SpreadsheetText::escape(alarm.ackType)); break;
        case AreaColumn: fields.append(SpreadsheetText::escape(alarm.area)); break;
        case DescriptionColumn: fields.append(SpreadsheetText::escape(alarm.description)); break;
        case LogColumn: fields.append(boolText(alarm.allowLog)); break;
        default: break;
        }
    }
    return fields;
}

// Every alarm key the page knows, for the message on an unknown one.
const QStringList &allAlarmKeys()
{
    // Built on the first call and shared from then on. Whether a variable may have an alarm is
    // decided by its own table, not by this list.
    static const QStringList keys = {
        QStringLiteral("HiHi"),   QStringLiteral("Hi"),      QStringLiteral("Lo"),
        QStringLiteral("LoLo"),   QStringLiteral("Status"),  QStringLiteral("ROC"),
        QStringLiteral("Boolean"), QStringLiteral("BitArray"),
    };
    return keys;
}

// A row that passed every check.
struct ParsedRow {
    int variable = -1;
    int alarm = -1;  // index in the variable's table
    // Starts as a copy of the variable's present setting, over which the row's fields are written.
    AlarmSetting setting;
};

// Validates rows against the project, collecting every fault.
class RowChecker {
public:
    // Keeps a reference to the project, which must outlive the checker and keep its variables in
    // place, since rows refer to them by index.
    RowChecker(const Project &project, const QString &fileName)
        : project(project), fileName(fileName)
    {
        // Should two variables share a name, the later one replaces the earlier in this index.
        for (int row = 0; row < project.variables.size(); ++row)
            byName.insert(project.variables.at(row).name, row);
    }

    // Its size doubles as a marker: code notes it before a group of checks and compares it
    // afterwards to learn whether one of them failed.
    QStringList problems;
    QList<ParsedRow> rows;

    // Reads a variable's alarm table when it is first asked for and keeps it, since several rows
    // can name the same variable. The reference stays valid while other variables are added,
    // because std::map does not move its elements.
    const VariableAlarms &alarmsOf(int variable)
    {
        auto found = read.find(variable);
        if (found == read.end())
            found = read.emplace(variable, reader.read(project.variables.at(variable))).first;
        return found->second;
    }

    void problem(int line, int column, const QString &what)
    {
        // The message goes in last because it may quote text from the file: a later arg() would
        // take a %1 in it for a placeholder.
        problems.append(QStringLiteral("%1:%2:%3: %4").arg(fileName).arg(line).arg(column).arg(what));
    }

    // The header's column of each of ours; false when it lacks one.
    bool header(const CsvTable::Record &record)
    {
        for (int column = 0; column < ColumnCount; ++column)
            position[column] = -1;
        for (int i = 0; i < record.fields.size(); ++i) {
            const CsvTable::Field &field = record.fields.at(i);
            int column = 0;
            // compare() gives 0 on a match, so the loop runs on while the names differ and ends at
            // ColumnCount when none fits. The heading " Limit " finds "limit".
            while (column < ColumnCount &&
                   field.text.trimmed().compare(QLatin1String(names[column]), Qt::CaseInsensitive))
                ++column;
            if (column == ColumnCount) {
                problem(record.line, field.column,
                        Text::tr("unknown column \"%1\"").arg(field.text));
            } else if (position[column] >= 0) {
                problem(record.line, field.column,
                        Text::tr("the column \"%1\" appears twice").arg(field.text));
            } else {
                // Columns may stand in any order: if "name" is the file's first heading,
                // position[NameColumn] becomes 0.
                position[column] = i;
            }
        }
        // Taken after the loop above, so unknown and repeated headings are reported without making
        // the result false. A missing column does make it false, because position then holds a -1
        // that row() cannot use as an index.
        const int before = problems.size();
        for (int column = 0; column < ColumnCount; ++column)
            if (position[column] < 0)
                problem(record.line, record.endColumn,
                        Text::tr("the header row lacks the column \"%1\"")
                            .arg(QLatin1String(names[column])));
        fieldCount = record.fields.size();
        return problems.size() == before;
    }

    // Needs a header() call that returned true. It returns early where the later checks would have
    // nothing to work on and otherwise continues, so that one pass reports many faults.
    void row(const CsvTable::Record &record)
    {
        // Must come first: position holds indexes below fieldCount, so a record of another length
        // cannot be read through it. With 17 headings, a row of 19 fields is reported at
        // fields.at(17), its first surplus field, and a row of 15 at its end.
        if (record.fields.size() != fieldCount) {
            problem(record.line, record.fields.size() < fieldCount ? record.endColumn : 
                    record.fields.at(fieldCount).column,
                    Text::tr("expected %1 fields, as in the header row, found %2")
                        .arg(fieldCount)
                        .arg(record.fields.size()));
            return;
        }
        // text() and fault() read through this pointer, so it is set before either is used.
        this->record = &record;
        ParsedRow parsed;
        const QString name = SpreadsheetText::unescape(text(VariableColumn));
        const auto variable = byName.constFind(name);
        if (variable == byName.cend()) {
            fault(VariableColumn, Text::tr("unknown variable \"%1\"").arg(name));
            return;
        }
        parsed.variable = variable.value();
        const Variable &target = project.variables.at(parsed.variable);
        const QString typeName = dataTypeName(target.dataType);
        const QString givenType = text(DataTypeColumn);
        // The data type is a cross-check and may be left empty. A mismatch does not end the row,
        // since the other fields can still be checked.
        if (!givenType.isEmpty() && givenType.compare(typeName, Qt::CaseInsensitive) != 0)
            fault(DataTypeColumn, Text::tr("the variable \"%1\" is of the data type %2, not %3")
                                      .arg(name, typeName, givenType));

        const QString key = text(AlarmColumn);
        const VariableAlarms &alarms = alarmsOf(parsed.variable);
        for (int i = 0; i < alarms.alarms.size(); ++i)
            if (alarms.alarms.at(i).key.compare(key, Qt::CaseInsensitive) == 0)
                parsed.alarm = i;
        if (parsed.alarm < 0) {
            // Separates a real alarm that this data type does not offer from a key that is simply
            // misspelt.
            if (allAlarmKeys().contains(key, Qt::CaseInsensitive))
                fault(AlarmColumn, Text::tr("the variable \"%1\" (%2) cannot have the alarm %3")
                                       .arg(name, typeName, key));
            else
                fault(AlarmColumn, Text::tr("unknown alarm kind \"%1\" (known: %2)")
                                       .arg(key, allAlarmKeys().join(QStringLiteral(", "))));
            return;
        }
        AlarmSetting &setting = parsed.setting;
        // Takes over the stored key, kind and current values, so fields that the kind lacks keep
        // their present value and an unchanged row compares equal later.
        setting = alarms.alarms.at(parsed.alarm);
        // Uses the key as the table spells it, so "hihi" and "HiHi" for one variable count as the
        // same alarm.
        const auto duplicate = seen.constFind({parsed.variable, setting.key});
        if (duplicate != seen.cend()) {
            fault(AlarmColumn, Text::tr("a second row for the alarm %1 of \"%2\" (the first is "
                                        "on line %3)")
                                   .arg(setting.key, name)
                                   .arg(duplicate.value()));
            return;
        }
        // Recorded before the values are checked, so a second row is reported even when the first
        // has a faulty value.
        seen.insert({parsed.variable, setting.key}, record.line);

        const int before = problems.size();
        for (int column = EnabledColumn; column < ColumnCount; ++column) {
            if (!hasColumn(setting.kind, column)) {
                // Import has no place for such a text, so it is reported rather than dropped
                // silently.
                if (!text(column).isEmpty())
                    fault(column, Text::tr("the alarm %1 has no \"%2\": leave the field empty")
                                      .arg(setting.key, QLatin1String(names[column])));
                continue;
            }
            value(column, setting, alarms);
        }
        if (problems.size() == before)
            rows.append(parsed);
    }

private:
    // Maps our column to the file's field. Usable only within row(), once the field count has been
    // checked.
    QString text(int column) const { return record->fields.at(position[column]).text; }

    void fault(int column, const QString &what)
    {
        problem(record->line, record->fields.at(position[column]).column, what);
    }

    // Ignores case, so a spreadsheet's TRUE passes. An empty field fails, and out then keeps its
    // value.
    bool boolean(int column, bool &out)
    {
        const QString given = text(column);
        if (given.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            out = true;
        else if (given.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            out = false;
        else {
            fault(column, Text::tr("\"%1\": expected true or false, found \"%2\"")
                              .arg(QLatin1String(names[column]), given));
            return false;
        }
        return true;
    }

    bool number(int column, double &out)
    {
        if (NumberText::toDouble(text(column), out))
            return true;
        fault(column, Text::tr("\"%1\": expected a number with a decimal point, found \"%2\"")
                          .arg(QLatin1String(names[column]), text(column)));
        return false;
    }

    bool whole(int column, std::uint32_t &out)
    {
        if (NumberText::toUInt32(text(column), out))
            return true;
        fault(column, Text::tr("\"%1\": expected a whole number from 0 to 4294967295, found "
                               "\"%2\"")
                          .arg(QLatin1String(names[column]), text(column)));
        return false;
    }

    // Called only for columns that the alarm's kind has. A fault is noted in problems, which keeps
    // the whole row out of rows.
    void value(int column, AlarmSetting &setting, const VariableAlarms &alarms)
    {
        switch (column) {
        case EnabledColumn: boolean(column, setting.enabled); break;
        case LogColumn: boolean(column, setting.allowLog); break;
        case NameColumn: setting.name = SpreadsheetText::unescape(text(column)); break;
        case AckTypeColumn: setting.ackType = SpreadsheetText::unescape(text(column)); break;
        case AreaColumn: setting.area = SpreadsheetText::unescape(text(column)); break;
        case DescriptionColumn:
            setting.description = SpreadsheetText::unescape(text(column));
            break;
        case AlarmOnColumn: setting.alarmOn = SpreadsheetText::unescape(text(column)); break;
        case DeadbandColumn: number(column, setting.deadband); break;
        case ChangeColumn: number(column, setting.change); break;
        case TimeColumn: whole(column, setting.time); break;
        case InvertMaskColumn: whole(column, setting.invertMask); break;
        case SelectMaskColumn: whole(column, setting.selectMask); break;
        case LimitColumn: {
            if (!number(column, setting.limit))
                break;
            const double limit = setting.limit;
            // Both bounds are allowed. The second test runs only for a limit within them: with
            // wholeLevels set, 90.5 is cut to 90, differs and is reported, while 90.0 passes.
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
            // Parsed into a local, so setting.priority changes only for a value from 0 to 1000,
            // both included.
            std::int32_t priority = 0;
            if (!NumberText::toInt32(text(column), priority))
                fault(column, Text::tr("\"priority\": expected a whole number, found \"%1\"")
                                  .arg(text(column)));
            else if (priority < 0 || priority > 1000)
                fault(column, Text::tr("value out of range: the priority %1 is outside 0 to 1000")
                                  .arg(priority));
            else
                setting.priority = priority;
            break;
        }
        default: break;
        }
    }

    const Project &project;
    QString fileName;
    AlarmReader reader;
    std::map<int, VariableAlarms> read;
    QHash<QString, int> byName;
    // Keyed by variable index and alarm key; the value is the line of the first row, quoted in the
    // message about a second one.
    QHash<QPair<int, QString>, int> seen;
    int position[ColumnCount] = {};
    int fieldCount = 0;
    const CsvTable::Record *record = nullptr;
};

// The stored fraction whose percent is exactly the one given, when there is one.
double deadbandFraction(double percent)
{
    // Tries two roundings and their direct neighbours, each checked with the multiplication by 100
    // that turns a fraction into a percent. 5 is met at once, as 0.05 * 100.0 gives 5. For 7 no
    // try fits: 0.07 * 100.0 comes out just above 7 and the next lower double gives a result just
    // below it, so 7 / 100.0 is returned.
    const double candidates[] = {percent / 100.0, percent * 0.01};
    for (double candidate : candidates)
        for (double near : {candidate, std::nextafter(candidate, -HUGE_VAL),
                            std::nextafter(candidate, HUGE_VAL)})
            if (near * 100.0 == percent)
                return near;
    return percent / 100.0;
}

// Writes every property of the alarm, so that the page reads exactly it back.
void writeAlarm(RefPropertySet &properties, const AlarmSetting &before, const AlarmSetting &after)
{
    // Leads to names such as "Alarming:HiHi:Limit", with the key as the variable's table spells
    // it.
    const std::string prefix = "Alarming:" + after.key.toStdString();
    properties.putBool(prefix + ":Enabled", after.enabled);
    properties.putString(prefix + ":Name", after.name.toStdString());
    properties.putInt(prefix + ":Priority", after.priority);
    properties.putString(prefix + ":AckType", after.ackType.toStdString());
    properties.putString(prefix + ":Area", after.area.toStdString());
    properties.putString(prefix + ":Description", after.description.toStdString());
    properties.putBool(prefix + ":AllowLog", after.allowLog);
    switch (after.kind) {
    case kindLevel: {
        properties.putDouble(prefix + ":Limit", after.limit);
        // A deadband left as it was keeps its stored fraction exactly.
        const auto stored = properties.doubleValue(prefix + ":Deadband");
        // Both comparisons are needed: the file must leave the percent alone, and the stored
        // fraction must still give that percent. Without a stored value the fraction is computed
        // anew.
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
    case kindBoolean: properties.putString(prefix + ":AlarmOn", after.alarmOn.toStdString()); break;
    case kindBitArray:
        properties.putString(prefix + ":AlarmOn", after.alarmOn.toStdString());
        properties.putUInt(prefix + ":InvertMask", after.invertMask);
        properties.putUInt(prefix + ":SelectMask", after.selectMask);
        break;
    default: break;
    }
}

// "HI_HI: limit 90 -> 95" for every setting that differs.
void describeChanges(const AlarmSetting &before, const AlarmSetting &after, QStringList &out)
{
    // Compares the formatted texts, so two values that print alike give no line. All four texts go
    // into one arg() call, which does not search them for placeholders, so a %1 inside a name
    // stays as it is.
    const auto add = [&](const QString &what, const QString &from, const QString &to) {
        if (from != to)
            out.append(Text::tr("%1: %2 %3 -> %4").arg(before.typeName, what, from, to));
    };
    // The quotes keep an empty text visible: a cleared name reads "Pump" -> "".
    const auto quoted = [](const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); };
    const auto number = [](double value) { return NumberText::fromDouble(value); };
    add(Text::tr("enabled"), boolText(before.enabled), boolText(after.enabled));
    add(Text::tr("name"), quoted(before.name), quoted(after.name));
    // A setting that the kind lacks needs no line, since row() copied it from the current one.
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
    for (const char *name : names)
        list.append(QLatin1String(name));
    return list;
}

QByteArray exportAlarms(const Project &project, const QList<int> &rows)
{
    QByteArray out = CsvTable::byteOrderMark();
    CsvTable::appendRecord(out, columnNames());
    // An empty selection sets every flag to true. Otherwise the loop sets those asked for, so rows
    // {5, 2, 2} yields variable 2 and then 5, once each, and indexes outside the project are
    // passed over.
    QVector<bool> wanted(project.variables.size(), rows.isEmpty());
    for (int row : rows)
        if (row >= 0 && row < wanted.size())
            wanted[row] = true;
    AlarmReader reader;
    for (int row = 0; row < project.variables.size(); ++row) {
        const Variable &variable = project.variables.at(row);
        if (!wanted.at(row) || !variable.properties.hasCategoryName(category))
            continue;
        for (const AlarmSetting &alarm : reader.read(variable).alarms)
            CsvTable::appendRecord(out, rowOf(variable, alarm));
    }
    return out;
}

int Import::settingCount() const
{
    // Counts description texts, not variables: one that gains the category and changes its limit
    // adds 2.
    int count = 0;
    for (const VariableChange &change : changes)
        count += change.settings.size();
    return count;
}

Import importAlarms(const Project &project, const QByteArray &bytes, const QString &fileName)
{
    Import result;
    QVector<CsvTable::Record> records;
    CsvTable::Error error;
    // Created before parsing, as it also formats the faults of bytes that cannot be read as a
    // table.
    RowChecker checker(project, fileName);
    if (!CsvTable::read(bytes, records, error)) {
        checker.problem(error.line, error.column, error.what);
    } else if (records.isEmpty()) {
        checker.problem(1, 1, Text::tr("the file is empty: expected a header row"));
    } else if (checker.header(records.first())) {
        // Record 0 was the header. The rows are reached only if it had every column.
        for (int i = 1; i < records.size(); ++i)
            checker.row(records.at(i));
    }
    result.problems = checker.problems;
    if (!result.problems.isEmpty())
        return result;

    // Rows grouped by variable, in the project's order; a variable is copied
    // only when it changes.
    std::map<int, QList<const ParsedRow *>> byVariable;
    // The pointers refer to elements of checker.rows, which must not change from here on.
    for (const ParsedRow &row : checker.rows)
        byVariable[row.variable].append(&row);
    for (const auto &[index, rows] : byVariable) {
        const Variable &variable = project.variables.at(index);
        // Already cached by row(), so this is the table from which each setting was copied, and
        // the index row->alarm fits it.
        const VariableAlarms &current = checker.alarmsOf(index);
        const bool included = variable.properties.hasCategoryName(category);
        // Naming a variable that lacks the category is itself a change, even if its rows repeat
        // the current values.
        bool changed = !included;
        for (const ParsedRow *row : rows)
            changed = changed || row->setting != current.alarms.at(row->alarm);
        if (!changed)
            continue;
        // All edits go into this copy, while variable keeps the old state for the comparison at
        // the end.
        VariableChange change{index, variable, {}};
        if (!included) {
            change.after.properties.addCategoryName(category);
            change.settings.append(Text::tr("includes the Alarming settings"));
        }
        for (const ParsedRow *row : rows) {
            const AlarmSetting &before = current.alarms.at(row->alarm);
            if (row->setting == before)
                continue;
            writeAlarm(change.after.properties, before, row->setting);
            describeChanges(before, row->setting, change.settings);
        }
        // Drops a copy that came out equal to the original after all.
        if (change.after != variable)
            result.changes.append(change);
    }
    return result;
}

void apply(Project &project, const Import &import)
{
    if (!import.problems.isEmpty())
        return;
    // Replaces whole variables by index, so the project must be the one given to importAlarms(),
    // with its variables in the same order. An edit made to one of them in between would be
    // overwritten.
    for (const VariableChange &change : import.changes)
        project.variables[change.row] = change.after;
}

} // namespace AlarmCsv
} // namespace app
} // namespace host
} // namespace orv
