/*
 * Collects lists of choices by category and key, and copies them into a dialog's catalog on
 * request. The constructor fills in the Alarming defaults through setChoices(), the same way later
 * callers override them, so the last call for a key wins.
 */
#include "host/app/core/project/HostCatalog.h"

#include "host/reference/AlarmingCatalog.h"
#include "host/reference/RefPropertyCatalog.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

namespace orv {
namespace host {
namespace app {

HostCatalog::HostCatalog()
{
    using namespace variable::dialog::plugins;
    const QString alarming = QString::fromLatin1(alarmingCategoryText);
    setChoices(alarming, QString::fromLatin1(booleanAlarmOnKey), alarmingBooleanAlarmOnChoices());
    setChoices(alarming, QString::fromLatin1(bitArrayAlarmOnKey), alarmingBitArrayAlarmOnChoices());
    // Each prefix gets its own key with the same choices, so one can be changed later without the
    // others.
    for (const QString &prefix : alarmingAckTypePrefixes())
        setChoices(alarming, prefix + QLatin1String(ackTypeSuffix), alarmingAckTypeChoices());
}

void HostCatalog::setChoices(const QString &category, const QString &key,
                             const QStringList &choices)
{
    // Creates the category when it is new, and replaces the key's whole list rather than adding to
    // it.
    m_categories[category][key] = choices;
}

void HostCatalog::applyTo(RefPropertyCatalog &catalog) const
{
    // QMap iterates in key order, so categories and properties are added sorted, not in the order
    // they were set.
    for (auto category = m_categories.cbegin(); category != m_categories.cend(); ++category) {
        RefPropertyCategory &target = catalog.addCategory(category.key());
        for (auto choice = category.value().cbegin(); choice != category.value().cend(); ++choice)
            target.addEnum(choice.key(), choice.value());
    }
}

} // namespace app
} // namespace host
} // namespace orv
