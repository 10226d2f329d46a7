/*
 * Holds the choices of the enumerated alarming properties and enters them in a RefPropertyCatalog.
 * The keys come from the constants of the alarming plugin, so the catalog follows the names used
 * there.
 */
#include "host/reference/AlarmingCatalog.h"

#include "host/reference/RefPropertyCatalog.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

namespace orv {
namespace host {

QStringList alarmingBooleanAlarmOnChoices()
{
    // The page's own defaults ("High", "Any", "Auto") come first.
    return {QStringLiteral("High"), QStringLiteral("Low")};
}

QStringList alarmingBitArrayAlarmOnChoices()
{
    return {QStringLiteral("Any"), QStringLiteral("All"), QStringLiteral("None")};
}

QStringList alarmingAckTypeChoices()
{
    return {QStringLiteral("Auto"), QStringLiteral("Manual")};
}

// One prefix for each entry of alarmKeys, in that order, so a key added there gets its
// acknowledgement choices here without a change.
QStringList alarmingAckTypePrefixes()
{
    QStringList prefixes;
    for (const char *key : variable::dialog::plugins::alarmKeys)
        prefixes.append(QString::fromStdString(variable::dialog::plugins::alarmKeyPrefixOf(key)));
    return prefixes;
}

void addAlarmingCatalog(RefPropertyCatalog &catalog)
{
    using namespace variable::dialog::plugins;
    RefPropertyCategory &category = catalog.addCategory(QString::fromLatin1(alarmingCategoryText));
    category.addEnum(QString::fromLatin1(booleanAlarmOnKey), alarmingBooleanAlarmOnChoices());
    category.addEnum(QString::fromLatin1(bitArrayAlarmOnKey), alarmingBitArrayAlarmOnChoices());
    // The full key is prefix and suffix joined: "Alarming:HiHi" gives "Alarming:HiHi:AckType".
    for (const QString &prefix : alarmingAckTypePrefixes())
        category.addEnum(prefix + QLatin1String(ackTypeSuffix), alarmingAckTypeChoices());
}

} // namespace host
} // namespace orv
