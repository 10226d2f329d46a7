/*
 * Builds the report's content from a project, independent of the output format. A first pass over
 * the variables sorts their alarms into work areas keyed by area name, tallying enabled and
 * disabled ones and keeping table rows for the enabled. Problems and advice are then added to the
 * same areas. Only after that are the requested areas checked, sorted, given their charts and
 * copied into the document, because the tallies must be complete by then.
 */
#include "host/app/report/ReportDocument.h"

#include "host/app/core/alarms/AlarmNames.h"
#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/alarms/ProjectAdvice.h"
#include "host/app/core/alarms/ProjectCheck.h"
#include "host/app/core/text/NumberText.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <QCollator>
#include <QCoreApplication>
#include <QMap>

#include <algorithm>

namespace orv {
namespace host {
namespace app {
namespace report {

namespace {
using namespace variable::dialog::plugins;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

// The report's kinds, in the order the overview's filter offers them.
const int kinds[] = {kindLevel, kindRateOfChange, kindBadStatus, kindBoolean, kindBitArray};

// The cells must stay in the order of the document's columns, since writers pair them by position
// alone. Value and detail depend on the kind; one without a case here, such as bad status, leaves
// both empty.
QStringList rowOf(const QString &variable, const AlarmSetting &alarm, const QLocale &locale)
{
    const auto number = [&](double value) {
        // As typed, to the page's 15 digits (no noise of ×100 in a deadband),
        // with the locale's group separators, as a document for people writes it.
        return locale.toString(value, 'g', 15);
    };
    QString value;
    QString detail;
    switch (alarm.kind) {
    case kindLevel:
        value = number(alarm.limit);
        detail = Text::tr("%1 %").arg(number(alarm.deadband));
        break;
    case kindRateOfChange:
        value = number(alarm.change);
        detail = locale.toString(alarm.time);
        break;
    case kindBoolean:
        value = alarm.alarmOn;
        break;
    case kindBitArray:
        value = alarm.alarmOn;
        detail =
            Text::tr("invert %1, mask %2")
                .arg(NumberText::hexMask(alarm.invertMask), NumberText::hexMask(alarm.selectMask));
        break;
    default:
        break;
    }
    return {variable,
            alarm.typeName,
            alarm.name,
            value,
            detail,
            locale.toString(alarm.priority),
            alarm.ackType,
            alarm.description,
            alarm.allowLog ? Text::tr("yes") : Text::tr("no")};
}

// The area a variable's own problems and advice are listed under: its
// first enabled alarm's, else its first alarm's that has one.
QString homeArea(const VariableAlarms &alarms)
{
    // An enabled alarm decides even when its area is empty, so the problems then go under the
    // alarms without an area. The second loop matters only when no alarm is enabled.
    for (const AlarmSetting &alarm : alarms.alarms)
        if (alarm.enabled)
            return alarm.area;
    for (const AlarmSetting &alarm : alarms.alarms)
        if (!alarm.area.isEmpty())
            return alarm.area;
    return QString();
}

// What is gathered for one area before it is known whether the report lists it. The counts become
// the charts' bars and the summary line at the end.
struct AreaWork {
    ReportArea area;
    int enabled = 0;
    int disabled = 0;
    int bands[10] = {};
    QMap<int, int> byKind;
};
} // namespace

bool makeReport(const Project &project, const ReportRequest &request, ReportDocument &document,
                QString &error)
{
    const QLocale &locale = request.locale;
    // Drops whatever the caller's document held. On a failed request it is left with its headings
    // but no areas.
    document = ReportDocument();
    document.locale = locale;
    document.title = Text::tr("Alarm report");
    document.columns = QStringList{Text::tr("Variable"),
                                   Text::tr("Alarm"),
                                   Text::tr("Name"),
                                   Text::tr("Limit or change"),
                                   Text::tr("Deadband or time"),
                                   Text::tr("Priority"),
                                   Text::tr("Ack type"),
                                   Text::tr("Description"),
                                   Text::tr("Log")};
    document.ladderColumn = Text::tr("Limit ladder");
    document.problemsHeading = Text::tr("Problems");
    document.adviceHeading = Text::tr("Advice");
    document.noneText = Text::tr("None.");

    // The check's problems belong to a variable; when there are any, each
    // variable is checked alone to know its own.
    const bool anyProblem = !checkProject(project).isEmpty();
    const QVector<Advice> advice = adviseProject(project);

    // Keyed by the area's name, with the empty name for alarms without one. Indexing creates a
    // missing entry with zero counts.
    QMap<QString, AreaWork> areas;
    AlarmReader reader;
    int enabledListed = 0;
    for (int row = 0; row < project.variables.size(); ++row) {
        const Variable &variable = project.variables.at(row);
        if (!variable.properties.hasCategoryName(alarmingCategoryText))
            continue;
        const VariableAlarms &alarms = reader.read(variable);
        bool ladderPlaced = false;
        const std::optional<Ladder> ladder = ladderOf(alarms);
        // A variable whose alarms lie in two areas gets a separate entry in each, holding just the
        // rows of that area.
        QMap<QString, ReportVariable> rowsByArea;
        for (const AlarmSetting &alarm : alarms.alarms) {
            // Taken before the enabled test, so an area with nothing but disabled alarms still
            // exists and can be requested.
            AreaWork &work = areas[alarm.area];
            if (!alarm.enabled) {
                ++work.disabled;
                continue;
            }
            ++work.enabled;
            // Priority 250 falls in band 2. Priority 1000 would give 10 and is clamped to band 9,
            // which is why that band's label ends at 1000.
            ++work.bands[std::clamp(alarm.priority / 100, 0, 9)];
            ++work.byKind[alarm.kind];
            ReportVariable &entry = rowsByArea[alarm.area];
            entry.name = variable.name;
            entry.rows.append(rowOf(variable.name, alarm, locale));
            // The ladder shows all the variable's levels at once, so it is placed a single time,
            // even if a later level belongs to another area.
            if (alarm.kind == kindLevel && ladder && !ladderPlaced) {
                entry.ladder = ladder;
                ladderPlaced = true;
            }
        }
        for (auto entry = rowsByArea.cbegin(); entry != rowsByArea.cend(); ++entry)
            areas[entry.key()].area.variables.append(entry.value());
        if (anyProblem) {
            // A project of one variable makes the check's result attributable to it, and so to its
            // home area.
            Project alone;
            alone.variables.append(variable);
            areas[homeArea(alarms)].area.problems += checkProject(alone);
        }
    }
    for (const Advice &entry : advice)
        areas[entry.area].area.advice.append(adviceLine(project, entry));

    // One unknown name fails the whole report, before any area is added to the document.
    for (const QString &name : request.areas) {
        if (!areas.contains(name)) {
            error = name.isEmpty() ? Text::tr("No alarm is without an area.")
                                   : Text::tr("No alarm has the area \"%1\".").arg(name);
            return false;
        }
    }
    // Areas by name as the locale sorts them; the alarms without one last.
    QStringList names = areas.keys();
    const QCollator collator(locale);
    std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
        // When exactly one name is empty, the other sorts first; two non-empty names go to the
        // collator.
        if (a.isEmpty() != b.isEmpty())
            return b.isEmpty();
        return collator.compare(a, b) < 0;
    });
    for (const QString &name : names) {
        // The report follows the sorted order, not the order in which the areas were requested.
        if (!request.areas.isEmpty() && !request.areas.contains(name))
            continue;
        AreaWork &work = areas[name];
        ReportArea &area = work.area;
        area.title = name.isEmpty() ? Text::tr("Alarms without an area")
                                    : Text::tr("Area: %1").arg(name);
        area.counts = Text::tr("%1 enabled alarm(s) listed, %2 disabled alarm(s) counted.")
                          .arg(locale.toString(work.enabled), locale.toString(work.disabled));
        area.byPriority.title = Text::tr("Enabled alarms by priority");
        // Band 2 is labelled 200 to 299, band 9 is 900 to 1000. Empty bands keep their bar, so
        // areas can be compared row by row.
        for (int band = 0; band < 10; ++band)
            area.byPriority.bars.append(
                {Text::tr("%1 to %2")
                     .arg(locale.toString(band * 100),
                          locale.toString(band == 9 ? 1000 : band * 100 + 99)),
                 work.bands[band]});
        area.byKind.title = Text::tr("Enabled alarms by kind");
        // A kind without enabled alarms is absent from the map and reads as 0.
        for (int kind : kinds)
            area.byKind.bars.append({alarmKindName(kind), work.byKind.value(kind)});
        enabledListed += work.enabled;
        document.areas.append(area);
    }
    // Filled after the areas because the enabled total covers just those listed, while the
    // variable count is the whole project's.
    document.facts = {
        {Text::tr("Project"), request.fileName},
        {Text::tr("Date"), locale.toString(request.date, QLocale::LongFormat)},
        {Text::tr("Variables"), locale.toString(project.variables.size())},
        {Text::tr("Enabled alarms"), locale.toString(enabledListed)},
    };
    if (!request.areas.isEmpty()) {
        QStringList shown;
        // Titles rather than names, so the alarms without an area appear under their heading
        // instead of as an empty text.
        for (const ReportArea &area : document.areas)
            shown.append(area.title);
        document.facts.append({Text::tr("Areas"), shown.join(QLatin1String("; "))});
    }
    return true;
}

} // namespace report
} // namespace app
} // namespace host
} // namespace orv
