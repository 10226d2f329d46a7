// Project files: every value type and data type survives a save and a load;
// a file that is not a valid project is refused with a reason that names the
// file and, as far as the file allows, the line, the variable and the key.

#include "host/app/core/project/ProjectFile.h"
#include "CoreTesting.h"
#include "host/app/core/files/FileStamp.h"
#include "host/app/core/project/DataTypes.h"
#include "host/app/core/project/ProjectJson.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <future>
#include <limits>
#include <set>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace apptest;

// Saves, loads and rewrites project files and checks what comes back or how the failure is worded.
// ProjectFile is driven through files in one shared temporary folder, while ProjectJson is called
// directly where only the text matters. QtTest runs a slot ending in _data first and then its
// partner once per row, so a case is added as a row. The helpers build inputs: document() wraps
// raw variable text into a whole file, unevenProject() and written() give a valid project and its
// text to alter, and roundTrip() goes through the disk.
class ProjectFileTest : public QObject {
    Q_OBJECT

private:
    // One folder for the whole test object, removed with it. The tests share it, so each uses a
    // file name of its own; absent.json must not be created by another test, since
    // missingFileIsReported counts on its absence.
    QTemporaryDir dir;

    // Saves to round.json, replacing the previous row's file, and loads it into a fresh project. A
    // failure of either step is only printed as a warning and not returned, so the caller has to
    // compare the result with what it passed in.
    Project roundTrip(const Project &project)
    {
        const QString path = dir.filePath(QStringLiteral("round.json"));
        QString error;
        if (!ProjectFile::save(path, project, error))
            qWarning() << error;
        Project loaded;
        if (!ProjectFile::load(path, loaded, error))
            qWarning() << error;
        return loaded;
    }

    static QByteArray document(const QByteArray &variables, const QByteArray &extra = QByteArray())
    {
        return "{\"format\": \"alarming-project\", \"version\": 1, " + extra + "\"variables\": [" +
               variables + "]}";
    }

private slots:
    // Registers the compiled-in resource named sample, which Qt does not do by itself when a
    // resource sits in a static library. QtTest calls initTestCase before the other test slots.
    void initTestCase() { Q_INIT_RESOURCE(sample); }

    void valueRoundTrip_data()
    {
        using Value = RefPropertySet::Value;
        QTest::addColumn<Value>("value");
        QTest::newRow("string") << Value(std::string("Tank overflow"));
        QTest::newRow("string, not ASCII") << Value(std::string("Température 温度"));
        QTest::newRow("string, empty") << Value(std::string());
        QTest::newRow("double, fraction") << Value(0.1);
        // About 4.9e-324, the smallest positive double. Too few digits or a flush to zero on the
        // way would lose it.
        QTest::newRow("double, smallest") << Value(std::numeric_limits<double>::denorm_min());
        // About -1.8e308: a decimal text rounded away from zero would read back as infinity.
        QTest::newRow("double, most negative") << Value(-std::numeric_limits<double>::max());
        QTest::newRow("uint, 0") << Value(std::uint32_t(0));
        // 4294967295 does not fit a signed 32-bit integer, so reading it through the int path
        // would fail or change it.
        QTest::newRow("uint, max") << Value(std::numeric_limits<std::uint32_t>::max());
        // -2147483648 has no positive counterpart in 32 bits, so a reader that takes the digits
        // first and negates afterwards overflows here.
        QTest::newRow("int, min") << Value(std::numeric_limits<std::int32_t>::min());
        QTest::newRow("int, max") << Value(std::numeric_limits<std::int32_t>::max());
        QTest::newRow("bool, true") << Value(true);
        QTest::newRow("bool, false") << Value(false);
        // In C++ -0.0 == 0.0 holds, so comparing doubles alone cannot show a lost sign. The test
        // also compares the described text for this reason among others.
        QTest::newRow("double, negative zero") << Value(-0.0);
        // A whole double may be written without a fraction, as 95. It still has to come back as a
        // double and not as an int.
        QTest::newRow("double, whole") << Value(95.0);
        // Above 2^53 (9007199254740992) not every whole number has a double of its own, so such a
        // value must not be treated as an ordinary integer.
        QTest::newRow("double, whole, past 2^53") << Value(1e17);
        // JSON demands escapes for the quote, the backslash and bytes below 0x20, while the slash
        // and 0x7f may stand as they are. One text holds both kinds.
        QTest::newRow("string, quotes and controls")
            << Value(std::string("a\"b\\c/\x01\x1f\n\t\x7f"));
    }

    void valueRoundTrip()
    {
        // Each value goes under the same key of a single variable, whose name is not ASCII either,
        // so the name's encoding is tried in every row.
        QFETCH(RefPropertySet::Value, value);
        Project project;
        Variable variable;
        variable.name = QStringLiteral("Niveau é");
        variable.properties.put("Alarming:Key", value);
        variable.properties.addCategoryName("Alarming");
        project.variables.append(variable);

        const Project loaded = roundTrip(project);
        QCOMPARE(loaded.variables.size(), 1);
        QCOMPARE(loaded.variables.at(0).properties.describeAll(),
                 variable.properties.describeAll());
        QVERIFY(loaded == project);
    }

    void dataTypeRoundTrip_data()
    {
        // The rows come from dataTypeNames() itself, so a data type added there is tested without
        // a change here.
        QTest::addColumn<QString>("name");
        for (const QString &name : dataTypeNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void dataTypeRoundTrip()
    {
        QFETCH(QString, name);
        Project project;
        Variable variable;
        variable.name = QStringLiteral("V");
        // The result is dereferenced unchecked: the name was taken from dataTypeNames(), so a code
        // for it is taken for granted.
        variable.dataType = *dataTypeCode(name);
        project.variables.append(variable);

        const Project loaded = roundTrip(project);
        QCOMPARE(loaded.variables.size(), 1);
        QCOMPARE(dataTypeName(loaded.variables.at(0).dataType), name);
    }

    void catalogRoundTrip()
    {
        Project project;
        project.catalog.setChoices(QStringLiteral("Alarming"),
                                   QStringLiteral("Alarming:HiHi:AckType"),
                                   {QStringLiteral("Quittieren"), QStringLiteral("Auto")});
        // Guards the check below: had setChoices left the catalog as it is by default, the round
        // trip would succeed without testing anything.
        QVERIFY(project.catalog != HostCatalog());
        QVERIFY(roundTrip(project) == project);
    }

    // JSON has no notation for infinity, so the save must fail and name the variable and key. It
    // must also fail before the existing file is touched.
    void nonFiniteDoubleIsNotSaved()
    {
        const QString path = dir.filePath(QStringLiteral("kept.json"));
        // Gives the target a known content beforehand, so that a save which truncates the file and
        // then fails is caught by the last check.
        writeAll(path, "kept");
        Project project;
        Variable variable;
        variable.name = QStringLiteral("Tank");
        variable.properties.putDouble("Alarming:Hi:Limit", std::numeric_limits<double>::infinity());
        project.variables.append(variable);

        QString error;
        QVERIFY(!ProjectFile::save(path, project, error));
        QVERIFY2(error.contains(QStringLiteral("variable \"Tank\": key \"Alarming:Hi:Limit\"")),
                 qPrintable(error));
        QCOMPARE(readAll(path), QByteArray("kept"));
    }

    void invalidFileIsRefused_data()
    {
        // Expected holds fragments that must all occur in the error, in no set order. A fragment
        // such as ":3:" is the line; ":2:26:" is line and column, both counted from 1.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        // Left open after the colon: whoever appends to it must add the properties object and the
        // variable's closing brace.
        const QByteArray tank = "{\"name\": \"Tank\", \"dataType\": \"Double\", \"properties\": ";
        // Takes the whole object of one property, type and value included, and closes the
        // properties and the variable after it. Faults in a single property can thus be written
        // without their surroundings.
        const auto property = [&](const QByteArray &value) {
            return document(tank + "{\"Alarming:Hi:Limit\": " + value + "}}");
        };
        const QStringList atLimit{QStringLiteral("variable \"Tank\""),
                                  QStringLiteral("key \"Alarming:Hi:Limit\"")};

        QTest::newRow("not JSON")
            << QByteArray("{\"format\": \"alarming-project\",\n\"version\": 1,\n"
                          "\"variables\": [{\"name\": \"Tank\" \"dataType\": \"Double\"}]\n}")
            << QStringList{QStringLiteral(":3:"), QStringLiteral("not valid JSON")};
        // A member the reader skips is still JSON, also where a line break
        // follows the variable (it reads up to one).
        QTest::newRow("no JSON in a skipped member, a line break after")
            << QByteArray("{\"format\": \"alarming-project\", \"version\": 1, \"variables\": "
                          "[{\"name\": \"A\", \"dataType\": \"Double\", \"propertiex\": "
                          "\":Lo:Limit\": {\"tuble\", \"catege\": 3}}}]}\n")
            << QStringList{QStringLiteral(":1:"), QStringLiteral("not valid JSON")};
        // The same where every value is read: no comma, colon or bracket may be
        // missing or out of place. (Long enough to be read up to the line break.)
        const auto lineOf = [](const QByteArray &variable) {
            return "{\"format\": \"alarming-project\", \"version\": 1, \"variables\": [" +
                   variable.left(1) + QByteArray(100, ' ') + variable.mid(1) + "]}\n";
        };
        const QByteArray named = "{\"name\": \"A\", \"dataType\": \"Double\", ";
        const QStringList notJson{QStringLiteral(":1:"), QStringLiteral("not valid JSON")};
        QTest::newRow("no comma between members, a line break after")
            << lineOf("{\"name\": \"A\" \"dataType\": \"Double\"}") << notJson;
        QTest::newRow("a colon for a comma, a line break after")
            << lineOf("{\"name\": \"A\": \"dataType\": \"Double\"}") << notJson;
        QTest::newRow("no colon, a line break after")
            << lineOf("{\"name\" \"A\", \"dataType\": \"Double\"}") << notJson;
        QTest::newRow("no comma between categories, a line break after")
            << lineOf(named + "\"categories\": [\"a\" \"b\"]}") << notJson;
        QTest::newRow("no comma in a property, a line break after")
            << lineOf(named + "\"properties\": {\"k\": {\"type\": \"bool\" \"value\": true}}}")
            << notJson;
        // The first of the three closers is a bracket where the property's own brace should be.
        // Counting nesting depth without looking at the kind of bracket would accept this.
        QTest::newRow("a bracket for a brace, a line break after")
            << lineOf(named + "\"properties\": {\"k\": {\"type\": \"bool\", \"value\": true]}}")
            << notJson;
        QTest::newRow("not an object") << QByteArray("[]") << QStringList{"expected a JSON object"};
        QTest::newRow("other format") << QByteArray("{\"format\": \"text\", \"version\": 1}")
                                      << QStringList{"key \"format\""};
        QTest::newRow("newer version")
            << QByteArray("{\"format\": \"alarming-project\", \"version\": 2, \"variables\": []}")
            << QStringList{"format version 2"};
        QTest::newRow("unknown data type")
            << document("{\"name\": \"Tank\", \"dataType\": \"Quad\"}")
            << QStringList{"variable \"Tank\"", "key \"dataType\"", "\"Quad\""};
        QTest::newRow("data type not a text")
            << document("{\"name\": \"Tank\", \"dataType\": 1}")
            << QStringList{"variable \"Tank\"", "key \"dataType\""};
        // A variable without a name is identified by its place in the list, counted from 1.
        QTest::newRow("no name") << document("{\"dataType\": \"Double\"}")
                                 << QStringList{"variable 1", "key \"name\""};
        QTest::newRow("name twice") << document("{\"name\": \"Tank\", \"dataType\": \"Double\"},"
                                                "{\"name\": \"Tank\", \"dataType\": \"Int16\"}")
                                    << QStringList{"variable \"Tank\"", "key \"name\"", "twice"};
        QTest::newRow("double holds a text")
            << property("{\"type\": \"double\", \"value\": \"high\"}")
            << atLimit + QStringList{"found a string"};
        // 4294967296 is 2^32, one more than the largest unsigned 32-bit value; a silent wrap would
        // turn it into 0.
        QTest::newRow("uint too large") << property("{\"type\": \"uint\", \"value\": 4294967296}")
                                        << atLimit + QStringList{"unsigned 32-bit"};
        QTest::newRow("uint negative") << property("{\"type\": \"uint\", \"value\": -1}")
                                       << atLimit + QStringList{"unsigned 32-bit"};
        QTest::newRow("int with a fraction") << property("{\"type\": \"int\", \"value\": 1.5}")
                                             << atLimit + QStringList{"signed 32-bit"};
        // A number is not converted: 1 does not count as true.
        QTest::newRow("bool holds a number")
            << property("{\"type\": \"bool\", \"value\": 1}") << atLimit + QStringList{"a Boolean"};
        QTest::newRow("unknown value type") << property("{\"type\": \"float\", \"value\": 1}")
                                            << atLimit + QStringList{"\"float\""};
        QTest::newRow("value without type")
            << property("{\"value\": 1}") << atLimit + QStringList{"\"type\""};
        // No bytes at all and nothing but white space get the same message, rather than a JSON
        // error at some position.
        QTest::newRow("empty") << QByteArray() << QStringList{"the file is empty"};
        QTest::newRow("only white space")
            << QByteArray(" \n\t\r\n") << QStringList{"the file is empty"};
        QTest::newRow("text after the project")
            << document("") + "\n}" << QStringList{QStringLiteral(":2:1:"), "not valid JSON"};
        // The reader has no use for "comment", yet the value it skips must still be JSON: here a
        // brace follows a comma inside a list.
        QTest::newRow("broken unknown member")
            << QByteArray("{\"format\": \"alarming-project\", \"version\": 1,\n"
                          "  \"comment\": [1, }, \"variables\": []}")
            << QStringList{QStringLiteral(":2:"), "not valid JSON"};
        QTest::newRow("not UTF-8")
            << QByteArray("{\"format\": \"alarming-project\", \"version\": 1,\n"
                          "\"variables\": [{\"name\": \"T\xff\", \"dataType\": \"Double\"}]}")
            << QStringList{QStringLiteral(":2:26:"), "UTF-8"};
        QTest::newRow("text not closed")
            << QByteArray(
                   "{\"format\": \"alarming-project\",\n\"version\": 1, \"variables\": [\"a]}")
            << QStringList{QStringLiteral(":2:29:"), "quote"};
        QTest::newRow("no comma between variables")
            << document("{\"name\": \"A\", \"dataType\": \"Double\"}\n"
                        "{\"name\": \"B\", \"dataType\": \"Double\"}")
            << QStringList{QStringLiteral(":2:1:"), "not valid JSON"};
        QTest::newRow("comma after the last variable")
            << document("{\"name\": \"A\", \"dataType\": \"Double\"},\n")
            << QStringList{QStringLiteral(":2:1:"), "not valid JSON"};
        QTest::newRow("comma before the first variable")
            << document("\n, {\"name\": \"A\", \"dataType\": \"Double\"}")
            << QStringList{QStringLiteral(":2:1:"), "not valid JSON"};
        QTest::newRow("two commas between variables")
            << document("{\"name\": \"A\", \"dataType\": \"Double\"},\n,"
                        "{\"name\": \"B\", \"dataType\": \"Double\"}")
            << QStringList{QStringLiteral(":2:1:"), "not valid JSON"};
        QTest::newRow("no closing brace")
            << QByteArray("{\"format\": \"alarming-project\", \"version\": 1, \"variables\": []\n")
            << QStringList{QStringLiteral(":2:1:"), "not valid JSON"};
        // The brace, the key and the space fill columns 1 to 10. Column 11 is the quote that
        // stands where the colon should.
        QTest::newRow("no colon") << QByteArray("{\"format\" \"alarming-project\"}")
                                  << QStringList{QStringLiteral(":1:11:"), "not valid JSON"};
        QTest::newRow("control character in a variable's text")
            << document("{\"name\": \"Ta\x11nk\", \"dataType\": \"Double\"}")
            << QStringList{QStringLiteral(":1:"), "not valid JSON", "control character"};
        // 1e999 is beyond the range of a double. Here the value is needed as one, so it is
        // refused, whereas a member that is merely kept may hold such a number
        // (unknownMembersKeepHugeNumbers).
        QTest::newRow("number too large")
            << property("{\"type\": \"double\", \"value\": 1e999}")
            << QStringList{QStringLiteral(":1:"), "not valid JSON", "number"};
        // A key of the catalog with an empty list of choices is refused, and the error names both
        // the category and the key.
        QTest::newRow("no choices")
            << document("", "\"catalog\": {\"Alarming\": {\"Alarming:Hi:AckType\": []}}, ")
            << QStringList{"category \"Alarming\"", "key \"Alarming:Hi:AckType\""};
        // A member of the wrong shape is named where its key stands, its
        // value gone through (the text after it is still JSON).
        QTest::newRow("variables an object")
            << QByteArray("{\"format\": \"alarming-project\", \"version\": 1,\n \"variables\": "
                          "{\"Tank\": {\"dataType\": [\"Double\"]}}}")
            << QStringList{":2:2:", "key \"variables\": expected a list, found an object"};
        QTest::newRow("catalog a list")
            << document("", "\n \"catalog\": [{\"Alarming\": {\"Alarming:Hi:AckType\": []}}], ")
            << QStringList{":2:2:", "key \"catalog\": expected an object, found a list"};
        QTest::newRow("huge number beside a malformed one in an unknown member")
            << document("", "\"comment\": [1e309,\n 01], ")
            << QStringList{QStringLiteral(":2:2:"), "not valid JSON", "number"};
        // The three bytes are refused at the very start of a file. Inside a text the same bytes
        // are content, as leadingZeroWidthNoBreakSpaceIsKept checks.
        QTest::newRow("byte-order mark")
            << "\xEF\xBB\xBF" + document("") << QStringList{":1:1:", "byte-order mark"};

        // A member given twice, at any level, is refused where the second
        // one stands: only one of the values could be kept.
        const QByteArray a = "{\"name\": \"A\", \"dataType\": \"Double\"}";
        const QStringList twice{QStringLiteral(":2:1:"), QStringLiteral("given twice")};
        // The first list comes from extra and the second from document() itself, which is why the
        // line break ends the extra part.
        QTest::newRow("variables twice")
            << document(a, "\"variables\": [" + a + "],\n") << twice + QStringList{"\"variables\""};
        QTest::newRow("format twice") << document(a, "\n\"format\": \"alarming-project\", ")
                                      << twice + QStringList{"\"format\""};
        QTest::newRow("unknown member twice") << document(a, "\"comment\": 1,\n\"comment\": 2, ")
                                              << twice + QStringList{"\"comment\""};
        QTest::newRow("name twice in a variable")
            << document("{\"name\": \"A\",\n\"name\": \"B\", \"dataType\": \"Double\"}")
            << twice + QStringList{"variable \"A\"", "key \"name\""};
        // The repetition comes up before the name has been read, so the variable can only be
        // called by its number; in the row above the name is already known.
        QTest::newRow("data type twice, before the name")
            << document("{\"dataType\": \"Double\",\n\"dataType\": \"Int16\", \"name\": \"A\"}")
            << twice + QStringList{"variable 1", "key \"dataType\""};
        QTest::newRow("unknown member twice in a variable")
            << document("{\"name\": \"A\", \"dataType\": \"Double\", \"unit\": \"m\",\n"
                        "\"unit\": \"cm\"}")
            << twice + QStringList{"variable \"A\"", "key \"unit\""};
        QTest::newRow("properties twice")
            << document("{\"name\": \"A\", \"dataType\": \"Double\", \"properties\": {},\n"
                        "\"properties\": {}}")
            << twice + QStringList{"variable \"A\"", "key \"properties\""};
        QTest::newRow("property key twice, keys not sorted")
            << document(tank + "{\"Alarming:Lo:Limit\": {\"type\": \"double\", \"value\": 1},"
                               " \"Alarming:Hi:Limit\": {\"type\": \"double\", \"value\": 2},\n"
                               "\"Alarming:Lo:Limit\": {\"type\": \"double\", \"value\": 3},"
                               " \"Alarming:Hi:Limit\": {\"type\": \"double\", \"value\": 4}}}")
            << twice + QStringList{"variable \"Tank\"", "key \"Alarming:Lo:Limit\""};
        QTest::newRow("type twice in a property")
            << property("{\"type\": \"int\",\n\"type\": \"double\", \"value\": 1}")
            << twice + atLimit + QStringList{"\"type\""};
        QTest::newRow("catalog key twice")
            << document(a, "\"catalog\": {\"Alarming\": {\"Alarming:Hi:AckType\": [\"A\"],\n"
                           "\"Alarming:Hi:AckType\": [\"B\"]}}, ")
            << twice + QStringList{"category \"Alarming\"", "key \"Alarming:Hi:AckType\""};
    }

    // A refused load must leave everything as it was: the caller's project and the file on disk.
    void invalidFileIsRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        const QString path = dir.filePath(QStringLiteral("invalid.json"));
        writeAll(path, text);

        Project project;
        // Starts with a variable in the project, so that a load which clears or partly fills it
        // before failing is noticed; an empty project would hide a clearing.
        project.variables.append(Variable{QStringLiteral("Kept"), 1, RefPropertySet(), {}});
        const Project before = project;
        QString error;
        QVERIFY(!ProjectFile::load(path, project, error));
        QVERIFY2(error.startsWith(path), qPrintable(error));
        for (const QString &part : expected)
            QVERIFY2(error.contains(part), qPrintable(error + " lacks " + part));
        QVERIFY(project == before);
        QCOMPARE(readAll(path), text);
    }

    // What the program wrote reads back equal and is written again byte for
    // byte, in the layout the earlier program's files have (Qt's indented
    // JSON), so that those keep their bytes too.
    void writtenFileIsWrittenBackUnchanged_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("sample") << readAll(QStringLiteral(":/sample/sample-project.json"));
        // The member zzz holds -1.5e-7 by the time the text is read, as the replace runs first.
        // The text under "c" contains a brace, an escaped quote and a bracket, which must not be
        // taken for the end of the unknown value.
        QTest::newRow("unknown members, empty lists")
            << document("{\"name\": \"Tank\", \"dataType\": \"Double\", \"unit\": \"m\", "
                        "\"zz\": {\"a\": [1, {\"b\": null}], \"c\": \"}\\\"]\"}, "
                        "\"categories\": [], \"properties\": {}}",
                        "\"comment\": \"hand-written\", \"a first\": [], \"zzz\": 1e400000000, ")
                   .replace("1e400000000", "-1.5e-7");
    }

    void writtenFileIsWrittenBackUnchanged()
    {
        QFETCH(QByteArray, text);
        Project first;
        ProjectJson::ReadError problem;
        QVERIFY2(ProjectJson::read(text, first, problem), qPrintable(problem.reason));
        // This local hides the static function written() for the rest of the method.
        QByteArray written;
        QString error;
        QVERIFY(ProjectJson::write(first, written, error));
        Project second;
        QVERIFY2(ProjectJson::read(written, second, problem), qPrintable(problem.reason));
        QVERIFY(second == first);
        QByteArray again;
        QVERIFY(ProjectJson::write(second, again, error));
        // The first write is compared with the second, not with the input: a text laid out by hand
        // may be changed once, but what the program wrote has to stay stable.
        QCOMPARE(again, written);
        // A project that was not read from a text is written in the layout
        // of Qt's indented JSON; one that was keeps the text's own.
        if (QByteArray(QTest::currentDataTag()) == "sample") {
            Project made = first;
            // Drops what was kept from reading, so that the next write has to lay out the whole
            // text itself instead of following the source.
            made.source.reset();
            QByteArray canonical;
            QVERIFY(ProjectJson::write(made, canonical, error));
            // Parsing and reformatting with Qt changes nothing only if indentation, number format
            // and key order agree; QJsonObject keeps its keys sorted.
            QCOMPARE(canonical, QJsonDocument::fromJson(canonical).toJson(QJsonDocument::Indented));
            QCOMPARE(written, text);
        }
    }

    // Members the program does not know are kept per level, those of the project apart from those
    // of each variable, and are written back in their places.
    void unknownMembersAreKept()
    {
        const QByteArray text =
            document("{\"name\": \"Tank\", \"dataType\": \"Double\", \"unit\": \"m\", "
                     "\"limits\": {\"max\": [1, 2.5]}}",
                     "\"comment\": \"Hall 3\", ");
        Project project;
        ProjectJson::ReadError problem;
        QVERIFY2(ProjectJson::read(text, project, problem), qPrintable(problem.reason));
        // Values are held as JSON text: the quotes around Hall 3 belong to it, and so does the
        // space after the colon in limits below. The parentheses keep the macro from splitting its
        // arguments at the commas inside the braces.
        QCOMPARE(project.unknownMembers, (JsonMembers{{"comment", "\"Hall 3\""}}));
        QCOMPARE(project.variables.at(0).unknownMembers,
                 (JsonMembers{{"limits", "{\"max\": [1, 2.5]}"}, {"unit", "\"m\""}}));

        QByteArray written;
        QString error;
        QVERIFY(ProjectJson::write(project, written, error));
        // Read back with Qt's parser and not with ProjectJson, so that a mistake shared by the
        // program's reader and writer cannot cancel out.
        const QJsonObject top = QJsonDocument::fromJson(written).object();
        QCOMPARE(top.value(QStringLiteral("comment")).toString(), QStringLiteral("Hall 3"));
        const QJsonObject tank = top.value(QStringLiteral("variables")).toArray().at(0).toObject();
        QCOMPARE(tank.value(QStringLiteral("unit")).toString(), QStringLiteral("m"));
        QCOMPARE(tank.value(QStringLiteral("limits"))
                     .toObject()
                     .value(QStringLiteral("max"))
                     .toArray()
                     .at(1)
                     .toDouble(),
                 2.5);
    }

    // Variables of very different sizes, so that a reader that guesses a
    // variable's extent from the ones before it guesses too short and too long.
    static Project unevenProject()
    {
        Project project;
        // Numbers of properties for V0 to V7. The jump from 1 to 80 makes V4 by far the longest,
        // and V5 after it has none. faultInALaterVariable relies on V3 holding a single text
        // property and V4 being large.
        const int sizes[] = {2, 2, 30, 1, 80, 0, 3, 3};
        int number = 0;
        for (const int size : sizes) {
            Variable variable;
            variable.name = QStringLiteral("V%1").arg(number++);
            variable.dataType = *dataTypeCode(QStringLiteral("Double"));
            variable.properties.addCategoryName("Alarming");
            for (int i = 0; i < size; ++i) {
                // Counting from 100 keeps three digits up to P179, so the order of the keys as
                // text is also their order as numbers.
                const std::string key = "Alarming:P" + std::to_string(100 + i);
                // The kinds take turns: P100 is a text, P101 the double 1.5, P102 the bool false,
                // P103 the int -3, then again. Faults placed by searching the text, such as the
                // one at P103, depend on this pattern.
                switch (i % 4) {
                case 0:
                    variable.properties.putString(key, "Text " + std::to_string(i % 7));
                    break;
                case 1:
                    variable.properties.putDouble(key, i + 0.5);
                    break;
                case 2:
                    variable.properties.putBool(key, i % 3 == 0);
                    break;
                default:
                    variable.properties.putInt(key, -i);
                }
            }
            project.variables.append(variable);
        }
        return project;
    }

    // A failed write is only logged, and the text is returned as it then stands; the tests that
    // alter or read it notice.
    static QByteArray written(const Project &project)
    {
        QByteArray text;
        QString error;
        if (!ProjectJson::write(project, text, error))
            qWarning() << error;
        return text;
    }

    // The same project in the layouts a file may have: as written, with
    // Windows line ends, without indentation (a line may start with a closing
    // brace), on one line, without a line break at the end, and with the
    // format's keys spelt with escapes.
    void layoutsReadEqual_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray text = written(unevenProject());
        QTest::newRow("as written") << text;
        QTest::newRow("Windows line ends") << QByteArray(text).replace("\n", "\r\n");
        // Removes the spaces after each line break, leaving the breaks themselves, so that closing
        // braces stand at the start of their lines.
        QTest::newRow("not indented")
            << QString::fromUtf8(text).replace(QRegularExpression("\n +"), "\n").toUtf8();
        QTest::newRow("one line") << QJsonDocument::fromJson(text).toJson(QJsonDocument::Compact);
        QTest::newRow("no line break at the end") << text.trimmed();
        QTest::newRow("keys with escapes") << QByteArray(text)
                                                  .replace("\"type\":", "\"typ\\u0065\":")
                                                  .replace("\"value\":", "\"\\u0076alue\":")
                                                  .replace("\"name\":", "\"n\\u0061me\":");
    }

    void layoutsReadEqual()
    {
        QFETCH(QByteArray, text);
        Project project;
        ProjectJson::ReadError problem;
        QVERIFY2(ProjectJson::read(text, project, problem), qPrintable(problem.reason));
        // One project was read from a text and the other built in memory, so the comparison must
        // not depend on the source kept by the reader.
        QVERIFY(project == unevenProject());
    }

    // A fault in a variable after others, on a line of its own in a file as
    // the program writes it: the error names that line (a fault the parser
    // finds while indexing, such as a control character, at the variable's
    // start: lineOffset -1).
    void faultInALaterVariable_data()
    {
        QTest::addColumn<QByteArray>("find");
        QTest::addColumn<QByteArray>("replace");
        // Lines between the replaced text and the reported fault. Without the comma after
        // "double", the fault shows only at the "value" key on the next line, hence 1 in that row.
        QTest::addColumn<int>("lineOffset");
        QTest::addColumn<QString>("expected");
        QTest::newRow("misspelt atom")
            << QByteArray("\"value\": false") << QByteArray("\"value\": fals") << 0
            << QStringLiteral("not valid JSON");
        QTest::newRow("missing comma")
            << QByteArray("\"type\": \"double\",") << QByteArray("\"type\": \"double\"") << 1
            << QStringLiteral("not valid JSON");
        // "Text 3" needs an index divisible by 4 that leaves 3 when divided by 7. The first is 24,
        // so the fault lies deep inside V4, at P124.
        QTest::newRow("control character")
            << QByteArray("\"Text 3\"") << QByteArray("\"Text\x01 3\"") << -1
            << QStringLiteral("control character");
        QTest::newRow("wrong value type")
            << QByteArray("\"value\": -3") << QByteArray("\"value\": \"-3\"") << 0
            << QStringLiteral("variable \"V4\": key \"Alarming:P103\"");
    }

    void faultInALaterVariable()
    {
        QFETCH(QByteArray, find);
        QFETCH(QByteArray, replace);
        QFETCH(int, lineOffset);
        QFETCH(QString, expected);
        QByteArray text = written(unevenProject());
        // In V4, the largest variable, after smaller ones.
        const int at = text.indexOf(find, text.indexOf("\"name\": \"V3\""));
        // The search starts at V3's name, but V3 has only the text "Text 0", so each row's first
        // match lies in V4. Without a match there would be nothing to damage.
        QVERIFY(at > 0);
        text.replace(at, find.size(), replace);
        const QString path = dir.filePath(QStringLiteral("later.json"));
        writeAll(path, text);

        Project project;
        QString error;
        QVERIFY(!ProjectFile::load(path, project, error));
        QVERIFY2(error.contains(expected), qPrintable(error));
        // The row with a wrong value type expects the variable and key instead of a line; the
        // other rows have the line checked.
        if (!expected.startsWith(QStringLiteral("variable"))) {
            // Going back from the name, the nearest brace is the one that opens V4, since only the
            // categories and the data type stand between them.
            const int start = text.lastIndexOf('{', text.indexOf("\"name\": \"V4\""));
            // The line number is the count of line breaks before the position, plus one.
            const int line = lineOffset < 0 ? text.left(start).count('\n') + 1
                                            : text.left(at).count('\n') + 1 + lineOffset;
            QVERIFY2(error.contains(QStringLiteral(":%1:").arg(line)), qPrintable(error));
        }
        QVERIFY(project == Project());
    }

    // Numbers of any size are JSON, and a member the program does not know
    // keeps its text as it stood.
    void unknownMembersKeepHugeNumbers()
    {
        // The list goes past a double in each way: more digits than it holds, too large in size,
        // and so small that it would become 0. Only keeping the text preserves all of them.
        const QByteArray huge = "[123456789012345678901234567890, -1e309, 1E+400, -0.5e-99999]";
        const QByteArray text =
            document("{\"name\": \"A\", \"dataType\": \"Double\", \"limits\": " + huge +
                         ", \"properties\": {\"Alarming:Hi:Limit\": {\"type\": \"double\", "
                         "\"value\": 1, \"note\": 1e309}}}",
                     "\"size\": 18446744073709551616, ");
        Project project;
        ProjectJson::ReadError problem;
        QVERIFY2(ProjectJson::read(text, project, problem), qPrintable(problem.reason));
        // 18446744073709551616 is 2^64, one more than an unsigned 64-bit integer can hold.
        QCOMPARE(project.unknownMembers, (JsonMembers{{"size", "18446744073709551616"}}));
        QCOMPARE(project.variables.at(0).unknownMembers,
                 (JsonMembers{{"limits", huge.toStdString()}}));
    }

    // A leading U+FEFF is part of a name or a text, not a byte-order mark.
    void leadingZeroWidthNoBreakSpaceIsKept()
    {
        // The UTF-8 bytes of U+FEFF. They are joined to the letters at run time: within one
        // literal, an A right after \xBF would be read as another hex digit.
        const QByteArray mark = "\xEF\xBB\xBF";
        const QByteArray text = document(
            "{\"name\": \"" + mark + "A\", \"dataType\": \"Double\", \"categories\": [\"" + mark +
                "Alarming\"]}, {\"name\": \"A\", \"dataType\": \"Double\"}",
            "\"catalog\": {\"" + mark + "C\": {\"" + mark + "K\": [\"" + mark + "x\"]}}, ");
        Project project;
        ProjectJson::ReadError problem;
        QVERIFY2(ProjectJson::read(text, project, problem), qPrintable(problem.reason));
        const QString zwnbsp(QChar(0xFEFF));
        // The two names differ only in the leading mark. Were it dropped, both would be "A" and
        // the file would be refused for a name given twice.
        QCOMPARE(project.variables.size(), 2);
        QCOMPARE(project.variables.at(0).name, zwnbsp + "A");
        QCOMPARE(project.variables.at(0).properties.categories(),
                 (std::set<std::string>{(mark + "Alarming").toStdString()}));
        QCOMPARE(project.catalog.categories().value(zwnbsp + "C").value(zwnbsp + "K"),
                 QStringList{zwnbsp + "x"});
        QCOMPARE(roundTrip(project), project);
    }

    // A variable with a great many keys, not in order, is read in order, and
    // the reader asks whether to go on while it reads that one variable.
    void manyUnsortedKeysAreReadWithProgress()
    {
        QByteArray properties;
        RefPropertySet expected;
        // Counts down, so the keys arrive out of order, and expected is filled in the same loop.
        // Byte order is not number order either: K10000 sorts before K2.
        for (int i = 20000; i > 0; --i) {
            const std::string key = "Alarming:K" + std::to_string(i);
            properties += "\"" + QByteArray::fromStdString(key) +
                          "\": {\"type\": \"int\", \"value\": " + QByteArray::number(i) + "}" +
                          (i > 1 ? ",\n" : "");
            expected.putInt(key, i);
        }
        const QByteArray text = document(
            "{\"name\": \"A\", \"dataType\": \"Int32\", \"properties\": {" + properties + "}}");
        QList<double> asked;
        const auto progress = [&](double done) {
            asked.append(done);
            return true;
        };
        Project project;
        ProjectJson::ReadError problem;
        QVERIFY2(ProjectJson::read(text, project, problem, progress), qPrintable(problem.reason));
        QVERIFY(project.variables.at(0).properties == expected);
        // There is only one variable, so a value strictly between 0.5 and 1 cannot come from a
        // step between variables.
        QVERIFY2(std::any_of(asked.begin(), asked.end(),
                             [](double done) { return done > 0.5 && done < 1; }),
                 "progress was not asked inside the variable");
        // Cancelled there, the read stops without a project.
        asked.clear();
        // Lets the read go on until half is done and then refuses, which falls among the 20000
        // keys.
        const auto cancel = [&](double done) {
            asked.append(done);
            return done < 0.5;
        };
        project = Project();
        QVERIFY(!ProjectJson::read(text, project, problem, cancel));
        QVERIFY(problem.cancelled);
        // The last value asked about is below 1, so the reader did not run on to the end after the
        // refusal.
        QVERIFY(asked.last() < 1);
        QVERIFY(project == Project());
    }

    // Only a regular file is opened: opening a pipe would wait for a writer,
    // in the window's thread or a command line that never returns.
    void notARegularFileIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pipe") << "pipe"
                              << "not a regular file";
        // The dot stands for the temporary folder itself.
        QTest::newRow("folder") << "."
                                << "a folder";
        QTest::newRow("no name") << ""
                                 << "no file name";
    }

    void notARegularFileIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // An empty name is passed on as it is, because filePath would turn it into a path to the
        // folder and test another case.
        const QString path = name.isEmpty() ? name : dir.filePath(name);
        if (name == QLatin1String("pipe")) {
#ifdef Q_OS_UNIX
            // mkfifo fails if the path already exists, so a leftover is removed first.
            QFile::remove(path);
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
#else
            QSKIP("no pipes in the file system here");
#endif
        }
        // Runs on a thread of its own, since opening a pipe for reading blocks until a writer
        // comes, and the test must be able to give up waiting. Loading and taking a stamp are both
        // tried, as each gets the path separately.
        auto opened = std::async(std::launch::async, [path] {
            Project project;
            QString error;
            FileStamp stamp;
            const bool loaded = ProjectFile::load(path, project, error, &stamp);
            QString stampError;
            FileStamp::ofFile(path, &stampError);
            return std::make_tuple(loaded, error, stampError);
        });
#ifdef Q_OS_UNIX
        // A reader waiting on the pipe is let go, so that the test ends.
        if (opened.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Opening the write end releases a blocked reader and closing it gives that reader the
            // end of the data. Twice, because the load and the stamp may each wait. Without this
            // the future's destructor, which waits for the task, would hang the test after the
            // failure.
            for (int i = 0; i < 2; ++i)
                ::close(::open(QFile::encodeName(path).constData(), O_WRONLY));
            QFAIL("the reader waited on the pipe");
        }
#endif
        const auto [loaded, error, stampError] = opened.get();
        QVERIFY(!loaded);
        // For an empty name there is no path to begin with, and every text starts with an empty
        // one, so only the check of the expected words counts in that row.
        QVERIFY2(error.startsWith(path.isEmpty() ? QString()
                                                 : QDir::toNativeSeparators(path) + ": " +
                                                       "cannot open the project: "),
                 qPrintable(error));
        QVERIFY2(error.contains(expected), qPrintable(error));
        if (!name.isEmpty())
            QVERIFY2(stampError.contains(expected), qPrintable(stampError));
    }

    // A file that ends before the size it had when it was opened (as one that
    // another program shortens, or a kernel's file of 4096 bytes that holds
    // fewer) says so, not "Unknown error".
    void shorterThanItsSizeIsSaidSo()
    {
        // Linux reports a size of 4096 for such files although they hold a short line, for example
        // "0-7", so the end comes earlier than the size promises.
        const QString path = QStringLiteral("/sys/devices/system/cpu/online");
        const QFileInfo info(path);
        // Checks that the file really is shorter than its stated size, and skips on systems where
        // it is absent or behaves otherwise.
        if (!info.isFile() || info.size() <= readAll(path).size())
            QSKIP("no file here that is shorter than its size");
        Project project;
        QString error;
        QVERIFY(!ProjectFile::load(path, project, error));
        QVERIFY2(error.contains(QStringLiteral("it ended after")), qPrintable(error));
    }

    void missingFileIsReported()
    {
        const QString path = dir.filePath(QStringLiteral("absent.json"));
        Project project;
        QString error;
        QVERIFY(!ProjectFile::load(path, project, error));
        // The path must lead the message here too, as it does for files that exist but are
        // refused.
        QVERIFY2(error.startsWith(path), qPrintable(error));
    }
};

QTEST_MAIN(ProjectFileTest)
#include "ProjectFileTest.moc"
