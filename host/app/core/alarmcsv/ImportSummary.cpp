/*
 * Builds the import's summary as translated text, headline first, then a note on the columns if
 * some were not read, then the changes by variable.
 */
#include "host/app/core/alarmcsv/ImportSummary.h"

#include <QCoreApplication>

namespace orv {
namespace host {
namespace app {
namespace ImportSummary {

namespace {
// Gives the free functions below a tr() in the ImportSummary context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ImportSummary)
};
} // namespace

QString headline(const AlarmCsv::Import &import)
{
    if (import.changes.isEmpty())
        return Text::tr("The table changes nothing.");
    // Two calls, since tr() picks the plural form from one number: untranslated, 3 settings in 2
    // variables read "3 setting(s) change in 2 variable(s)."
    return Text::tr("%n setting(s) change", nullptr, import.settingCount()) + QLatin1Char(' ') +
           Text::tr("in %n variable(s).", nullptr, import.changes.size());
}

QString text(const AlarmCsv::Import &import)
{
    QString summary = headline(import) + QLatin1Char('\n');
    if (!import.everyColumn)
        summary += Text::tr("Read the columns %1; the other settings stay as they are.")
                       .arg(import.columns.join(QStringLiteral(", "))) +
                   QLatin1Char('\n');
    for (const AlarmCsv::VariableChange &change : import.changes) {
        summary += change.after.name + QLatin1Char('\n');
        for (const QString &setting : change.settings)
            summary += QStringLiteral("  ") + setting + QLatin1Char('\n');
    }
    return summary;
}

} // namespace ImportSummary
} // namespace app
} // namespace host
} // namespace orv
