#include "host/reference/AlarmingCatalog.h"

#include "host/reference/RefPropertyCatalog.h"

namespace orv {
namespace host {

QStringList alarmingBooleanAlarmOnChoices()
{
    return {QStringLiteral("On"), QStringLiteral("Off")};
}

QStringList alarmingBitArrayAlarmOnChoices()
{
    return {QStringLiteral("Any Set"), QStringLiteral("All Set"), QStringLiteral("Any Clear"),
            QStringLiteral("All Clear")};
}

QStringList alarmingAckTypeChoices()
{
    return {QStringLiteral("Manual"), QStringLiteral("Automatic"), QStringLiteral("None")};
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
