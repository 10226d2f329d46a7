// Alarm profiles in the project file: read with the file's faults named,
// written so that a change to one profile touches only its own lines, and a
// file without profiles keeps its bytes.

#include "host/app/core/alarms/AlarmProfiles.h"
#include "CoreTesting.h"
#include "host/app/core/changes/ProjectDiff.h"
#include "host/app/core/changes/ProjectMerge.h"
#include "host/app/core/changes/ProjectText.h"
#include "host/app/core/project/ProjectFile.h"

#include <QJsonDocument>

#include <limits>

using namespace apptest;

// QTest columns and QFETCH hold QList<AlarmProfile>, which Qt can store only when the element type
// is declared. The macro specialises a Qt template, so it stands outside the namespaces and takes
// the fully qualified name.
Q_DECLARE_METATYPE(orv::host::app::AlarmProfile)

namespace {
// The tests compare written bytes with this text, so its layout is part of what they check: four
// spaces per level, keys in sorted order and a newline at the end. It has no "alarmProfiles"
// member, which the tests add themselves.
const QByteArray plain = "{\n"
                         "    \"format\": \"alarming-project\",\n"
                         "    \"variables\": [\n"
                         "        {\n"
                         "            \"dataType\": \"Double\",\n"
                         "            \"name\": \"Tank\"\n"
                         "        }\n"
                         "    ],\n"
                         "    \"version\": 1\n"
                         "}\n";

// The table is left at its default, which the expected texts below show as Analog. A test that
// needs another table sets it afterwards.
AlarmProfile profile(const QString &name, double limit)
{
    AlarmProfile made;
    made.name = name;
    made.settings.putBool("Alarming:HiHi:Enabled", true);
    made.settings.putDouble("Alarming:HiHi:Limit", limit);
    made.settings.addCategoryName("Alarming");
    return made;
}

// A text that cannot be read gives only a warning here, and the project is returned all the same.
// The caller finds out through its own comparisons, with the reason in the test's output.
Project readText(const QByteArray &text)
{
    Project project;
    ProjectJson::ReadError error;
    if (!ProjectJson::read(text, project, error))
        qWarning() << error.reason;
    return project;
}

// The lines of after that are not in before, and those of before not in after.
QStringList changedLines(const QByteArray &before, const QByteArray &after)
{
    const QStringList a = QString::fromUtf8(before).split(QLatin1Char('\n'));
    const QStringList b = QString::fromUtf8(after).split(QLatin1Char('\n'));
    // The common lines are counted from the top first, and whatever this takes is no longer open
    // to the count from the bottom.
    int head = 0;
    while (head < a.size() && head < b.size() && a.at(head) == b.at(head))
        ++head;
    // The limit of size minus head keeps a line from being counted at both ends. With before "x,
    // x" and after "x", head is 1 and nothing of after is left, so tail stays 0 and one "x" is
    // reported as removed.
    int tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a.at(a.size() - 1 - tail) == b.at(b.size() - 1 - tail))
        ++tail;
    // Everything between head and tail is reported as one block, removed lines before added ones.
    // Two edits far apart would therefore bring the untouched lines between them along, on both
    // sides. Trimming hides the indentation, so a change of indentation alone shows as two equal
    // texts.
    QStringList changed;
    for (int i = head; i < a.size() - tail; ++i)
        changed << QStringLiteral("- ") + a.at(i).trimmed();
    for (int i = head; i < b.size() - tail; ++i)
        changed << QStringLiteral("+ ") + b.at(i).trimmed();
    return changed;
}
} // namespace

class AlarmProfilesTest : public QObject {
    Q_OBJECT

private slots:
    // A project written anew holds its profiles in the layout of the rest.
    void profilesRoundTrip()
    {
        Project project = readText(plain);
        // The project came from a text. Without its source it is laid out from scratch instead of
        // following what was read.
        project.source.reset();
        project.profiles = {profile(QStringLiteral("High"), 90),
                            profile(QStringLiteral("Low"), 10)};
        // The second profile differs from the first in table, category and an extra member, so the
        // round trip also covers a profile without the category and a member the reader does not
        // know.
        project.profiles[1].table = AlarmTable::Boolean;
        project.profiles[1].settings.removeCategoryName("Alarming");
        project.profiles[1].unknownMembers.push_back({"note", "\"kept\""});
        const QByteArray text = written(project);
        // Qt's own indented output of the same data is the yardstick: sorted keys and four spaces
        // per level. Any departure in spacing, key order or number format fails here.
        QCOMPARE(text, QJsonDocument::fromJson(text).toJson(QJsonDocument::Indented));
        const Project back = readText(text);
        QVERIFY(back.profiles == project.profiles);
        // Reading and writing without an edit in between must give the same bytes.
        QCOMPARE(written(back), text);
    }

    // Each edit of a file's profiles changes only the lines it must.
    void editTouchesItsOwnLines_data()
    {
        QTest::addColumn<QList<AlarmProfile>>("before");
        QTest::addColumn<QList<AlarmProfile>>("after");
        QTest::addColumn<QStringList>("changed");
        const AlarmProfile high = profile(QStringLiteral("High"), 90);
        const AlarmProfile low = profile(QStringLiteral("Low"), 10);
        AlarmProfile higher = high;
        higher.settings.putDouble("Alarming:HiHi:Limit", 95);
        QTest::newRow("none kept")
            << QList<AlarmProfile>() << QList<AlarmProfile>() << QStringList();
        // Only the limit of High goes from 90 to 95, so a single line is replaced and Low must not
        // appear at all.
        QTest::newRow("one changed")
            << QList<AlarmProfile>{high, low} << QList<AlarmProfile>{higher, low}
            << QStringList{"- \"value\": 90", "+ \"value\": 95"};
        // The first "}," is the end of High, which loses its comma because it is now the last
        // element. The closing brace of Low is missing from the list: changedLines matches it from
        // the bottom with the brace that now ends High. The two closing braces at the end belong
        // to the limit and to "properties".
        QTest::newRow("last removed") << QList<AlarmProfile>{high, low} << QList<AlarmProfile>{high}
                                      << QStringList{"- },",
                                                     "- {",
                                                     "- \"alarmTable\": \"Analog\",",
                                                     "- \"categories\": [",
                                                     "- \"Alarming\"",
                                                     "- ],",
                                                     "- \"name\": \"Low\",",
                                                     "- \"properties\": {",
                                                     "- \"Alarming:HiHi:Enabled\": {",
                                                     "- \"type\": \"bool\",",
                                                     "- \"value\": true",
                                                     "- },",
                                                     "- \"Alarming:HiHi:Limit\": {",
                                                     "- \"type\": \"double\",",
                                                     "- \"value\": 10",
                                                     "- }",
                                                     "- }"};
    }

    void editTouchesItsOwnLines()
    {
        QFETCH(QList<AlarmProfile>, before);
        QFETCH(QList<AlarmProfile>, after);
        QFETCH(QStringList, changed);
        // The old text is made first and then read back, so that the edit is applied to a project
        // that came from a file. Setting the new profiles on the first project would only test
        // writing from scratch.
        Project made = readText(plain);
        made.source.reset();
        made.profiles = before;
        const QByteArray old = written(made);
        Project project = readText(old);
        project.profiles = after;
        const QByteArray now = written(project);
        // Joined into one string, a failure shows both lists whole; compared as lists, QCOMPARE
        // would point out only the first difference.
        QCOMPARE(changedLines(old, now).join(QLatin1Char('|')), changed.join(QLatin1Char('|')));
        QVERIFY(readText(now).profiles == after);
    }

    // A file without profiles gets the member where the sorted keys put it,
    // and loses it again with the last profile: its bytes come back.
    void fileWithoutProfilesKeepsItsBytes()
    {
        Project project = readText(plain);
        QCOMPARE(written(project), plain);
        project.profiles = {profile(QStringLiteral("High"), 90)};
        const QByteArray with = written(project);
        // "alarmProfiles" sorts before "format", so the member belongs directly behind the opening
        // brace.
        QVERIFY2(with.startsWith("{\n    \"alarmProfiles\": [\n        {\n"), with.constData());
        // mid(1) drops only the opening brace. All the rest of the old text must follow the new
        // member byte for byte.
        QVERIFY(with.endsWith(plain.mid(1)));
        // The profiles are cleared in a project read from the longer text, so the writer has to
        // take the member out again and not just leave it unadded.
        Project again = readText(with);
        QVERIFY(again.profiles == project.profiles);
        again.profiles.clear();
        QCOMPARE(written(again), plain);
    }

    void invalidProfilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("profiles");
        QTest::addColumn<QStringList>("expected");
        const QByteArray high = "{\"name\": \"High\", \"alarmTable\": \"Analog\"}";
        QTest::newRow("name used twice")
            << "[" + high + ",\n " + high + "]"
            << QStringList{":3:2:", "alarm profile \"High\": the name is used twice"};
        QTest::newRow("key twice")
            << QByteArray("[{\"name\": \"High\",\n \"name\": \"Low\", \"alarmTable\": \"Analog\"}]")
            << QStringList{":3:2:", "alarm profile \"High\": key \"name\" is given twice"};
        QTest::newRow("property twice")
            << QByteArray("[{\"name\": \"High\", \"alarmTable\": \"Analog\", \"properties\": {"
                          "\"Alarming:HiHi:Limit\": {\"type\": \"double\", \"value\": 1},\n"
                          "\"Alarming:HiHi:Limit\": {\"type\": \"double\", \"value\": 2}}}]")
            << QStringList{":3:1:", "key \"Alarming:HiHi:Limit\" is given twice"};
        QTest::newRow("not a list")
            << QByteArray("{\"High\": [{}]}")
            << QStringList{":2:1:", "key \"alarmProfiles\": expected a list, found an object"};
        // With no name to show, the message identifies the profile by its place in the list,
        // counted from 1.
        QTest::newRow("no name") << QByteArray("[{\"alarmTable\": \"Analog\"}]")
                                 << QStringList{"alarm profile 1: key \"name\""};
        QTest::newRow("unknown table")
            << QByteArray("[{\"name\": \"High\", \"alarmTable\": \"Double\"}]")
            << QStringList{"alarm profile \"High\": key \"alarmTable\"", "Analog, Boolean"};
        // "Alarming" beside it does not help: one foreign category is enough for a refusal.
        QTest::newRow("another category")
            << QByteArray("[{\"name\": \"High\", \"alarmTable\": \"Analog\", \"categories\": "
                          "[\"Alarming\", \"Trend\"]}]")
            << QStringList{"alarm profile \"High\": key \"categories\""};
        // Type and value are well formed here, so the prefix of the key is the only ground for the
        // refusal.
        QTest::newRow("a property of another page")
            << QByteArray("[{\"name\": \"High\", \"alarmTable\": \"Analog\", \"properties\": "
                          "{\"Trend:Rate\": {\"type\": \"int\", \"value\": 1}}}]")
            << QStringList{"alarm profile \"High\": key \"Trend:Rate\""};
        // The text "9" is not converted to a number, although it would make one.
        QTest::newRow("a value of the wrong type")
            << QByteArray("[{\"name\": \"High\", \"alarmTable\": \"Analog\", \"properties\": "
                          "{\"Alarming:HiHi:Limit\": {\"type\": \"double\", \"value\": \"9\"}}}]")
            << QStringList{"key \"Alarming:HiHi:Limit\"", "expected a number"};
    }

    void invalidProfilesAreRefused()
    {
        QFETCH(QByteArray, profiles);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("profiles.json"));
        // The line break before "alarmProfiles" fixes the positions expected in the data; moving
        // it shifts every line and column there.
        writeAll(path, "{\"format\": \"alarming-project\", \"version\": 1, \"variables\": [],\n"
                       "\"alarmProfiles\": " +
                           profiles + "}");
        Project project;
        QString error;
        QVERIFY(!ProjectFile::load(path, project, error));
        for (const QString &part : expected)
            QVERIFY2(error.contains(part), qPrintable(error + " lacks " + part));
    }

    // A number that JSON cannot carry is refused before anything is written,
    // named with its owner, and the file on disk stays as it was.
    void unwritableNumberIsNamed_data()
    {
        QTest::addColumn<bool>("inProfile");
        QTest::addColumn<QString>("expected");
        QTest::newRow("variable") << false
                                  << "variable \"Tank\": key \"Alarming:HiHi:Limit\": the value is "
                                     "not a finite number";
        QTest::newRow("profile") << true
                                 << "alarm profile \"High\": key \"Alarming:HiHi:Limit\": the "
                                    "value is not a finite number";
    }

    // The valid profile is present in both rows, so the owner named in the message must be the one
    // that really holds the bad number.
    void unwritableNumberIsNamed()
    {
        QFETCH(bool, inProfile);
        QFETCH(QString, expected);
        Project project = readText(plain);
        project.profiles = {profile(QStringLiteral("High"), 90)};
        // Both branches are lvalues of the same type, so the reference reaches into the project
        // itself. Held by value, the infinity would land in a copy and the write would succeed.
        RefPropertySet &settings = inProfile ? project.profiles[0].settings
                                             : project.variables[0].properties;
        settings.putDouble("Alarming:HiHi:Limit", std::numeric_limits<double>::infinity());
        QByteArray text;
        QString error;
        QVERIFY(!ProjectJson::write(project, text, error));
        QCOMPARE(error, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.json"));
        // A good file is put in place first, so that a save which opened or emptied it before
        // checking the numbers would be noticed.
        writeAll(path, plain);
        QVERIFY(!ProjectFile::save(path, project, error));
        // The save puts its own words in front, but the reason must be the one the write gave.
        QVERIFY2(error.endsWith(": not saved: " + expected), qPrintable(error));
        QCOMPARE(readAll(path), plain);
    }

    // Three-way merges of profiles as of variables: each side's change is
    // taken, one changed differently on both sides keeps ours and is a
    // conflict; the merged project writes its profiles.
    void mergeKeepsProfiles_data()
    {
        QTest::addColumn<QList<AlarmProfile>>("ours");
        QTest::addColumn<QList<AlarmProfile>>("theirs");
        QTest::addColumn<QList<AlarmProfile>>("merged");
        QTest::addColumn<QStringList>("conflicts");
        const AlarmProfile high = profile(QStringLiteral("High"), 90);
        const AlarmProfile low = profile(QStringLiteral("Low"), 10);
        const AlarmProfile mid = profile(QStringLiteral("Mid"), 50);
        AlarmProfile higher = high;
        higher.settings.putDouble("Alarming:HiHi:Limit", 95);
        AlarmProfile highest = high;
        highest.settings.putDouble("Alarming:HiHi:Limit", 99);
        AlarmProfile named = high;
        named.settings.putString("Alarming:HiHi:Name", "Overfill");
        AlarmProfile both = higher;
        both.settings.putString("Alarming:HiHi:Name", "Overfill");
        using List = QList<AlarmProfile>;
        // base: High and Low
        QTest::newRow("theirs add")
            << List{high, low} << List{high, low, mid} << List{high, low, mid} << QStringList();
        // Ours changes the limit to 95 and theirs adds a name to the same profile. The merge works
        // key by key, so both arrive and there is no conflict.
        QTest::newRow("each side one key")
            << List{higher, low} << List{named, low} << List{both, low} << QStringList();
        // Ours left Low as it was in the base, so its removal by theirs is taken without a
        // conflict, while our limit of 95 stays.
        QTest::newRow("theirs remove")
            << List{higher, low} << List{high} << List{higher} << QStringList();
        QTest::newRow("both changed one value")
            << List{higher, low} << List{highest, low} << List{higher, low}
            << QStringList{"alarm profile \"High\": \"Alarming:HiHi:Limit\": base double 90, "
                           "ours double 95, theirs double 99; ours kept"};
        // Unlike Low in the row above, High was changed by ours. Its removal is therefore a
        // conflict, and the changed profile stays.
        QTest::newRow("changed and removed")
            << List{higher, low} << List{low} << List{higher, low}
            << QStringList{"alarm profile \"High\": the profile: base present, ours changed, "
                           "theirs removed; ours kept"};
        // The table is merged apart from the settings. Both sides changed it, so ours, Boolean,
        // stays with a conflict; the limit was changed by theirs only, so 95 is taken. The result
        // is a Boolean profile with the limit 95.
        AlarmProfile boolean = high;
        boolean.table = AlarmTable::Boolean;
        AlarmProfile bits = higher;
        bits.table = AlarmTable::BitArray;
        AlarmProfile booleanHigher = higher;
        booleanHigher.table = AlarmTable::Boolean;
        QTest::newRow("tables")
            << List{boolean, low} << List{bits, low} << List{booleanHigher, low}
            << QStringList{"alarm profile \"High\": alarm table: base Analog, ours Boolean, "
                           "theirs BitArray; ours kept"};
    }

    void mergeKeepsProfiles()
    {
        QFETCH(QList<AlarmProfile>, ours);
        QFETCH(QList<AlarmProfile>, theirs);
        QFETCH(QList<AlarmProfile>, merged);
        QFETCH(QStringList, conflicts);
        Project base = readText(plain);
        base.source.reset();
        base.profiles = {profile(QStringLiteral("High"), 90), profile(QStringLiteral("Low"), 10)};
        // Ours is written and read back before the merge, so it enters like a project opened from
        // a file, whereas base and theirs have no source.
        Project oursProject = readText(written(base));
        oursProject.profiles = ours;
        Project theirsProject = base;
        theirsProject.profiles = theirs;
        const ProjectMerge::Result result =
            ProjectMerge::merge(base, readText(written(oursProject)), theirsProject);
        QStringList texts;
        for (const ProjectMerge::Conflict &conflict : result.conflicts)
            texts << ProjectMerge::text(conflict);
        QCOMPARE(texts, conflicts);
        QVERIFY(result.merged.profiles == merged);
        // Equal profiles in memory are not enough: the merged project must also write them, and
        // reading that text must give them back.
        QVERIFY(readText(written(result.merged)).profiles == merged);
    }

    // The comparison and the text form name every profile's settings as the
    // alarms page shows them.
    void diffAndTextShowProfiles()
    {
        Project before = readText(plain);
        const Variable tank = sampleProject().variables.first();
        // Takes the alarm settings of the sample variable under a new name and sets only the HI
        // limit, so profiles made by it differ in nothing but name and limit.
        const auto fromTank = [&tank](const char *name, double limit) {
            AlarmProfile made = profileOf(tank, QString::fromLatin1(name));
            made.settings.putDouble("Alarming:Hi:Limit", limit);
            return made;
        };
        before.profiles = {fromTank("High", 90), fromTank("Low", 10)};
        Project after = before;
        after.profiles[0].settings.putDouble("Alarming:Hi:Limit", 95);
        // Low leaves index 1 and Mid takes its place. The comparison must report one removed and
        // one added, which shows that profiles are matched by name and not by position.
        after.profiles.removeAt(1);
        after.profiles.append(fromTank("Mid", 50));
        QStringList lines;
        for (const ProjectDiff::Difference &difference : ProjectDiff::compare(before, after))
            lines << ProjectDiff::line(difference);
        QCOMPARE(lines.join(QLatin1Char('|')),
                 QStringLiteral("alarm profile \"High\": HI: limit: 90 -> 95|"
                                "alarm profile \"Low\": removed|alarm profile \"Mid\": added"));

        QByteArray text;
        QBuffer out(&text);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(ProjectText::write(after, out));
        // The newline closes each text, so "limit: 95" cannot be met by a longer number such as
        // 95.5.
        for (const char *line :
             {"alarm profile \"High\": alarm table: Analog\n",
              "alarm profile \"High\": Alarming: included\n",
              "alarm profile \"High\": HI: limit: 95\n", "alarm profile \"Mid\": HI: limit: 50\n"})
            QVERIFY2(text.contains(line), text.constData());
    }

    // What a profile takes from a variable, and where its apply is refused:
    // the paste's rules.
    void applyTakesThePastesRules()
    {
        Project project = sampleProject();
        // The first row of each table is searched for, with -1 for not found, so the test does not
        // depend on the order of the sample's variables.
        int analog = -1;
        int boolean = -1;
        for (int row = 0; row < project.variables.size(); ++row) {
            const AlarmTable table = alarmTableOf(project.variables.at(row).dataType);
            if (table == AlarmTable::Analog && analog < 0)
                analog = row;
            if (table == AlarmTable::Boolean && boolean < 0)
                boolean = row;
        }
        QVERIFY(analog >= 0 && boolean >= 0);
        Variable source = project.variables.at(analog);
        // A property outside the alarms is added so that it can be seen to stay out of the
        // profile.
        source.properties.putString("Other:Unit", "m");
        const AlarmProfile made = profileOf(source, QStringLiteral("P"));
        QCOMPARE(made.table, AlarmTable::Analog);
        QVERIFY(!made.settings.contains("Other:Unit"));
        for (const std::string &key : made.settings.keys())
            QCOMPARE(source.properties.value(key), made.settings.value(key));

        // Copied from the analog variable, the target has a data type that fits the profile. Its
        // properties are emptied, so any alarm setting found later must come from the profile, and
        // its own unit "l" differs from the source's "m".
        Variable target = project.variables.at(analog);
        target.name = QStringLiteral("Target");
        target.properties = RefPropertySet();
        target.properties.putString("Other:Unit", "l");
        project.variables.append(target);
        // Two rows are asked for: the Boolean one, whose table does not match the Analog profile,
        // and the last one, which is the target just appended.
        const AlarmPaste paste =
            applyAlarmProfile(made, project, {boolean, int(project.variables.size()) - 1});
        QCOMPARE(paste.skipped, QStringList{project.variables.at(boolean).name});
        QCOMPARE(paste.changes.size(), 1);
        const RefPropertySet &after = paste.changes.first().second.properties;
        // Applying replaces alarm settings only; the target keeps its own unit.
        QCOMPARE(after.stringValue("Other:Unit"), std::optional<std::string>("l"));
        // A profile taken back from the changed variable equals the one applied, so nothing was
        // lost or added. It gets the same name "P" because the name takes part in the comparison.
        QCOMPARE(profileOf(paste.changes.first().second, QStringLiteral("P")), made);
    }
};

// The tests run under a plain QCoreApplication, so code they reach must not need a window or other
// GUI classes.
QTEST_GUILESS_MAIN(AlarmProfilesTest)
#include "AlarmProfilesTest.moc"
