#include "variable/dialog/plugins/alarming/PropertyKeys.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <QtTest/QtTest>

#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>

using orv::tesk::DLLString;
using orv::variable::dialog::plugins::PropertyKeys;
namespace keys = orv::variable::dialog::plugins;

namespace {
const char *const suffixes[] = {
    keys::enabledSuffix,    keys::prioritySuffix,    keys::nameSuffix,     keys::ackTypeSuffix,
    keys::areaSuffix,       keys::descriptionSuffix, keys::allowLogSuffix, keys::limitSuffix,
    keys::deadbandSuffix,   keys::rocChangeSuffix,   keys::rocTimeSuffix,  keys::alarmOnSuffix,
    keys::invertMaskSuffix, keys::selectMaskSuffix};
} // namespace

// The keys every alarm with one prefix shares: the prefix and the suffix,
// the same object for each alarm with that prefix, also when a caller names
// the suffix with a text of its own.
class PropertyKeysTest : public QObject {
    Q_OBJECT

private slots:
    void keyIsPrefixAndSuffix_data()
    {
        QTest::addColumn<int>("suffix");
        for (int i = 0; i < int(std::size(suffixes)); ++i)
            QTest::newRow(suffixes[i]) << i;
    }

    void keyIsPrefixAndSuffix()
    {
        QFETCH(int, suffix);
        const char *const name = suffixes[suffix];
        const PropertyKeys &hiHi = PropertyKeys::of(DLLString("Alarming:HiHi"));
        const DLLString &key = hiHi.key(name);
        QCOMPARE(std::string(key.c_str(), key.size()), std::string("Alarming:HiHi") + name);
        // Another alarm with the prefix, another prefix.
        QCOMPARE(&PropertyKeys::of(DLLString("Alarming:HiHi")).key(name), &key);
        const DLLString &lo = PropertyKeys::of(DLLString("Alarming:Lo")).key(name);
        QCOMPARE(std::string(lo.c_str(), lo.size()), std::string("Alarming:Lo") + name);
        // The suffix's text elsewhere.
        char copy[32];
        std::strcpy(copy, name);
        QCOMPARE(&hiHi.key(copy), &key);
    }

    void otherSuffixIsRefused()
    {
        QVERIFY_EXCEPTION_THROWN(PropertyKeys::of(DLLString("Alarming:Hi")).key(":Other"),
                                 std::invalid_argument);
    }
};

QTEST_APPLESS_MAIN(PropertyKeysTest)
#include "PropertyKeysTest.moc"
