/*
 * Finds which of an alarm's stored texts are cut short by a NUL character, and words that problem
 * for a report. textsCutAtBoundary() makes the alarm's keys one after another, asks
 * storedTextIsCut() about each and returns the translated names of the settings concerned, one of
 * which cutTextProblem() takes at a time.
 */
#include "host/app/core/alarms/CutTexts.h"

#include "variable/dialog/WideText.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <QCoreApplication>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog::plugins;

// Its context must stay the "CutTexts" given to QT_TRANSLATE_NOOP below, or the setting names
// would not find their translations.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CutTexts)
};
} // namespace

bool storedTextIsCut(const RefPropertySet &properties, const std::string &key)
{
    // Looked at where it is stored, without a copy.
    const auto text = properties.valueOfType(key, RefPropertySet::ValueType::String);
    // Where no string is found under the key, nothing counts as cut.
    return text && variable::dialog::cutAtBoundary(text->text());
}

QString cutTextProblem(const QString &setting)
{
    return Text::tr("the %1 holds a NUL character: the page shows and stores only the text "
                    "before it")
        .arg(setting);
}

QStringList textsCutAtBoundary(const RefPropertySet &properties, const AlarmSetting &alarm)
{
    const std::string prefix = alarmKeyPrefixOf(alarm.key.toStdString());
    QStringList cut;
    std::string key = prefix;
    // The setting's name is translated only for a text that is cut.
    const auto check = [&](const char *suffix, const char *setting) {
        // Only the part after the prefix is swapped, so one string serves for all the keys.
        key.replace(prefix.size(), std::string::npos, suffix);
        if (storedTextIsCut(properties, key))
            cut.append(Text::tr(setting));
    };
    check(nameSuffix, QT_TRANSLATE_NOOP("CutTexts", "name"));
    if (alarm.kind == kindBoolean || alarm.kind == kindBitArray)
        check(alarmOnSuffix, QT_TRANSLATE_NOOP("CutTexts", "alarm on"));
    check(ackTypeSuffix, QT_TRANSLATE_NOOP("CutTexts", "ack type"));
    check(areaSuffix, QT_TRANSLATE_NOOP("CutTexts", "area"));
    check(descriptionSuffix, QT_TRANSLATE_NOOP("CutTexts", "description"));
    return cut;
}

} // namespace app
} // namespace host
} // namespace orv
