// The main window's alarms column names a variable's enabled alarms as the
// Alarming page does, in the page's order, in the page's language.

#include "CoreTesting.h"
#include "host/app/core/document/ProjectDocument.h"
#include "host/app/core/models/VariableTableModel.h"
#include "host/app/core/runtime/AppPaths.h"
#include "host/app/core/runtime/Translations.h"

using namespace apptest;

class AlarmNamesTest : public QObject {
    Q_OBJECT

private:
    // Puts one variable with the given alarms switched on into a fresh project and returns the
    // display text of its alarms cell. The model is built anew on each call, so a call made after
    // translators are installed answers in the new language.
    static QString alarmsColumn(const QStringList &enabledKeys)
    {
        Variable variable;
        variable.name = QStringLiteral("V");
        variable.properties.addCategoryName("Alarming");
        // Each key becomes a full property name: "HiHi" sets "Alarming:HiHi:Enabled".
        for (const QString &key : enabledKeys)
            variable.properties.setBool(("Alarming:" + key + ":Enabled").toUtf8().constData(),
                                        true);
        // A switched-off alarm is not listed.
        variable.properties.setBool("Alarming:BitArray:Enabled", false);
        Project project;
        project.variables.append(variable);
        ProjectDocument document(project);
        VariableTableModel model(&document);
        return model.index(0, VariableTableModel::AlarmsColumn).data().toString();
    }

private slots:
    void pageOrder_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("levels") << QStringList{"Lo", "HiHi", "LoLo", "Hi"} << "HI_HI, HI, LO, LO_LO"
                                << "HI_HI, HI, LO, LO_LO";
        // The keys are handed over out of the page's order, so a column that merely repeated the
        // input would fail.
        QTest::newRow("levels, bad status, rate of change")
            << QStringList{"ROC", "Status", "Hi", "HiHi"} << "HI_HI, HI, Bad Status, Rate of Change"
            << "HI_HI, HI, Statusfehler, \u00c4nderungsrate";
        QTest::newRow("Boolean") << QStringList{"Status", "Boolean"} << "Boolean, Bad Status"
                                 << "Boolean, Statusfehler";
        // "Custom" stands first in the input but must come out behind "LO", and it reads the same
        // in both languages.
        QTest::newRow("a key the page does not know comes last, as it is")
            << QStringList{"Custom", "Lo"} << "LO, Custom"
            << "LO, Custom";
    }

    void pageOrder()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, english);
        QFETCH(QString, german);
        // English is checked first because no translator may be installed yet.
        QCOMPARE(alarmsColumn(keys), english);
        QCOMPARE(
            installTranslations(QLocale(QLocale::German), AppPaths::buildTree().translationFolder),
            QStringList());
        QCOMPARE(alarmsColumn(keys), german);
        // The next row expects English again, so the translators must go now. findChildren returns
        // a list of its own, which deleting the children does not disturb.
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
            delete translator; // removes it from the application, too
    }
};

QTEST_MAIN(AlarmNamesTest)
#include "AlarmNamesTest.moc"
