/*
 * Each reader here takes one cell into a Values, whose flags and numbers begin as the alarm's own,
 * so a column that is never read leaves its setting alone. value() picks the reader for a column,
 * and a cell that cannot be used is reported through fault(), which places it by the current row;
 * m_row must therefore be set first. Afterwards differsFrom tells whether the row changes the
 * alarm, and applyTo writes it into a setting. Texts are held as pointers to the row's cells, so a
 * Values must not outlive them.
 */
#include "host/app/core/alarmcsv/AlarmCsvChecker.h"

#include "host/app/core/alarmcsv/CellText.h"
#include "host/app/core/text/NumberText.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/ShownNumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

// The values of a row of an alarm spreadsheet: read from their cells,
// checked, and compared with the alarm the row names.

namespace orv {
namespace host {
namespace app {

namespace {
using namespace AlarmCsvColumns;
using namespace variable::dialog::plugins;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmCsv)
};
} // namespace

// The texts are not taken from the alarm: they are cell pointers, which value() sets when it comes
// to their columns.
AlarmCsvChecker::Values::Values(const AlarmSetting &alarm)
    : enabled(alarm.enabled), allowLog(alarm.allowLog), priority(alarm.priority),
      limit(alarm.limit), deadband(alarm.deadband), change(alarm.change), time(alarm.time),
      invertMask(alarm.invertMask), selectMask(alarm.selectMask)
{
}

// As AlarmSetting's comparison has it: numbers by ==, texts exactly.
bool AlarmCsvChecker::Values::differsFrom(const AlarmSetting &alarm, bool apostrophes) const
{
    // The same apostrophes flag must be given here and to applyTo. With different flags a row
    // could count as changed for a text that is then written back as it was, or the reverse.
    const auto textDiffers = [apostrophes](const QString &setting, const CsvReader::Cell *cell) {
        return CellText::differs(setting, cell, apostrophes);
    };
    return enabled != alarm.enabled || allowLog != alarm.allowLog || priority != alarm.priority ||
           limit != alarm.limit || deadband != alarm.deadband || change != alarm.change ||
           time != alarm.time || invertMask != alarm.invertMask || selectMask != alarm.selectMask ||
           textDiffers(alarm.name, name) || textDiffers(alarm.ackType, ackType) ||
           textDiffers(alarm.area, area) || textDiffers(alarm.description, description) ||
           textDiffers(alarm.alarmOn, alarmOn);
}

// Writes the flags, numbers and texts only. The setting's kind, key and typeName stay as they are,
// so they must already be those of the alarm meant.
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
    CellText::assign(setting.name, name, apostrophes);
    CellText::assign(setting.ackType, ackType, apostrophes);
    CellText::assign(setting.area, area, apostrophes);
    CellText::assign(setting.description, description, apostrophes);
    CellText::assign(setting.alarmOn, alarmOn, apostrophes);
}

// The column passed in is the setting's; the one reported is where its cell stands in the file,
// which differs when the file orders its columns another way.
void AlarmCsvChecker::fault(int column, const QString &what)
{
    problem(m_row->line, cell(column).column, what);
}

// On a fault out keeps its value. The digits must match exactly: "1" is true, but "01" or "1.0" is
// a fault.
bool AlarmCsvChecker::boolean(int column, bool &out)
{
    // As spreadsheets write them, in English and German, and as numbers.
    const CsvReader::Cell &given = cell(column);
    if (CellText::sameIgnoringCase(given, u"true") || CellText::sameIgnoringCase(given, u"wahr") ||
        given.text == "1")
        out = true;
    else if (CellText::sameIgnoringCase(given, u"false") ||
             CellText::sameIgnoringCase(given, u"falsch") || given.text == "0")
        out = false;
    else {
        fault(column, Text::tr("\"%1\": expected true or false, found \"%2\"")
                          .arg(QLatin1String(AlarmCsvColumns::name(column)), given.toString()));
        return false;
    }
    return true;
}

// On entry out must hold the alarm's stored value, because the number read is compared with it. It
// comes back either unchanged or as the number read, and a fault leaves it alone.
bool AlarmCsvChecker::number(int column, double &out)
{
    double read = 0;
    std::string_view digits = cell(column).text;
    // Declared outside the block below because digits may view it until the number is parsed.
    std::string pointed;
    if (m_decimalComma && digits.find(',') != std::string_view::npos) {
        pointed.assign(digits);
        // Every comma becomes a point, and no grouping is removed: "1,5" is parsed as "1.5", while
        // "1.234,5" turns into "1.234.5". A cell without a comma skips this, so "1.5" is accepted
        // in this dialect too.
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

// The decimal comma plays no part here: the text goes to the parser as it stands. The range in the
// message is that of an unsigned 32-bit number.
bool AlarmCsvChecker::whole(int column, std::uint32_t &out)
{
    if (NumberText::toUInt32(cell(column).text, out))
        return true;
    fault(column, Text::tr("\"%1\": expected a whole number from 0 to 4294967295, found "
                           "\"%2\"")
                      .arg(QLatin1String(AlarmCsvColumns::name(column)), text(column)));
    return false;
}

// The readers' results are mostly ignored, since a fault is already recorded by then and importOf
// gives no changes once there is a problem. Carrying on lets one row report a fault in several
// columns.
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
        // Texts are taken by address, without a copy and without a check in this method.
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
        // The value checked is the one kept, which is the stored limit when the cell shows the
        // same number. For a whole-number type from 0 to 255, 256 is out of range, while 12.5
        // passes the range and fails as trunc gives 12. A limit gets one of the two faults, not
        // both.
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
        // Read into a local first, so that a priority out of range does not reach values. The
        // minimum and the maximum themselves are allowed.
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
    // A column that holds no setting is passed over without a fault.
    default:
        break;
    }
}

} // namespace app
} // namespace host
} // namespace orv
