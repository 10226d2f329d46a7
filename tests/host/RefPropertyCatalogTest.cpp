/*
 * Tests the reference property catalog, its categories and the ready-made alarming catalog.
 * Entries are added through the reference classes with QString names and looked up through the
 * const host interfaces with wide text, so a found pointer must be the very object that the add
 * call returned. Each lookup through the interface is counted, a failed one too, and the tests
 * compare those counts with the calls they made. The alarming test looks up one property for each
 * data row.
 */
#include "host/reference/RefPropertyCatalog.h"
#include "host/reference/AlarmingCatalog.h"
#include "variable/dialog/WideText.h"

#include <QtTest/QtTest>

using orv::host::RefPropertyCatalog;
using orv::host::RefPropertyCategory;
using orv::host::RefVariableProperty;
using orv::host::RefVariablePropertyEnum;
using orv::tesk::DLLWStringVector;
using orv::variable::VariableProperty;
using orv::variable::VariablePropertyEnum;
using orv::variable::dialog::fromWide;
using orv::variable::dialog::PropertyCatalog;
using orv::variable::dialog::PropertyCategory;
using orv::variable::dialog::wideText;

namespace {

// Copies the choices in their own order, so that a comparison with a QStringList also checks the
// order.
QStringList texts(const DLLWStringVector &choices)
{
    QStringList result;
    for (std::size_t i = 0; i < choices.size(); ++i)
        result.append(fromWide(choices[i]));
    return result;
}

} // namespace

class RefPropertyCatalogTest : public QObject {
    Q_OBJECT

private slots:
    void categoryLookup()
    {
        RefPropertyCatalog catalog;
        const PropertyCatalog &host = catalog;
        RefPropertyCategory &alarming = catalog.addCategory(QStringLiteral("Alarming"));
        // A second add under the same name returns the existing category and not a new one.
        QCOMPARE(&catalog.addCategory(QStringLiteral("Alarming")), &alarming);
        QCOMPARE(alarming.name(), std::string("Alarming"));

        const QString name = QStringLiteral("Alarming");
        QCOMPARE(host.category(wideText(name)), static_cast<const PropertyCategory *>(&alarming));
        QCOMPARE(host.category(wideText(QStringLiteral("alarming"))), nullptr);
        QCOMPARE(host.category(wideText(QString())), nullptr);
        QCOMPARE(host.category(nullptr), nullptr);
        // The exact name, the wrong case, the empty name and null make four lookups; a miss counts
        // too. The count for one name is case-sensitive, so "alarming" does not add to "Alarming".
        QCOMPARE(catalog.categoryLookups(), 4);
        QCOMPARE(catalog.categoryLookups(name), 1);
        QCOMPARE(catalog.findCategory(name), &alarming); // not counted
        QCOMPARE(catalog.categoryLookups(), 4);
        catalog.resetLookups();
        QCOMPARE(catalog.categoryLookups(), 0);

        const QString unicode = QStringLiteral("Température 温度");
        RefPropertyCategory &other = catalog.addCategory(unicode);
        QCOMPARE(host.category(wideText(unicode)), static_cast<const PropertyCategory *>(&other));
        QCOMPARE(other.name(), std::string("Température 温度"));
    }

    void propertyLookup()
    {
        RefPropertyCategory category(QStringLiteral("C"));
        const PropertyCategory &host = category;
        // The choices are given as B, A so that a category that sorted them would fail the
        // comparison below.
        RefVariablePropertyEnum &choice =
            category.addEnum(QStringLiteral("C:Enum"), {QStringLiteral("B"), QStringLiteral("A")});
        RefVariableProperty &plain = category.addPlain(QStringLiteral("C:Plain"));

        VariableProperty *found = host.property(wideText(QStringLiteral("C:Enum")));
        QCOMPARE(found, static_cast<VariableProperty *>(&choice));
        auto *enumerated = dynamic_cast<VariablePropertyEnum *>(found);
        QVERIFY(enumerated);
        QCOMPARE(texts(enumerated->choices()), (QStringList{"B", "A"}));
        // Repeated calls must give the same vector object, not a fresh copy.
        QCOMPARE(&enumerated->choices(), &enumerated->choices());
        // One call for texts and two in the address comparison make three.
        QCOMPARE(choice.choicesCalls(), 3);

        found = host.property(wideText(QStringLiteral("C:Plain")));
        QCOMPARE(found, static_cast<VariableProperty *>(&plain));
        QVERIFY(!dynamic_cast<VariablePropertyEnum *>(found));
        QCOMPARE(host.property(wideText(QStringLiteral("C:Missing"))), nullptr);
        QCOMPARE(host.property(nullptr), nullptr);
        host.property(wideText(QStringLiteral("C:Enum")));

        QCOMPARE(category.lookups(QStringLiteral("C:Enum")), 2);
        QCOMPARE(category.lookups(QStringLiteral("C:Plain")), 1);
        QCOMPARE(category.lookups(QStringLiteral("C:Missing")), 1);
        QCOMPARE(category.lookups(QStringLiteral("C:Never")), 0);
        // Two for Enum, one for Plain, one for Missing and one for null give five; the null lookup
        // is in the total but belongs to none of the keys asked for above.
        QCOMPARE(category.totalLookups(), 5);
        category.resetLookups();
        QCOMPARE(category.lookups(QStringLiteral("C:Enum")), 0);

        // Replacing a property.
        category.addPlain(QStringLiteral("C:Enum"));
        QVERIFY(!dynamic_cast<VariablePropertyEnum *>(
            host.property(wideText(QStringLiteral("C:Enum")))));
        // The plain property took the place of the enum, so there are still two keys.
        QCOMPARE(category.keys(), (QStringList{"C:Enum", "C:Plain"}));
    }

    void alarmingCatalog_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("Boolean AlarmOn")
            << "Alarming:Boolean:AlarmOn" << QStringList{"High", "Low"};
        QTest::newRow("BitArray AlarmOn")
            << "Alarming:BitArray:AlarmOn" << QStringList{"Any", "All", "None"};
        // Eight prefixes give eight rows, and with the two AlarmOn rows there are ten, the number
        // of keys that alarmingCatalog expects.
        for (const char *prefix :
             {"Alarming:HiHi", "Alarming:Hi", "Alarming:Lo", "Alarming:LoLo", "Alarming:ROC",
              "Alarming:Status", "Alarming:Boolean", "Alarming:BitArray"})
            QTest::addRow("%s:AckType", prefix)
                << QString::fromLatin1(prefix) + ":AckType" << QStringList{"Auto", "Manual"};
    }

    void alarmingCatalog()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, choices);
        RefPropertyCatalog catalog;
        orv::host::addAlarmingCatalog(catalog);
        QCOMPARE(catalog.categoryNames(), QStringList{"Alarming"});
        const PropertyCategory *category = static_cast<const PropertyCatalog &>(catalog).category(
            wideText(QStringLiteral("Alarming")));
        QVERIFY(category);
        QCOMPARE(catalog.findCategory(QStringLiteral("Alarming"))->keys().size(), 10);
        auto *property = dynamic_cast<VariablePropertyEnum *>(category->property(wideText(key)));
        // Guards the next line: the cast gives null for a missing property and for one without
        // choices.
        QVERIFY(property);
        QCOMPARE(texts(property->choices()), choices);
    }
};

QTEST_APPLESS_MAIN(RefPropertyCatalogTest)
#include "RefPropertyCatalogTest.moc"
