// Project files the fuzzer found faults with: each is refused with a reason
// and a place inside the text, and nothing else happens on the way (the
// sanitizer build checks the reading itself).

#include "host/app/core/project/ProjectJson.h"

#include <QtTest>

using namespace orv::host::app;

class ProjectFileFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void refused_data();
    void refused();
};

void ProjectFileFaultsTest::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    // Where the fault is, when the row pins it down; -1 for anywhere in the text.
    QTest::addColumn<int>("at");
    // Faults the parser finds before it walks the text.
    QTest::newRow("control bytes in a key")
        << QByteArray("{\"format\":\"alarming-project\",\"v\xff\xff_\xc0\x00\x00\xa0\xf5"
                      "1,\"variables\":[]}",
                      56)
        << -1;
    QTest::newRow("NUL in a text")
        << QByteArray("{\"format\":\"alarming\0project\",\"version\":1,\"variables\":[]}", 56)
        << -1;
    QTest::newRow("line break in a text")
        << QByteArray("{\"format\":\"alarming\nproject\",\"version\":1,\"variables\":[]}") << -1;
    // A misspelt null where the program expects a value of its own.
    QTest::newRow("misspelt null as the format")
        << QByteArray("{\"format\":nul,\"version\":1,\"variables\":[]}") << 10;
    QTest::newRow("misspelt null as a name")
        << QByteArray(
               "{\"format\":\"alarming-project\",\"version\":1,\"variables\":[{\"name\":nk\"a\","
               "\"dataType\":\"Double\",\"properties\":{}}]}")
        << -1;
    QTest::newRow("misspelt null as the catalog") << QByteArray("{\"catalog\":nudl") << 11;
    QTest::newRow("invalid UTF-8")
        << QByteArray("{\"format\":\"alarming-project\",\"version\":1,\"variables\":[\xc0]}") << -1;
}

void ProjectFileFaultsTest::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, at);
    // A refused text leaves the project that was there alone.
    Project before;
    Variable kept;
    kept.name = QStringLiteral("Kept");
    before.variables.append(kept);
    Project project = before;
    ProjectJson::ReadError error;
    QVERIFY(!ProjectJson::read(text, project, error));
    QVERIFY(!error.reason.isEmpty());
    QVERIFY2(error.offset >= 0 && error.offset <= text.size(),
             qPrintable(QStringLiteral("at %1: %2").arg(error.offset).arg(error.reason)));
    if (at >= 0)
        QCOMPARE(error.offset, std::int64_t(at));
    QVERIFY(project == before);
}

QTEST_GUILESS_MAIN(ProjectFileFaultsTest)
#include "ProjectFileFaultsTest.moc"
