// Numbers as the page and the host show them: as typed, 15 significant
// digits correctly rounded, in the locale's decimal sign, no group separators.

#include "variable/dialog/plugins/alarming/ShownNumber.h"

#include <QtTest>

using orv::variable::dialog::plugins::sameShownNumber;
using orv::variable::dialog::plugins::shownDigits;
using orv::variable::dialog::plugins::shownNumber;

class ShownNumberTest : public QObject {
    Q_OBJECT

private slots:
    void shown_data();
    void shown();
};

void ShownNumberTest::shown_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("c");      // files, the clipboard, the C locale
    QTest::addColumn<QString>("german"); // the page in a German locale

    QTest::newRow("deadband read back") << 7 * 0.01 * 100 << "7"
                                        << "7";
    QTest::newRow("sum with noise") << 0.1 + 0.2 << "0.3"
                                    << "0,3";
    QTest::newRow("negative") << -12.5 << "-12.5"
                              << "-12,5";
    QTest::newRow("large, no separators") << 1234567.5 << "1234567.5"
                                          << "1234567,5";
    QTest::newRow("15 digits kept") << 12.345678901234 << "12.345678901234"
                                    << "12,345678901234";
    // Exactly half-way after the 15th digit: to the even digit, as printf does.
    QTest::newRow("half-way") << 292412377032120.5 << "292412377032120"
                              << "292412377032120";
    QTest::newRow("exponent") << 1e20 << "1e+20"
                              << "1e+20";
    QTest::newRow("small") << 0.00001 << "1e-05"
                           << "1e-05";
}

void ShownNumberTest::shown()
{
    QFETCH(double, value);
    QFETCH(QString, c);
    QFETCH(QString, german);
    QCOMPARE(shownNumber(value), c);
    QCOMPARE(shownNumber(value, QLocale(QLocale::German, QLocale::Germany)), german);
    char digits[32];
    QCOMPARE(QString::fromLatin1(digits, shownDigits(value, digits)), c);
    // What reads back from the text stands for the value itself.
    QVERIFY(sameShownNumber(c.toDouble(), value));
    QVERIFY(!sameShownNumber(value * (1 + 1e-13), value));
}

QTEST_MAIN(ShownNumberTest)
#include "ShownNumberTest.moc"
