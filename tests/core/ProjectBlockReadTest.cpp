// A long list of variables read in blocks on several threads gives exactly
// what the read in one piece gives: the project, the source kept for the
// write-back, and for a faulty file the same fault at the same place. The
// sizes are lowered so that small files are cut.

#include "CoreTesting.h"
#include "host/app/core/project/DataTypes.h"
#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/ProjectJsonBlocks.h"
#include "host/app/core/project/ProjectSource.h"

#include <QJsonDocument>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <set>

using namespace apptest;

namespace {

struct Read {
    bool ok = false;
    Project project;
    ProjectJson::ReadError error;
    ProjectJson::BlockReport report;
    QList<double> progress;
};

// Cut into about sixteen blocks on four threads, whatever the machine.
ProjectJson::BlockReading smallBlocks()
{
    ProjectJson::BlockReading blocks;
    blocks.smallestList = 0;
    blocks.smallestBlock = 1;
    blocks.blocksPerThread = 4;
    blocks.threads = 4;
    return blocks;
}

ProjectJson::BlockReading inOnePiece()
{
    ProjectJson::BlockReading blocks;
    blocks.smallestList = std::numeric_limits<std::size_t>::max();
    return blocks;
}

Read readWith(const QByteArray &text, const ProjectJson::BlockReading &blocks,
              const std::function<bool(double)> &stopAt = {})
{
    const std::size_t size = std::size_t(text.size());
    std::shared_ptr<char> padded(new char[size + ProjectJson::padding](),
                                 std::default_delete<char[]>());
    std::memcpy(padded.get(), text.constData(), size);
    Read read;
    const auto progress = [&](double done) {
        read.progress.append(done);
        return !stopAt || !stopAt(done);
    };
    read.ok = ProjectJson::readKept(std::move(padded), size, read.project, read.error, progress,
                                    blocks, &read.report);
    return read;
}

// Variables of many sizes and kinds, so that the readers' length guesses
// miss now and then.
Project variedProject(int count)
{
    Project project;
    for (int number = 0; number < count; ++number) {
        Variable variable;
        variable.name = QStringLiteral("V%1").arg(number);
        variable.dataType = *dataTypeCode(number % 3 ? QStringLiteral("Double") : "Int32");
        if (number % 4 != 1)
            variable.properties.addCategoryName("Alarming");
        const int size = (number * 7) % 23;
        for (int i = 0; i < size; ++i) {
            const std::string key = "Alarming:P" + std::to_string(100 + (i * 3 + number) % 41);
            switch ((i + number) % 4) {
            case 0:
                variable.properties.putString(key, "Text " + std::to_string(number % (i + 2)));
                break;
            case 1:
                variable.properties.putDouble(key, number + i + 0.25);
                break;
            case 2:
                variable.properties.putBool(key, (i ^ number) % 3 == 0);
                break;
            default:
                variable.properties.putInt(key, -i * number);
            }
        }
        project.variables.append(variable);
    }
    return project;
}

// Before the first member of every variable: a list whose objects are laid
// out as the variables are, with the list's own separator among them, after
// a long text so that a cut looked for inside the variable meets it first.
// The object after the separator reads as a variable, and the list closes
// after it as the list of variables would.
QByteArray misleadingNesting(QByteArray text)
{
    const QByteArray opening = "\n        {\n            \"";
    const QByteArray nested =
        "\n        {\n            \"aaa\": [\n                {\"pad\": \"" + QByteArray(600, 'x') +
        "\"\n        },\n        {\n            \"dataType\": \"Double\", \"name\": \"inner\"\n"
        "                }\n            ],\n            \"";
    return text.replace(opening, nested);
}

// Every variable holds a long text outside ASCII, so that most bytes of the
// file belong to characters of several bytes.
QByteArray mostlyNotAscii(const Project &project)
{
    Project holding = project;
    std::string note;
    for (int i = 0; i < 200; ++i)
        note += "\xE2\x82\xAC\xC3\xBC\xF0\x9F\x98\x80";
    for (Variable &variable : holding.variables)
        variable.properties.putString("Alarming:Note", note);
    return written(holding);
}

// Every variable holds a long text that ends in the one-line separator
// "},{": its closing quote then follows it as a key's opening quote would.
QByteArray misleadingText(const Project &project)
{
    Project holding = project;
    for (Variable &variable : holding.variables)
        variable.properties.putString("Alarming:Note", std::string(600, 'y') + "},{");
    return QJsonDocument::fromJson(written(holding)).toJson(QJsonDocument::Compact);
}

// A member after the list of variables, as long as the list, whose objects
// are laid out as the variables are: cuts fall into it, past the list.
QByteArray objectsAfterTheList(const QByteArray &text)
{
    const int end = text.lastIndexOf(']');
    QByteArray objects;
    while (objects.size() < end)
        objects += "        {\n            \"a\": 1\n        },\n";
    return text.left(end + 1) + ",\n    \"zzz\": [\n" + objects + "        {}\n    ]" +
           text.mid(end + 1);
}

QByteArray replacedIn(QByteArray text, const QByteArray &variable, const QByteArray &find,
                      const QByteArray &replace)
{
    const int at = text.indexOf(find, text.indexOf("\"name\": \"" + variable + "\""));
    if (at < 0)
        qFatal("no %s in %s", find.constData(), variable.constData());
    return text.replace(at, find.size(), replace);
}

// Whether every cut fell where a variable starts.
bool cutsAtVariables(const Read &blocked, const Read &whole)
{
    if (!whole.project.source)
        return false;
    std::set<std::size_t> starts;
    for (const ProjectSource::Span &span : whole.project.source->variables)
        starts.insert(span.begin);
    return std::all_of(blocked.report.cuts.begin(), blocked.report.cuts.end(),
                       [&](std::size_t cut) { return starts.count(cut) != 0; });
}

} // namespace

class ProjectBlockReadTest : public QObject {
    Q_OBJECT

private slots:
    // Each text read in blocks and in one piece. joined: whether the blocks'
    // result stands; cutsTrue: whether every cut fell at a variable's start
    // (false for the layouts made to mislead the cut).
    void readsAsInOnePiece_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("joined");
        QTest::addColumn<bool>("cutsTrue");
        const Project project = variedProject(400);
        const QByteArray text = written(project);
        QTest::newRow("as written") << text << true << true;
        QTest::newRow("Windows line ends")
            << QByteArray(text).replace("\n", "\r\n") << true << true;
        QTest::newRow("one line") << QJsonDocument::fromJson(text).toJson(QJsonDocument::Compact)
                                  << true << true;
        QTest::newRow("tabs, not spaces") << QByteArray(text).replace("    ", "\t") << true << true;
        QTest::newRow("texts outside ASCII") << mostlyNotAscii(project) << true << true;
        QTest::newRow("nested object laid out as a variable")
            << misleadingNesting(text) << false << false;
        QTest::newRow("text ending in },{ on one line")
            << misleadingText(project) << false << false;
        QTest::newRow("objects laid out as variables after the list")
            << objectsAfterTheList(text) << true << false;
        QTest::newRow("fault in an early block")
            << replacedIn(text, "V20", "\"dataType\": \"Double\",", "\"dataType\": \"Double\"")
            << false << true;
        QTest::newRow("fault in a late block")
            << replacedIn(text, "V380", "\"type\": \"double\",\n", "\"type\": \"double\",,\n")
            << false << true;
        QTest::newRow("wrong value in a late block")
            << replacedIn(text, "V390", "\"type\": \"bool\"", "\"type\": \"int\"") << false << true;
        QTest::newRow("faults in two blocks: the first reported")
            << replacedIn(replacedIn(text, "V350", "\"value\": true", "\"value\": tru"), "V100",
                          "\"value\": false", "\"value\": 0")
            << false << true;
        QTest::newRow("a name given twice across blocks")
            << replacedIn(text, "V370", "\"name\": \"V370\"", "\"name\": \"V3\"") << false << true;
        QTest::newRow("an unclosed list") << QByteArray(text).left(text.lastIndexOf(']')) + "}\n"
                                          << false << true;
    }

    void readsAsInOnePiece()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, joined);
        QFETCH(bool, cutsTrue);
        const Read whole = readWith(text, inOnePiece());
        const Read blocked = readWith(text, smallBlocks());
        QVERIFY(whole.report.cuts.empty());
        QVERIFY2(blocked.report.cuts.size() >= 8, "the list was not cut");
        QCOMPARE(blocked.report.joined, joined);
        QCOMPARE(blocked.ok, whole.ok);
        QCOMPARE(blocked.error.reason, whole.error.reason);
        QCOMPARE(blocked.error.offset, whole.error.offset);
        QCOMPARE(blocked.error.inJson, whole.error.inJson);
        QCOMPARE(blocked.error.cancelled, false);
        QVERIFY(std::is_sorted(blocked.progress.begin(), blocked.progress.end()));
        if (!whole.ok) {
            QVERIFY(blocked.project == Project());
            return;
        }
        QVERIFY(blocked.project == whole.project);
        QCOMPARE(cutsAtVariables(blocked, whole), cutsTrue);
        const ProjectSource &kept = *blocked.project.source;
        const ProjectSource &expected = *whole.project.source;
        QCOMPARE(kept.listBegin, expected.listBegin);
        QCOMPARE(kept.listEnd, expected.listEnd);
        QCOMPARE(kept.variables.size(), expected.variables.size());
        for (std::size_t i = 0; i < kept.variables.size(); ++i) {
            QCOMPARE(kept.variables[i].begin, expected.variables[i].begin);
            QCOMPARE(kept.variables[i].end, expected.variables[i].end);
            QVERIFY(std::equal(std::begin(kept.variables[i].digest),
                               std::end(kept.variables[i].digest),
                               std::begin(expected.variables[i].digest)));
        }
        for (int i = 0; i < blocked.project.variables.size(); ++i)
            QCOMPARE(blocked.project.variables.at(i).sourceIndex, std::int32_t(i));
    }

    // The text's UTF-8, checked in pieces, is refused where the read in one
    // piece refuses it.
    void notUtf8_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray text = mostlyNotAscii(variedProject(400));
        QTest::newRow("a lead byte alone, late")
            << replacedIn(text, "V330", "\"Text ", "\"Te\xC3xt ");
        QTest::newRow("a continuation byte alone, early")
            << replacedIn(text, "V12", "\"name\": \"V12",
                          "\"name\": \"V\x85"
                          "12");
        QTest::newRow("a character cut short at the end") << text.trimmed() + "\xE2\x82";
    }

    void notUtf8()
    {
        QFETCH(QByteArray, text);
        const Read whole = readWith(text, inOnePiece());
        const Read blocked = readWith(text, smallBlocks());
        QVERIFY(!whole.ok);
        QVERIFY2(whole.error.reason.contains(QStringLiteral("UTF-8")),
                 qPrintable(whole.error.reason));
        QCOMPARE(blocked.ok, false);
        QCOMPARE(blocked.error.reason, whole.error.reason);
        QCOMPARE(blocked.error.offset, whole.error.offset);
        QCOMPARE(blocked.error.inJson, whole.error.inJson);
    }

    // Cancelled while the blocks are read: the read stops with nothing read,
    // and progress had been told from the calling thread, never going back.
    void cancelledInTheMiddle()
    {
        const QByteArray text = written(variedProject(2000));
        const Read read = readWith(text, smallBlocks(), [](double done) { return done > 0.3; });
        QVERIFY(!read.ok);
        QVERIFY(read.error.cancelled);
        QVERIFY(read.project == Project());
        QVERIFY(!read.report.cuts.empty());
        QVERIFY(!read.report.joined);
        QVERIFY(!read.progress.isEmpty());
        QVERIFY(read.progress.last() > 0.3 && read.progress.last() < 1);
        QVERIFY(std::is_sorted(read.progress.begin(), read.progress.end()));
    }

    // A short list, or one whose first two variables tell no separator, is
    // read in one piece.
    void notCut_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("small");
        const QByteArray text = written(variedProject(50));
        QTest::newRow("below the size") << text << true;
        QTest::newRow("one variable") << written(variedProject(1)) << false;
    }

    void notCut()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, small);
        ProjectJson::BlockReading blocks = smallBlocks();
        if (small)
            blocks.smallestList = std::size_t(text.size());
        const Read read = readWith(text, blocks);
        QVERIFY2(read.ok, qPrintable(read.error.reason));
        QVERIFY(read.report.cuts.empty());
        QVERIFY(!read.report.joined);
        QVERIFY(read.project == readWith(text, inOnePiece()).project);
    }
};

QTEST_GUILESS_MAIN(ProjectBlockReadTest)
#include "ProjectBlockReadTest.moc"
