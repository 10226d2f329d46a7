// Parse errors are reported at a line and column: the byte offset the JSON
// parser gives is turned into what an editor shows.

#include "host/app/core/text/TextPosition.h"

#include <QtTest/QtTest>

using orv::host::app::textPosition;

// Checks textPosition() row by row: each row gives a text, a byte offset and the line and column
// expected, both counted from 1.
class TextPositionTest : public QObject {
    Q_OBJECT

private slots:
    void position_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::newRow("start") << QByteArray("{}") << 0 << 1 << 1;
        QTest::newRow("first line") << QByteArray("{ x }") << 2 << 1 << 3;
        // Bytes 0-1 are the first line and 2-10 the second, newlines included; offset 13 is the x
        // after two spaces, hence column 3.
        QTest::newRow("third line") << QByteArray("{\n  \"a\": 1\n  x") << 13 << 3 << 3;
        QTest::newRow("right after a newline") << QByteArray("a\nb") << 2 << 2 << 1;
        // Seven bytes precede offset 7 but only four characters, of 1, 2, 3 and 1 bytes, hence
        // column 5.
        QTest::newRow("characters, not bytes")
            << QByteArray("\"\xc3\xa9\xe6\xb8\xa9\" x") << 7 << 1 << 5;
        // Offsets outside the text count as its nearer end: 99 as just after the c, -3 below as
        // the start.
        QTest::newRow("past the end") << QByteArray("ab\nc") << 99 << 2 << 2;
        QTest::newRow("negative") << QByteArray("ab") << -3 << 1 << 1;
    }

    void position()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, offset);
        QFETCH(int, line);
        QFETCH(int, column);
        const auto at = textPosition(text, offset);
        QCOMPARE(at.line, line);
        QCOMPARE(at.column, column);
    }
};

QTEST_MAIN(TextPositionTest)
#include "TextPositionTest.moc"
