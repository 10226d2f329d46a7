/*
 * Finds the stored texts of an alarm that hold a NUL character. textsCutAtBoundary() builds the
 * property key of each text, asks storedTextIsCut() about it and collects the display names of
 * those affected, one of which cutTextProblem() puts into a sentence.
 */
#include "host/app/CutTexts.h"

#include "variable/dialog/WideText.h"
#include "variable/dialog/plugins/alarming/Alarm.h"

#include <QCoreApplication>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog::plugins;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(CutTexts)
};
} // namespace

bool storedTextIsCut(const RefPropertySet &properties, const std::string &key)
{
    // A property without a string value counts as not cut. The view carries the full length, so
    // characters after a NUL are still seen.
    const std::optional<std::string> text = properties.stringValue(key);
    return text && variable::dialog::cutAtBoundary(std::string_view(*text));
}

QString cutTextProblem(const QString &setting)
{
    return Text::tr("the %1 holds a NUL character: the page shows and stores only the text "
                    "before it")
        .arg(setting);
}

QStringList textsCutAtBoundary(const RefPropertySet &properties, const AlarmSetting &alarm)
{
    // For an alarm with the key Pump, the name is looked up as Alarming:Pump:Name.
    const std::string prefix = "Alarming:" + alarm.key.toStdString();
    QStringList cut;
    const auto check = [&](const char *suffix, const QString &setting) {
        if (storedTextIsCut(properties, prefix + suffix))
            cut.append(setting);
    };
    check(":Name", Text::tr("name"));
    // Only these two kinds have this text looked up; for others the property is ignored.
    if (alarm.kind == kindBoolean || alarm.kind == kindBitArray)
        check(":AlarmOn", Text::tr("alarm on"));
    check(":AckType", Text::tr("ack type"));
    check(":Area", Text::tr("area"));
    check(":Description", Text::tr("description"));
    return cut;
}

} // namespace app
} // namespace host
} // namespace orv
