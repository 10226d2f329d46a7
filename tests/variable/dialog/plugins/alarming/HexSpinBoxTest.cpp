// The mask editor: which texts it admits, how it reads and writes the full
// unsigned 32-bit range, and that nothing steps the value.

#include "variable/dialog/plugins/alarming/HexSpinBox.h"

#include <QLineEdit>
#include <QWheelEvent>
#include <QtTest>

using orv::variable::dialog::plugins::HexSpinBox;

// The slots take the editor from the inside out: validate() and fixup() are called directly on
// strings, then value() and text() are compared, and last, real key and wheel events go to a shown
// box. The typing tests rest on the validator's verdicts, since a line edit refuses any edit that
// would turn its text Invalid.
class HexSpinBoxTest : public QObject {
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void fixup_data();
    void fixup();
    void valueRoundTrip_data();
    void valueRoundTrip();
    void bareOrUnparsedTextIsZero_data();
    void bareOrUnparsedTextIsZero();
    void typingKeepsTheForm_data();
    void typingKeepsTheForm();
    void nothingSteps();
};

void HexSpinBoxTest::validate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");

    const int acceptable = QValidator::Acceptable;
    const int intermediate = QValidator::Intermediate;
    const int invalid = QValidator::Invalid;
    // Intermediate rather than Invalid, so that a user can delete every digit before typing new
    // ones.
    QTest::newRow("bare prefix") << "0x" << intermediate;
    QTest::newRow("one digit") << "0x0" << acceptable;
    QTest::newRow("upper-case digits") << "0xABCD" << acceptable;
    QTest::newRow("eight digits") << "0xffffffff" << acceptable;
    QTest::newRow("nine digits") << "0x123456789" << invalid;
    // The limit counts digits, not magnitude: this text is worth 0 and is still refused.
    QTest::newRow("nine zeros") << "0x000000000" << invalid;
    QTest::newRow("upper-case prefix") << "0XFF" << invalid;
    QTest::newRow("no prefix") << "FF" << invalid;
    QTest::newRow("half a prefix") << "x1" << invalid;
    // Were this Intermediate, a backspace could eat the x of the prefix.
    QTest::newRow("zero alone") << "0" << invalid;
    QTest::newRow("empty") << "" << invalid;
    QTest::newRow("not a digit") << "0x1g" << invalid;
    QTest::newRow("trailing blank") << "0x1 " << invalid;
    QTest::newRow("blank after prefix") << "0x 1" << invalid;
    // Number parsers often tolerate blanks, a sign or a prefix of their own, so a check that only
    // tried to convert the text could let these rows through.
    QTest::newRow("sign") << "0x+1" << invalid;
    QTest::newRow("second prefix") << "0x0x1" << invalid;
    // The two bytes encode one character that Unicode classes as a decimal digit. QChar::isDigit()
    // would accept it; only the ASCII hexadecimal digits may pass.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("0x\xd9\xa1") << invalid;
}

void HexSpinBoxTest::validate()
{
    QFETCH(QString, text);
    QFETCH(int, state);

    HexSpinBox box;
    QString input = text;
    // validate() takes both arguments by non-const reference, hence the local copies. The second
    // comparison below holds it to judging the text without rewriting it.
    int pos = input.size();
    QCOMPARE(int(box.validate(input, pos)), state);
    QCOMPARE(input, text);
}

// Only the bare prefix is completed. A short value is not padded, and text that is invalid anyway
// comes back as it was.
void HexSpinBoxTest::fixup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fixed");

    QTest::newRow("bare prefix") << "0x"
                                 << "0x00000000";
    QTest::newRow("short value") << "0x1"
                                 << "0x1";
    QTest::newRow("invalid text") << "zz"
                                  << "zz";
    QTest::newRow("empty") << ""
                           << "";
}

void HexSpinBoxTest::fixup()
{
    QFETCH(QString, text);
    QFETCH(QString, fixed);

    HexSpinBox box;
    box.fixup(text);
    QCOMPARE(text, fixed);
}

void HexSpinBoxTest::valueRoundTrip_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0u << "0x00000000";
    QTest::newRow("31") << 31u << "0x0000001f";
    QTest::newRow("0xabcd") << 0xABCDu << "0x0000abcd";
    QTest::newRow("largest int") << 0x7FFFFFFFu << "0x7fffffff";
    // One above the largest int, 2147483647, so it is the first value that signed storage would
    // turn negative.
    QTest::newRow("sign bit only") << 0x80000000u << "0x80000000";
    QTest::newRow("full mask") << 0xFFFFFFFFu << "0xffffffff";
}

void HexSpinBoxTest::valueRoundTrip()
{
    QFETCH(quint32, value);
    QFETCH(QString, text);

    HexSpinBox box;
    box.setValue(value);
    QCOMPARE(box.text(), text);
    QCOMPARE(box.value(), value);
}

void HexSpinBoxTest::bareOrUnparsedTextIsZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("value");

    QTest::newRow("bare prefix") << "0x" << 0u;
    // Digits are read in either case and without padding: 10*4096 + 11*256 + 12*16 + 13 = 43981.
    QTest::newRow("short value") << "0xABCD" << 43981u;
    QTest::newRow("not hexadecimal") << "0xzz" << 0u;
}

// Reading must give 0 for text that holds no number, rather than fail or return the last value
// set.
void HexSpinBoxTest::bareOrUnparsedTextIsZero()
{
    QFETCH(QString, text);
    QFETCH(quint32, value);

    HexSpinBox box;
    // A non-zero start, so that a result of 0 has to come from the replaced text and not from a
    // leftover value.
    box.setValue(0x12345678u);
    // Bypasses the validator, as a caller holding the line edit could.
    box.findChild<QLineEdit *>()->setValidator(nullptr);
    box.findChild<QLineEdit *>()->setText(text);
    QCOMPARE(box.value(), value);
}

void HexSpinBoxTest::typingKeepsTheForm_data()
{
    QTest::addColumn<quint32>("start");
    QTest::addColumn<QString>("keys"); // "<" is a backspace
    QTest::addColumn<QString>("text");

    QTest::newRow("a ninth digit is refused") << 0x12345678u << "9"
                                              << "0x12345678";
    QTest::newRow("digits down to the prefix") << 0xFFFFFFFFu << "<<<<<<<<"
                                               << "0x";
    // Eleven backspaces are three more than there are digits. The ninth would leave 0 alone, which
    // is Invalid, so it and the two after it change nothing.
    QTest::newRow("the prefix cannot be erased") << 0xFFFFFFFFu << "<<<<<<<<<<<"
                                                 << "0x";
    // Digits stay in the case they were typed in; the padded lower-case form comes from
    // setValue(), not from typing.
    QTest::newRow("new digits after the prefix") << 0u << "<<<<<<<<aBc9"
                                                 << "0xaBc9";
    // Refusing the g drops that one key only, and the 2 after it still lands behind the 1.
    QTest::newRow("a non-digit is refused") << 0u << "<<<<<<<<1g2"
                                            << "0x12";
}

void HexSpinBoxTest::typingKeepsTheForm()
{
    QFETCH(quint32, start);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    HexSpinBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setValue(start);
    // Puts the cursor behind the last digit with nothing selected, so that each backspace takes
    // one character and new digits are appended.
    box.findChild<QLineEdit *>()->end(false);
    for (const QChar key : keys) {
        if (key == QLatin1Char('<'))
            QTest::keyClick(&box, Qt::Key_Backspace);
        else
            QTest::keyClicks(&box, QString(key));
    }
    QCOMPARE(box.text(), text);
}

// A mask is a set of bits, so counting up or down is shut off on every route tried here: buttons,
// keys, wheel and a direct call.
void HexSpinBoxTest::nothingSteps()
{
    HexSpinBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setValue(0x10u);
    QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
    QCOMPARE(box.stepEnabled(), QAbstractSpinBox::StepEnabled(QAbstractSpinBox::StepNone));

    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(&box, key);
    const QPointF centre = QRectF(box.rect()).center();
    // An angle of 120 is one notch of a common mouse wheel, sent once in each direction.
    for (const int angle : {120, -120}) {
        QWheelEvent wheel(centre, QPointF(box.mapToGlobal(centre.toPoint())), QPoint(),
                          QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent() delivers before it returns, so the text can be compared without waiting.
        QApplication::sendEvent(&box, &wheel);
    }
    // Called directly, stepBy() does not pass through the stepEnabled() test and has to ignore the
    // request itself. A step of 5 would show 0x00000015.
    box.stepBy(5);
    QCOMPARE(box.text(), QStringLiteral("0x00000010"));
}

QTEST_MAIN(HexSpinBoxTest)
#include "HexSpinBoxTest.moc"
