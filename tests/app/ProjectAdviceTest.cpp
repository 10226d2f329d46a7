// The advice beside the check's problems: each kind on the sample changed
// where it shows, and none on the sample as shipped.

#include "host/app/core/alarms/ProjectAdvice.h"
#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/SampleProject.h"

#include <QtTest/QtTest>

using namespace orv::host;
using namespace orv::host::app;

namespace {
// One stored setting of a variable of the sample.
struct Change {
    QString variable;
    std::string key;
    // The type held here decides which put function advice() calls, so a row must use the type the
    // setting is stored with: 0.0 for a double, 0u for an unsigned integer, false for a Boolean.
    QVariant value;
};
} // namespace
Q_DECLARE_METATYPE(QVector<Change>)

class ProjectAdviceTest : public QObject {
    Q_OBJECT

private slots:
    // Each row lists changes to the shipped sample and the advice they must cause. A row with no
    // changes expects no advice, so whatever another row reports comes from its own changes.
    void advice_data()
    {
        QTest::addColumn<QVector<Change>>("changes");
        // variable/alarm key/code, in the order given
        QTest::addColumn<QStringList>("advice");
        const auto change = [](const char *variable, const char *key, const QVariant &value) {
            return Change{QString::fromLatin1(variable), key, value};
        };
        QTest::newRow("the sample") << QVector<Change>() << QStringList();
        QTest::newRow("no name") << QVector<Change>{change("TankLevel", "Alarming:Hi:Name", "")}
                                 << QStringList{"TankLevel/Hi/unnamed"};
        QTest::newRow("a blank name")
            << QVector<Change>{change("PumpRunning", "Alarming:Boolean:Name", "  ")}
            << QStringList{"PumpRunning/Boolean/unnamed"};
        // An alarm that is switched off is not advised on: the same empty name that gives
        // "unnamed" above gives nothing here.
        QTest::newRow("no name, off")
            << QVector<Change>{change("TankLevel", "Alarming:Hi:Name", ""),
                               change("TankLevel", "Alarming:Hi:Enabled", false)}
            << QStringList();
        QTest::newRow("deadband 0")
            << QVector<Change>{change("PumpSpeed", "Alarming:Hi:Deadband", 0.0)}
            << QStringList{"PumpSpeed/Hi/zero-deadband"};
        QTest::newRow("deadband 0, off")
            << QVector<Change>{change("PumpSpeed", "Alarming:Hi:Deadband", 0.0),
                               change("PumpSpeed", "Alarming:Hi:Enabled", false)}
            << QStringList();
        QTest::newRow("select mask 0")
            << QVector<Change>{change("DriveStatus", "Alarming:BitArray:SelectMask", 0u)}
            << QStringList{"DriveStatus/BitArray/zero-mask"};
        QTest::newRow("rate-of-change time 0")
            << QVector<Change>{change("PumpSpeed", "Alarming:ROC:ROCTime", 0u)}
            << QStringList{"PumpSpeed/ROC/zero-roc-time"};
        // Both alarms that share the name are reported, in the order of the project's variables,
        // so PumpSpeed comes first although the change was made to DriveStatus.
        QTest::newRow("one name twice in an area")
            << QVector<Change>{change("DriveStatus", "Alarming:BitArray:Name", "Pump overspeed")}
            << QStringList{"PumpSpeed/Hi/duplicate-name", "DriveStatus/BitArray/duplicate-name"};
        // Names need to be unique only within one area, and the HI alarm of TankLevel lies in
        // another area than that of PumpSpeed.
        QTest::newRow("one name in two areas")
            << QVector<Change>{change("TankLevel", "Alarming:Hi:Name", "Pump overspeed")}
            << QStringList();
        // An alarm that is off does not count as a duplicate. It was the only one DriveStatus had
        // on, so the variable itself is advised on instead; such advice has no alarm key, which
        // leaves nothing between the two slashes.
        QTest::newRow("one name twice, once off")
            << QVector<Change>{change("DriveStatus", "Alarming:BitArray:Name", "Pump overspeed"),
                               change("DriveStatus", "Alarming:BitArray:Enabled", false)}
            << QStringList{"DriveStatus//all-off"};
        // Alarms without an area are compared with each other as if the empty area were one more
        // area.
        QTest::newRow("one name twice without an area")
            << QVector<Change>{change("DriveStatus", "Alarming:BitArray:Name", "Pump overspeed"),
                               change("DriveStatus", "Alarming:BitArray:Area", ""),
                               change("PumpSpeed", "Alarming:Hi:Area", "")}
            << QStringList{"PumpSpeed/Hi/duplicate-name", "DriveStatus/BitArray/duplicate-name"};
        QTest::newRow("every alarm off")
            << QVector<Change>{change("PumpRunning", "Alarming:Boolean:Enabled", false)}
            << QStringList{"PumpRunning//all-off"};
    }

    // Reads the built-in sample afresh for each row, applies the changes straight to the stored
    // properties, and turns the resulting advice into short texts that can be compared as a list.
    // The order of the advice is therefore part of what is tested.
    void advice()
    {
        QFETCH(QVector<Change>, changes);
        Project project;
        ProjectJson::ReadError error;
        QVERIFY(ProjectJson::read(SampleProject::builtIn(), project, error));
        for (const Change &change : changes) {
            auto found = std::find_if(
                project.variables.begin(), project.variables.end(),
                [&](const Variable &variable) { return variable.name == change.variable; });
            // A misspelt variable in a row must fail here. Without this check the next line would
            // follow the end iterator.
            QVERIFY(found != project.variables.end());
            RefPropertySet &properties = found->properties;
            switch (change.value.userType()) {
            case QMetaType::Bool:
                properties.putBool(change.key, change.value.toBool());
                break;
            case QMetaType::Double:
                properties.putDouble(change.key, change.value.toDouble());
                break;
            case QMetaType::UInt:
                properties.putUInt(change.key, change.value.toUInt());
                break;
            // Texts land here, since a string literal given to a QVariant is held as a QString.
            default:
                properties.putString(change.key, change.value.toString().toStdString());
                break;
            }
        }
        QStringList found;
        for (const Advice &advice : adviseProject(project)) {
            // The advice names its variable by its position in the project, so it has to be looked
            // up in the same unchanged project that was passed in.
            found.append(project.variables.at(advice.variable).name + QLatin1Char('/') +
                         advice.alarmKey + QLatin1Char('/') + advice.code);
            // The wording is left open; only the code is compared, but each piece of advice must
            // have something to show.
            QVERIFY(!advice.text.isEmpty());
        }
        QTEST(found, "advice");
    }
};

QTEST_MAIN(ProjectAdviceTest)
#include "ProjectAdviceTest.moc"
