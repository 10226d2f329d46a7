#include "host/reference/AlarmingCatalog.h"

#include "host/reference/RefPropertyCatalog.h"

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

QStringList alarmingAckTypePrefixes()
{
    return {QStringLiteral("Alarming:HiHi"),    QStringLiteral("Alarming:Hi"),
            QStringLiteral("Alarming:Lo"),      QStringLiteral("Alarming:LoLo"),
            QStringLiteral("Alarming:ROC"),     QStringLiteral("Alarming:Status"),
            QStringLiteral("Alarming:Boolean"), QStringLiteral("Alarming:BitArray")};
}

void addAlarmingCatalog(RefPropertyCatalog &catalog)
{
    RefPropertyCategory &category = catalog.addCategory(QStringLiteral("Alarming"));
    category.addEnum(QStringLiteral("Alarming:Boolean:AlarmOn"), alarmingBooleanAlarmOnChoices());
    category.addEnum(QStringLiteral("Alarming:BitArray:AlarmOn"), alarmingBitArrayAlarmOnChoices());
    for (const QString &prefix : alarmingAckTypePrefixes())
        category.addEnum(prefix + QStringLiteral(":AckType"), alarmingAckTypeChoices());
}

} // namespace host
} // namespace orv
