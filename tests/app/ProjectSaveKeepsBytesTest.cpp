// A save of a project read from a file changes only what changed: every
// other byte stays as it was read, and what is new is written in the file's
// own style.

#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/SampleProject.h"

#include <QtTest/QtTest>

#include <random>

using namespace orv::host;
using namespace orv::host::app;

namespace {
using Edit = void (*)(Project &);

// Indented with tabs, Windows line ends, keys in an order of its own, a
// property on one line, numbers spelled as a person writes them.
QByteArray handWritten()
{
    // The two members of a property stand in both orders, value first in HiHi:Limit and type first
    // in HiHi:Priority, and 95.0 and 1.500e+02 are spellings a plain reprint of the number would
    // be likely to lose. The empty last entry makes the join end the file with a line end.
    const QStringList lines{
        "{",
        "\t\"version\": 1,",
        "\t\"variables\": [",
        "\t\t{",
        "\t\t\t\"properties\": {",
        "\t\t\t\t\"Alarming:HiHi:Limit\": {\"value\": 95.0, \"type\": \"double\"},",
        "\t\t\t\t\"Alarming:HiHi:Enabled\": {",
        "\t\t\t\t\t\"value\": true,",
        "\t\t\t\t\t\"type\": \"bool\"",
        "\t\t\t\t},",
        "\t\t\t\t\"Alarming:HiHi:Priority\": {",
        "\t\t\t\t\t\"type\": \"int\",",
        "\t\t\t\t\t\"value\": 900",
        "\t\t\t\t},",
        "\t\t\t\t\"Alarming:Hi:Limit\": {",
        "\t\t\t\t\t\"type\": \"double\",",
        "\t\t\t\t\t\"value\": 1.500e+02",
        "\t\t\t\t}",
        "\t\t\t},",
        "\t\t\t\"name\": \"Tank\",",
        "\t\t\t\"unit\": \"m\",",
        "\t\t\t\"categories\": [\"Alarming\"],",
        "\t\t\t\"dataType\": \"Double\"",
        "\t\t},",
        "\t\t{\"name\": \"Pump\", \"dataType\": \"Int16\", \"categories\": [], \"properties\": {}}",
        "\t],",
        "\t\"format\": \"alarming-project\"",
        "}",
        ""};
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

// The reference points into the project's list and holds until that list grows or shrinks. No
// return follows the loop, since qFatal ends the program.
Variable &named(Project &project, const char *name)
{
    for (Variable &variable : project.variables)
        if (variable.name == QLatin1String(name))
            return variable;
    qFatal("no variable %s", name);
}

// Reads, edits, writes and reads again, so every row of the table also checks the round trip and
// not just the changed lines. Any failure ends the run with qFatal, because QVERIFY can't leave a
// function that returns a value.
QByteArray saved(const QByteArray &text, Edit edit)
{
    Project project;
    ProjectJson::ReadError problem;
    if (!ProjectJson::read(text, project, problem))
        qFatal("not read: %s", qPrintable(problem.reason));
    edit(project);
    QByteArray written;
    QString error;
    if (!ProjectJson::write(project, written, error))
        qFatal("not written: %s", qPrintable(error));
    // What was written reads back to the project edited.
    Project back;
    // The comparison runs after a successful read alone. The message keeps braces, quotes, spaces
    // and tabs legible and shows line ends as %0D%0A, so a wrong line end can be seen.
    if (!ProjectJson::read(written, back, problem) || back != project)
        qFatal("the text written does not read back: %s",
               written.toPercentEncoding(" {}[]:,\"\t").constData());
    return written;
}

// The lines of after that are not those of before, and those of before gone:
// a line diff of texts whose other lines are equal and in place.
QStringList changedLines(const QByteArray &before, const QByteArray &after)
{
    // Splitting at the line feed leaves the carriage return on the end of each line. A Windows
    // line end that got lost would thus show up as a changed line, and the rows for the
    // hand-written text end in \r.
    const QList<QByteArray> old = before.split('\n');
    const QList<QByteArray> now = after.split('\n');
    int head = 0;
    while (head < old.size() && head < now.size() && old.at(head) == now.at(head))
        ++head;
    // The tail may not reach into lines the head has already matched, hence the bound of size less
    // head. Without it, a repeated line could be counted from both ends and an added copy of it
    // would go unnoticed.
    int tail = 0;
    while (tail < old.size() - head && tail < now.size() - head &&
           old.at(old.size() - 1 - tail) == now.at(now.size() - 1 - tail))
        ++tail;
    // Old lines come first, then new ones, each side as one block. An empty result means that the
    // head and tail cover both texts in full, so they are equal byte for byte.
    QStringList out;
    for (int i = head; i < old.size() - tail; ++i)
        out.append(QStringLiteral("-") + QString::fromUtf8(old.at(i)));
    for (int i = head; i < now.size() - tail; ++i)
        out.append(QStringLiteral("+") + QString::fromUtf8(now.at(i)));
    return out;
}
} // namespace

// Needed for the table to hold function pointers; it specializes a Qt template and so stands at
// global scope.
Q_DECLARE_METATYPE(Edit)

class ProjectSaveKeepsBytesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row names a text, one edit and the lines expected to differ. Lines between the first
    // and the last difference are listed even if they agree, so an edit should touch one place.
    void changedLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("lines");
        const QByteArray sample = SampleProject::builtIn();
        const QByteArray hand = handWritten();
        // The empty lists of these two rows demand that an unedited project is saved with the very
        // bytes it was read from.
        QTest::newRow("sample, nothing") << sample << Edit([](Project &) {}) << QStringList();
        QTest::newRow("by hand, nothing") << hand << Edit([](Project &) {}) << QStringList();
        QTest::newRow("sample, a priority") << sample << Edit([](Project &p) {
            named(p, "TankLevel").properties.putInt("Alarming:HiHi:Priority", 950);
        })
                                            << QStringList{"-                    \"value\": 900",
                                                           "+                    \"value\": 950"};
        // Another variable's change keeps 95.0 as it is spelled.
        QTest::newRow("sample, a limit of another variable")
            << sample << Edit([](Project &p) {
                   named(p, "PumpSpeed").properties.putDouble("Alarming:Hi:Limit", 1400);
               })
            << QStringList{"-                    \"value\": 1450.0",
                           "+                    \"value\": 1400"};
        // The type stands before the value here, and the expected lines leave that order, the tabs
        // and the carriage return alone.
        QTest::newRow("by hand, a priority") << hand << Edit([](Project &p) {
            named(p, "Tank").properties.putInt("Alarming:HiHi:Priority", 950);
        }) << QStringList{"-\t\t\t\t\t\"value\": 900\r", "+\t\t\t\t\t\"value\": 950\r"};
        // The property stays on its one line with value before type, although new properties are
        // spread over several lines.
        QTest::newRow("by hand, a value on one line")
            << hand << Edit([](Project &p) {
                   named(p, "Tank").properties.putDouble("Alarming:HiHi:Limit", 90.5);
               })
            << QStringList{
                   "-\t\t\t\t\"Alarming:HiHi:Limit\": {\"value\": 95.0, \"type\": \"double\"},\r",
                   "+\t\t\t\t\"Alarming:HiHi:Limit\": {\"value\": 90.5, \"type\": \"double\"},\r"};
        // The number stays 900 and just its type changes, so the line with the value must not
        // appear in the difference.
        QTest::newRow("by hand, a type") << hand << Edit([](Project &p) {
            named(p, "Tank").properties.putUInt("Alarming:HiHi:Priority", 900);
        }) << QStringList{"-\t\t\t\t\t\"type\": \"int\",\r", "+\t\t\t\t\t\"type\": \"uint\",\r"};
        QTest::newRow("by hand, a name")
            << hand << Edit([](Project &p) { named(p, "Tank").name = QStringLiteral("Tank 2"); })
            << QStringList{"-\t\t\t\"name\": \"Tank\",\r", "+\t\t\t\"name\": \"Tank 2\",\r"};
        // Enabled stands between two other properties. Taking it out with its own comma leaves the
        // comma of HiHi:Limit to separate that from Priority, so no neighbouring line changes.
        QTest::newRow("by hand, a property removed")
            << hand
            << Edit([](Project &p) { named(p, "Tank").properties.remove("Alarming:HiHi:Enabled"); })
            << QStringList{"-\t\t\t\t\"Alarming:HiHi:Enabled\": {\r",
                           "-\t\t\t\t\t\"value\": true,\r", "-\t\t\t\t\t\"type\": \"bool\"\r",
                           "-\t\t\t\t},\r"};
        // The new property follows the last one, whose closing brace gains a comma. No line shows
        // as removed: the old lone brace is matched from the end with the brace that closes the
        // new property, so the added block seems to start with the comma line.
        QTest::newRow("by hand, a property added, in the file's style")
            << hand << Edit([](Project &p) {
                   named(p, "Tank").properties.putString("Alarming:HiHi:Area", "Yard");
               })
            << QStringList{"+\t\t\t\t},\r", "+\t\t\t\t\"Alarming:HiHi:Area\": {\r",
                           "+\t\t\t\t\t\"type\": \"string\",\r",
                           "+\t\t\t\t\t\"value\": \"Yard\"\r"};
        // With the last variable gone, the one before it must lose its comma, or the array would
        // end in a comma and no longer be JSON. That line therefore shows as both removed and
        // added.
        QTest::newRow("by hand, a variable removed")
            << hand << Edit([](Project &p) { p.variables.removeLast(); })
            << QStringList{"-\t\t},\r",
                           "-\t\t{\"name\": \"Pump\", \"dataType\": \"Int16\", \"categories\": [], "
                           "\"properties\": {}}\r",
                           "+\t\t}\r"};
        // Pump keeps its one-line form and gains a comma. The new variable is laid out over
        // several lines with the file's tabs and line ends, its members in alphabetical order, and
        // its empty array and object each opened and closed on separate lines. The data type 10 is
        // written as "Boolean".
        QTest::newRow("by hand, a variable added, in the file's style")
            << hand << Edit([](Project &p) {
                   Variable valve;
                   valve.name = QStringLiteral("Valve");
                   valve.dataType = 10;
                   p.variables.append(valve);
               })
            << QStringList{"-\t\t{\"name\": \"Pump\", \"dataType\": \"Int16\", \"categories\": [], "
                           "\"properties\": {}}\r",
                           "+\t\t{\"name\": \"Pump\", \"dataType\": \"Int16\", \"categories\": [], "
                           "\"properties\": {}},\r",
                           "+\t\t{\r",
                           "+\t\t\t\"categories\": [\r",
                           "+\t\t\t],\r",
                           "+\t\t\t\"dataType\": \"Boolean\",\r",
                           "+\t\t\t\"name\": \"Valve\",\r",
                           "+\t\t\t\"properties\": {\r",
                           "+\t\t\t}\r",
                           "+\t\t}\r"};
    }

    void changedLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(Edit, edit);
        QFETCH(QStringList, lines);
        // The leading :: is needed: inside the class the plain name means this test slot, which
        // hides the free function.
        QCOMPARE(::changedLines(text, saved(text, edit)), lines);
    }

    // A member held twice is written twice, as the project holds it, not
    // dropped for the text's one: a read then refuses the file.
    void repeatedMemberIsWrittenAsHeld()
    {
        Project project;
        ProjectJson::ReadError problem;
        QVERIFY(ProjectJson::read(handWritten(), project, problem));
        // The value is raw JSON text, so the quotes are part of it. The variable now holds a name
        // of its own and an unknown member with the same key.
        named(project, "Tank").unknownMembers.push_back({"name", "\"Other\""});
        QByteArray written;
        QString error;
        // Writing has to succeed: the clash is left for the next read to report.
        QVERIFY(ProjectJson::write(project, written, error));
        Project back;
        QVERIFY(!ProjectJson::read(written, back, problem));
        QVERIFY2(problem.reason.contains(QStringLiteral("given twice")),
                 qPrintable(problem.reason));
    }

    // Edits of every kind, mixed, over both layouts: what is written reads
    // back to the project edited, and a save of that is written unchanged.
    void mixedEditsReadBack()
    {
        // A fixed seed gives the same edits on every run with the same standard library, so a
        // failing round can be repeated.
        std::mt19937 random(7);
        // Gives a number from 0 to count - 1, so count must be at least 1. The callers see to
        // that: an empty key list takes another path, and the last variable is not removed.
        const auto below = [&random](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(random);
        };
        for (int round = 0; round < 300; ++round) {
            // Even rounds start from the built-in sample, odd ones from the hand-written text.
            const QByteArray text = round % 2 ? handWritten() : SampleProject::builtIn();
            Project project;
            ProjectJson::ReadError problem;
            QVERIFY(ProjectJson::read(text, project, problem));
            // One to four edits per round; each picks its variable anew, so later edits can hit
            // what earlier ones renamed, copied or added.
            for (int edits = 1 + below(4); edits > 0; --edits) {
                QList<Variable> &variables = project.variables;
                // These references are not used again once a case has inserted into or removed
                // from the list, as that may move or destroy the variable they refer to.
                Variable &variable = variables[below(variables.size())];
                RefPropertySet &properties = variable.properties;
                const std::vector<std::string> keys = properties.keys();
                // A variable without properties, such as the hand-written Pump, gets this fixed
                // key, so cases 0 and 1 can give it its first property.
                const std::string key = keys.empty()
                                            ? std::string("Alarming:Lo:Limit")
                                            : keys.at(std::size_t(below(int(keys.size()))));
                switch (below(9)) {
                case 0:
                    // Eighths are exact in binary, from 0 to 1999 / 8 = 249.875, so a difference
                    // after reading back can't be blamed on rounding. A key that held another type
                    // changes type as well.
                    properties.putDouble(key, below(2000) / 8.0);
                    break;
                case 1:
                    // The quotes and the line feed must be escaped in JSON, so this also tries the
                    // writing of strings.
                    properties.putString(key, "text \"" + std::to_string(round) + "\"\n");
                    break;
                case 2:
                    properties.remove(key);
                    break;
                case 3:
                    // With three possible names, a later edit may find the key already there and
                    // overwrite it instead of adding it.
                    properties.putBool("Alarming:New" + std::to_string(below(3)) + ":Enabled",
                                       below(2));
                    break;
                case 4:
                    // Toggles the category, so it is added just when missing and isn't entered
                    // twice.
                    if (properties.hasCategoryName("Alarming"))
                        properties.removeCategoryName("Alarming");
                    else
                        properties.addCategoryName("Alarming");
                    break;
                case 5:
                    variable.name += QStringLiteral("x");
                    break;
                case 6: {
                    // Where a read puts it: members are held in key order.
                    const JsonMember note{
                        "note" + std::to_string(round) + '-' + std::to_string(edits), "[1, 2]"};
                    JsonMembers &members = variable.unknownMembers;
                    // The binary search needs the members sorted by this same comparison, which
                    // inserting at the found place keeps true for the next note. Round and edit
                    // number make the key unique.
                    members.insert(std::lower_bound(members.begin(), members.end(), note,
                                                    [](const JsonMember &a, const JsonMember &b) {
                                                        return a.key < b.key;
                                                    }),
                                   note);
                } break;
                case 7: {
                    // Copied before the insert, since variable refers into the list being changed.
                    // Round and edit number in the new name keep copies from sharing one.
                    Variable added = variable;
                    added.name += QStringLiteral("-copy%1-%2").arg(round).arg(edits);
                    variables.insert(below(variables.size() + 1), added);
                    break;
                }
                default:
                    // Leaves at least one variable, because the next edit draws a row from this
                    // list and can't do so from an empty one.
                    if (variables.size() > 1)
                        variables.removeAt(below(variables.size()));
                    break;
                }
            }
            QByteArray first;
            QString error;
            QVERIFY(ProjectJson::write(project, first, error));
            Project back;
            QVERIFY2(ProjectJson::read(first, back, problem), qPrintable(problem.reason));
            // On failure the whole written text is shown, so the round can be studied without
            // running it again.
            QVERIFY2(back == project, first.constData());
            QByteArray second;
            // The project read back has first as its text and no edits, so saving it must give the
            // same bytes again. This catches a layout that would drift with each save.
            QVERIFY(ProjectJson::write(back, second, error));
            QCOMPARE(second, first);
        }
    }
};

QTEST_GUILESS_MAIN(ProjectSaveKeepsBytesTest)
#include "ProjectSaveKeepsBytesTest.moc"
