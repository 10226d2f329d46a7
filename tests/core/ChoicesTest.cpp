// The choices the host offers for the page's enumerated properties are one
// list: the sample project uses only them, the project format documents
// exactly them, and they include the texts the page writes for new alarms.

#include "CoreTesting.h"
#include "host/app/core/project/ProjectFile.h"
#include "host/reference/AlarmingCatalog.h"

#include <QRegularExpression>

using namespace apptest;

class ChoicesTest : public QObject {
    Q_OBJECT

private slots:
    void sampleUsesOfferedChoices()
    {
        QTemporaryDir dir;
        Project project;
        QString error;
        QVERIFY2(ProjectFile::load(writeSample(dir), project, error), qPrintable(error));
        int checked = 0;
        for (const Variable &variable : project.variables) {
            for (const auto &category : project.catalog.categories()) {
                for (auto entry = category.cbegin(); entry != category.cend(); ++entry) {
                    const std::string key = entry.key().toStdString();
                    if (!variable.properties.contains(key))
                        continue;
                    const auto stored = variable.properties.stringValue(key);
                    QVERIFY2(stored, qPrintable(variable.name + " " + entry.key()));
                    const QString value = QString::fromStdString(*stored);
                    QVERIFY2(entry.value().contains(value),
                             qPrintable(QStringLiteral("%1 %2: \"%3\" is not among %4")
                                            .arg(variable.name, entry.key(), value,
                                                 entry.value().join(QStringLiteral(", ")))));
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 0);
    }

    void formatDocumentsOfferedChoices()
    {
        const QString path = QFINDTESTDATA("../../host/app/core/project/PROJECT_FORMAT.md");
        const QString text = QString::fromUtf8(readAll(path));
        QVERIFY2(!text.isEmpty(), "PROJECT_FORMAT.md not found");
        const auto documented = [&text](const QString &key) {
            const QRegularExpression row(
                QStringLiteral("^\\| %1 \\| (.*) \\|$").arg(QRegularExpression::escape(key)),
                QRegularExpression::MultilineOption);
            return row.match(text).captured(1).split(QStringLiteral(", "));
        };
        QCOMPARE(documented(QStringLiteral("`Alarming:Boolean:AlarmOn`")),
                 alarmingBooleanAlarmOnChoices());
        QCOMPARE(documented(QStringLiteral("`Alarming:BitArray:AlarmOn`")),
                 alarmingBitArrayAlarmOnChoices());
        QCOMPARE(documented(QStringLiteral("each alarm's `:AckType`")), alarmingAckTypeChoices());
    }

    // A new alarm starts with these; a host that did not offer them would
    // show the new alarm's cell empty.
    void pageDefaultsAreOffered()
    {
        QVERIFY(alarmingBooleanAlarmOnChoices().contains(QStringLiteral("High")));
        QVERIFY(alarmingBitArrayAlarmOnChoices().contains(QStringLiteral("Any")));
        QVERIFY(alarmingAckTypeChoices().contains(QStringLiteral("Auto")));
    }
};

QTEST_MAIN(ChoicesTest)
#include "ChoicesTest.moc"
