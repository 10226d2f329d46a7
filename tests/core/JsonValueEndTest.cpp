#include "host/app/core/project/JsonValueEnd.h"
#include "host/app/core/project/JsonSpans.h"

#include <QtTest/QtTest>

#include <string>

using orv::host::app::jsonValueEnd;

// The end of a value, found a block of bytes at a time, is where a byte by
// byte reading (JsonSpans) finds it, wherever the value's bytes stand in the
// blocks: texts and escapes across a block's edge, brackets inside texts,
// nesting deeper than a block is long, values that never close.
class JsonValueEndTest : public QObject {
    Q_OBJECT

private slots:
    void endsWhereBytewiseReadingEnds_data()
    {
        QTest::addColumn<QByteArray>("value");
        const QByteArray members = "\"a\": \"}]} [{\", \"b\": [1, 2.5e3, {\"c\": \"[[[\"}], ";
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("text") << QByteArray("\"a text with ] and }\"");
        QTest::newRow("text with escapes") << QByteArray("\"say \\\"}\\\" and \\\\\"");
        QTest::newRow("number") << QByteArray("-12.5e3");
        QTest::newRow("flat object")
            << "{" + QByteArray("\"key\": \"value\", ").repeated(12) + "\"z\": 1}";
        QTest::newRow("one escaped quote in a long text")
            << "{\"a\": \"" + QByteArray(80, 'x') + "\\\"]}" + QByteArray(80, 'x') + "\"}";
        QTest::newRow("brackets in texts") << "{" + members.repeated(6) + "\"z\": null}";
        QTest::newRow("escaped quotes and backslashes")
            << "{" + QByteArray("\"k\\\"\": \"\\\\\", \"q\": \"\\\"}]\\\\\\\"\", ").repeated(9) +
                   "\"z\": \"\\\\\"}";
        QTest::newRow("a backslash before every quote")
            << "[" + QByteArray("\"\\\\\", \"\\\"\", ").repeated(20) + "\"\\\\\\\\\"]";
        QTest::newRow("deep nesting") << QByteArray(150, '[') + QByteArray(150, ']');
        QTest::newRow("nesting with texts")
            << QByteArray("{\"a\": [").repeated(40) + "\"]\"" + QByteArray("]}").repeated(40);
        QTest::newRow("never closed") << "{" + members.repeated(5);
        QTest::newRow("text never closed") << "{" + members.repeated(3) + "\"open ]}]}";
    }

    void endsWhereBytewiseReadingEnds()
    {
        QFETCH(QByteArray, value);
        // Blocks are counted from the value's start: space after its first
        // byte moves every later byte to each place in a block.
        for (int shift = 0; shift < 70; ++shift) {
            const std::string shifted = value.left(1).toStdString() +
                                        std::string(std::size_t(shift), ' ') +
                                        value.mid(1).toStdString();
            for (const std::size_t lead : {0, 5}) {
                // More than a block after the value, so that it ends inside one.
                const std::string text = std::string(lead, ' ') + shifted +
                                         ", {\"next\": [1, \"]\"]}" + std::string(70, ' ') + "]";
                for (const std::size_t size : {text.size(), lead + shifted.size()})
                    QCOMPARE(jsonValueEnd(text.data(), size, lead),
                             orv::host::app::JsonSpans::valueEnd(
                                 std::string_view(text.data(), size), lead));
            }
        }
    }
};

QTEST_APPLESS_MAIN(JsonValueEndTest)
#include "JsonValueEndTest.moc"
