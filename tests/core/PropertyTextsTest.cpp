// The texts a project read shares: whatever order the keys come in, each key
// and each value is the one shared text of its content.

#include "host/app/core/project/PropertyTexts.h"

#include <QtTest>

#include <map>
#include <string>
#include <vector>

using orv::host::app::ProjectJson::PropertyTexts;

// Feeds a PropertyTexts a series of variables written as key=value pairs and checks, by address,
// that equal content comes back as one shared text. The data function supplies the rows; the test
// function replays each row through startVariable(), key() and value(), noting in two maps where
// each content was first seen.
class PropertyTextsTest : public QObject {
    Q_OBJECT

private slots:
    void eachTextIsHeldOnce_data()
    {
        QTest::addColumn<QStringList>("variables");
        // Each variable: key=value pairs, separated by spaces.
        QTest::newRow("same keys, same order")
            << QStringList{"a=1 b=2 c=3", "a=1 b=2 c=3", "a=1 b=2 c=3"};
        QTest::newRow("keys left out and added")
            << QStringList{"a=1 b=2 c=3", "a=1 c=3", "b=2 c=3 d=4", "a=1 b=2 c=3"};
        QTest::newRow("values change") << QStringList{"a=x b=y", "a=y b=x", "a=x b=x", "a= b="};
        QTest::newRow("keys that share a beginning")
            << QStringList{"Hi:A=1 Hi:AB=2", "Hi:AB=2 Hi:A=1", "Hi:A=2"};
    }

    void eachTextIsHeldOnce()
    {
        QFETCH(QStringList, variables);
        PropertyTexts texts;
        // Keys and values are held apart.
        std::map<std::string, const char *> keys;
        std::map<std::string, const char *> values;
        const auto check = [](std::map<std::string, const char *> &seen,
                              const orv::host::SharedText &shared, const std::string &text) {
            QCOMPARE(std::string(shared.view()), text);
            // Empty text has only its content checked, not its address.
            if (text.empty())
                return;
            // emplace() does not overwrite, so the map keeps the address of the first sighting and
            // later ones are held against it.
            const auto known = seen.emplace(text, shared.c_str()).first;
            // Cast to void pointers because QCOMPARE on const char * compares the characters,
            // which would also pass for two separate copies.
            QCOMPARE(static_cast<const void *>(shared.c_str()),
                     static_cast<const void *>(known->second));
        };
        for (const QString &variable : variables) {
            texts.startVariable();
            for (const QString &pair : variable.split(QLatin1Char(' '))) {
                const std::string key = pair.section(QLatin1Char('='), 0, 0).toStdString();
                const std::string value = pair.section(QLatin1Char('='), 1).toStdString();
                check(keys, texts.key(key), key);
                check(values, texts.value(value), value);
            }
        }
    }
};

QTEST_APPLESS_MAIN(PropertyTextsTest)
#include "PropertyTextsTest.moc"
