/*
 * Tests variable names and alarm numbers before an export. sharedNames goes over the whole project
 * once, and its flags, one per row of project.variables, are passed to nameFault for each name;
 * they hold only while the variables stay as they were. nameFault gives the first reason it finds,
 * or an empty string, while numberFaults appends a text for every bad number.
 */
#include "host/app/core/alarmcsv/AlarmExportChecks.h"

#include "host/app/core/alarmcsv/AlarmCsvColumns.h"
#include "host/app/core/alarmcsv/CsvReader.h"
#include "host/app/core/text/NumberText.h"
#include "variable/dialog/plugins/alarming/Alarm.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <utility>

#include <xxhash.h>

namespace orv {
namespace host {
namespace app {
namespace AlarmExportChecks {

namespace {
using namespace AlarmCsvColumns;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmCsv)
};
} // namespace

// The names' hashes sorted, and only the names of equal hashes compared (a
// hash table of 10 000 names cost more than the rest of the check).
std::vector<bool> sharedNames(const Project &project)
{
    const int count = project.variables.size();
    std::vector<std::pair<XXH64_hash_t, int>> hashes;
    hashes.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        const QString &name = project.variables.at(row).name;
        // Hashes the name's UTF-16 units, so names that differ only in case count as different, as
        // they do in the comparison below.
        hashes.emplace_back(XXH3_64bits(name.constData(), sizeof(QChar) * name.size()), row);
    }
    std::sort(hashes.begin(), hashes.end());
    std::vector<bool> shared(static_cast<std::size_t>(count), false);
    for (auto first = hashes.cbegin(); first != hashes.cend();) {
        auto end = first + 1;
        while (end != hashes.cend() && end->first == first->first)
            ++end;
        // Equal hashes do not prove equal names, so each pair in the run is compared. With hashes
        // 5, 5 and 9 for rows 0, 3 and 1, only rows 0 and 3 are compared.
        for (auto a = first; a != end; ++a)
            for (auto b = a + 1; b != end; ++b)
                if (project.variables.at(a->second).name == project.variables.at(b->second).name)
                    shared[a->second] = shared[b->second] = true;
        first = end;
    }
    return shared;
}

QString nameFault(const Project &project, int row, const std::vector<bool> &shared)
{
    const QString &name = project.variables.at(row).name;
    if (name.contains(QChar(0)))
        return Text::tr("variable \"%1\": the name holds a NUL character").arg(name);
    const auto ascii = [](const QString &text) {
        for (const QChar c : text)
            if (c.unicode() >= 0x80)
                return false;
        return true;
    };
    // A lone surrogate has no UTF-8 form and comes back as something else. ASCII cannot change on
    // the way, so it skips both conversions.
    if (!ascii(name) && CsvReader::textOf(name.toUtf8().toStdString()) != name)
        return Text::tr("variable \"%1\": the name is not valid Unicode text").arg(name);
    if (shared[static_cast<std::size_t>(row)])
        return Text::tr("variable \"%1\": another variable has the same name").arg(name);
    return QString();
}

void numberFaults(const Variable &variable, const AlarmSetting &alarm, QStringList &out)
{
    // A number whose column the alarm's kind lacks is no fault. The other numeric settings are
    // whole numbers, which cannot be infinite or NaN.
    const auto check = [&](int column, double value) {
        if (hasColumn(alarm.kind, column) && !std::isfinite(value))
            out.append(Text::tr("variable \"%1\", alarm %2: the %3 is %4, not a finite number")
                           .arg(variable.name, alarm.key,
                                QLatin1String(AlarmCsvColumns::name(column)),
                                NumberText::fromDouble(value)));
    };
    check(LimitColumn, alarm.limit);
    check(DeadbandColumn, alarm.deadband);
    check(ChangeColumn, alarm.change);
}

} // namespace AlarmExportChecks
} // namespace app
} // namespace host
} // namespace orv
