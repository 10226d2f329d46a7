// Texts for the host are the bytes QString::toStdString gives, whether they
// are encoded on the stack or, when long, through Qt; texts from the host are
// what assigning their bytes to a QString gives, ASCII or not.

#include "variable/dialog/plugins/alarming/BoundaryText.h"

#include <QtTest>

#include <string>

using orv::variable::dialog::cutAtBoundary;
using orv::variable::dialog::fromWide;
using orv::variable::dialog::plugins::assignDLLString;
using orv::variable::dialog::plugins::fromDLLString;
using orv::variable::dialog::plugins::toDLLString;

class BoundaryTextTest : public QObject {
    Q_OBJECT

private slots:
    void toDLLString_data();
    void toDLLString();
    void assignDLLString_data();
    void assignDLLString();
    void byteOrderMarksAreCharacters_data();
    void byteOrderMarksAreCharacters();
    void cutAtBoundary_data();
    void cutAtBoundary();
};

void BoundaryTextTest::toDLLString_data()
{
    QTest::addColumn<QString>("text");
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    QTest::newRow("empty") << QString();
    QTest::newRow("ASCII") << QStringLiteral("HiHi Kesseltemperatur");
    QTest::newRow("two-byte letters") << QString::fromUtf8("Temp\xc3\xa9rature au-del\xc3\xa0");
    QTest::newRow("last two-byte letter, first three-byte one")
        << QString(QChar(0x7FF)) + QChar(0x800) + QChar(0x801);
    QTest::newRow("three-byte letters")
        << QString::fromUtf8("\xe6\xb8\xa9\xe5\xba\xa6 \xef\xbf\xbf");
    QTest::newRow("surrogate pair") << QString(high) + low + QStringLiteral("x");
    QTest::newRow("high surrogate last") << QStringLiteral("x") + high;
    QTest::newRow("high surrogate before a letter") << QString(high) + QStringLiteral("x");
    QTest::newRow("two high surrogates, then a low") << QString(high) + high + low;
    QTest::newRow("low surrogate alone") << QString(low) + QStringLiteral("x");
    QTest::newRow("up to a NUL") << QStringLiteral("Halle") + QChar(0) + QStringLiteral("3");
    // Around the longest text encoded on the stack.
    QTest::newRow("85 three-byte letters") << QString(85, QChar(0x6E29));
    QTest::newRow("86 three-byte letters") << QString(86, QChar(0x6E29));
    QTest::newRow("84 letters and a surrogate pair") << QString(84, QChar(0x6E29)) + high + low;
    QTest::newRow("1000 letters") << QString(1000, QLatin1Char('d'));
}

void BoundaryTextTest::toDLLString()
{
    QFETCH(QString, text);
    const std::string expected = text.toStdString();
    QCOMPARE(QByteArray(::toDLLString(text).c_str()), QByteArray(expected.c_str()));
}

void BoundaryTextTest::assignDLLString_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("before");
    const QString room = QStringLiteral("a text longer than any of the new ones");
    const struct {
        const char *name;
        QByteArray bytes;
    } texts[] = {
        {"empty", QByteArray("")},
        {"ASCII", QByteArray("Halle 3, ~DEL\x7f")},
        {"UTF-8", QByteArray("Temp\xc3\xa9rature \xe6\xb8\xa9\xf0\x9f\x98\x80")},
        {"UTF-8 after ASCII at the end", QByteArray("Kessel\xc3\xa9")},
        {"not UTF-8", QByteArray("a\xff b\xc3 c\xe6\xb8")},
    };
    for (const auto &text : texts) {
        QTest::addRow("%s over a null string", text.name) << text.bytes << QString();
        QTest::addRow("%s over a short one", text.name) << text.bytes << QStringLiteral("x");
        QTest::addRow("%s over a long one", text.name) << text.bytes << room;
    }
}

void BoundaryTextTest::assignDLLString()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, before);
    QString expected = before;
    expected = bytes.constData();
    QString target = before;
    // Shares its storage with target, which must leave it alone.
    const QString other = target;
    ::assignDLLString(target, orv::tesk::DLLString(bytes.constData()));
    QCOMPARE(target, expected);
    QCOMPARE(target.isNull(), expected.isNull());
    QCOMPARE(other, before);
    // Again, now that target holds storage of its own.
    ::assignDLLString(target, orv::tesk::DLLString("ok"));
    QCOMPARE(target, QStringLiteral("ok"));
    QCOMPARE(other, before);
}

void BoundaryTextTest::byteOrderMarksAreCharacters_data()
{
    QTest::addColumn<QString>("text");
    const QChar mark(0xFEFF);
    QTest::newRow("leading") << QString(mark) + QStringLiteral("Tank");
    QTest::newRow("two leading") << QString(2, mark) + QString::fromUtf8("Temp\xc3\xa9rature");
    QTest::newRow("inside") << QStringLiteral("Ta") + mark + QStringLiteral("nk");
    QTest::newRow("alone") << QString(mark);
}

// U+FEFF at the start of a text from the host is the text's own character,
// not a byte-order mark to drop: a load then store keeps it, wide or 8-bit.
void BoundaryTextTest::byteOrderMarksAreCharacters()
{
    QFETCH(QString, text);
    const orv::tesk::DLLString bytes = ::toDLLString(text);
    QCOMPARE(QByteArray(bytes.c_str()), text.toUtf8());
    QCOMPARE(fromDLLString(bytes), text);
    for (const QString &before : {QString(), QStringLiteral("a longer text than any of these")}) {
        QString target = before;
        ::assignDLLString(target, bytes);
        QCOMPARE(target, text);
    }
    const orv::tesk::DLLWString wide = orv::variable::dialog::toDLLWString(text);
    QCOMPARE(fromWide(wide), text);
    QCOMPARE(fromWide(wide.c_str()), text);
}

void BoundaryTextTest::cutAtBoundary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("no NUL") << QString::fromUtf8("Temp\xc3\xa9rature") << false;
    QTest::newRow("NUL inside") << QStringLiteral("Halle") + QChar(0) + QStringLiteral("3") << true;
    QTest::newRow("NUL last") << QStringLiteral("Halle") + QChar(0) << true;
}

// What a host asks before it hands a text over: the boundary's strings end
// at a NUL, so the page would get, and write back, the text cut there.
void BoundaryTextTest::cutAtBoundary()
{
    QFETCH(QString, text);
    QFETCH(bool, cut);
    QCOMPARE(::cutAtBoundary(text), cut);
    const QByteArray bytes = text.toUtf8();
    QCOMPARE(::cutAtBoundary(std::string_view(bytes.constData(), bytes.size())), cut);
    QCOMPARE(fromDLLString(::toDLLString(text)) == text, !cut);
}

QTEST_MAIN(BoundaryTextTest)
#include "BoundaryTextTest.moc"
