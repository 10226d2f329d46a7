// Three-way merge of projects, by variable and property key.

#include "host/app/core/changes/ProjectMerge.h"
#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/SampleProject.h"
#include "tests/core/CoreTesting.h"

#include <QtTest/QtTest>

using namespace orv::host;
using namespace orv::host::app;

namespace {
using Edit = void (*)(Project &);

// Scans from the top and gives the first row of that name, or -1 when there is none. merge()
// builds on the -1 to tell a variable that ours lacks, while removePump and the inserts below use
// the result unchecked. The name is read as Latin-1, so pass plain ASCII.
int rowOf(const Project &project, const char *name)
{
    for (int row = 0; row < project.variables.size(); ++row)
        if (project.variables.at(row).name == QLatin1String(name))
            return row;
    return -1;
}

// Gives a reference into the project's own list, so it holds just until the next insert or removal
// there. The non-const index detaches a list shared with a copy, which is why editing ours or
// theirs leaves base as it was. A wrong name ends the whole test run through qFatal.
Variable &named(Project &project, const char *name)
{
    const int row = rowOf(project, name);
    if (row < 0)
        qFatal("no variable %s", name);
    return project.variables[row];
}

// The sample holds 900 here, so 950 and the 800 below are two different changes of one key, both
// told apart from base.
void tankPriority950(Project &p)
{
    named(p, "TankLevel").properties.putInt("Alarming:HiHi:Priority", 950);
}
void tankPriority800(Project &p)
{
    named(p, "TankLevel").properties.putInt("Alarming:HiHi:Priority", 800);
}
void pumpLimit1400(Project &p)
{
    named(p, "PumpSpeed").properties.putDouble("Alarming:Hi:Limit", 1400);
}
// PumpSpeed must still be in the list: rowOf would give -1 for a missing one, and removeAt needs a
// valid row.
void removePump(Project &p)
{
    p.variables.removeAt(rowOf(p, "PumpSpeed"));
}
void addRecipe(Project &p)
{
    // A copy, not a reference: the rename must not reach BatchName, and the insert below may move
    // the list's elements.
    Variable recipe = named(p, "BatchName");
    recipe.name = QStringLiteral("Recipe");
    // The place is sought by name, so Recipe follows PumpRunning whether or not PumpSpeed was
    // removed before and the rows moved up.
    p.variables.insert(rowOf(p, "PumpRunning") + 1, recipe);
}
// Same name and same place as addRecipe, differing in one key. The copy brings the area "Recipes"
// along from BatchName, and this side replaces it with "Kitchen".
void addRecipeOtherArea(Project &p)
{
    addRecipe(p);
    named(p, "Recipe").properties.putString("Alarming:Status:Area", "Kitchen");
}
void nothing(Project &)
{
}
} // namespace

// Lets a function pointer travel in the test table, for addColumn and QFETCH. It has to stand at
// global scope, outside the unnamed namespace, because it specializes a Qt template there.
Q_DECLARE_METATYPE(Edit)

class ProjectMergeTest : public QObject {
    Q_OBJECT

private slots:
    // The edits of a row each run on their own copy of the sample, so merged has to build the
    // whole expected project and not just what theirs adds. The lambdas are turned into plain
    // function pointers and therefore can't capture anything.
    void merge_data()
    {
        QTest::addColumn<Edit>("ours");
        QTest::addColumn<Edit>("theirs");
        QTest::addColumn<Edit>("merged"); // applied to base
        QTest::addColumn<QStringList>("conflicts");
        QTest::newRow("nothing changed")
            << Edit(nothing) << Edit(nothing) << Edit(nothing) << QStringList();
        QTest::newRow("different alarms")
            << Edit(tankPriority950) << Edit(pumpLimit1400) << Edit([](Project &p) {
                   tankPriority950(p);
                   pumpLimit1400(p);
               })
            << QStringList();
        // Equal results on both sides count as one change: 900 became 950 twice, and no conflict
        // is reported.
        QTest::newRow("the same change on both sides")
            << Edit(tankPriority950) << Edit(tankPriority950) << Edit(tankPriority950)
            << QStringList();
        QTest::newRow("one setting changed differently")
            << Edit(tankPriority950) << Edit(tankPriority800) << Edit(tankPriority950)
            << QStringList{"TankLevel: \"Alarming:HiHi:Priority\": base int 900, ours int 950, "
                           "theirs int 800; ours kept"};
        // Both sides change TankLevel, yet no key or member is touched by both, so the merge has
        // to work below the level of a whole variable. The expected edit runs the changes of ours
        // first, then those of theirs.
        QTest::newRow("keys of one variable, both sides") << Edit([](Project &p) {
            named(p, "TankLevel").properties.remove("Alarming:Hi:Name");
            named(p, "TankLevel").dataType = 0;
        }) << Edit([](Project &p) {
            named(p, "TankLevel").properties.removeCategoryName("Alarming");
            named(p, "TankLevel").unknownMembers.push_back({"note", "1"});
            named(p, "TankLevel").properties.putBool("Alarming:Hi:Enabled", false);
        }) << Edit([](Project &p) {
            Variable &tank = named(p, "TankLevel");
            tank.properties.remove("Alarming:Hi:Name");
            tank.dataType = 0;
            tank.properties.removeCategoryName("Alarming");
            tank.unknownMembers.push_back({"note", "1"});
            tank.properties.putBool("Alarming:Hi:Enabled", false);
        }) << QStringList();
        // The texts name the types by word: 0 reads as Float and 5 as UInt16, against the base's
        // Double.
        QTest::newRow("data types changed differently")
            << Edit([](Project &p) { named(p, "TankLevel").dataType = 0; })
            << Edit([](Project &p) { named(p, "TankLevel").dataType = 5; })
            << Edit([](Project &p) { named(p, "TankLevel").dataType = 0; })
            << QStringList{"TankLevel: data type: base Double, ours Float, theirs UInt16; ours "
                           "kept"};
        QTest::newRow("removed by theirs")
            << Edit(tankPriority950) << Edit(removePump) << Edit([](Project &p) {
                   tankPriority950(p);
                   removePump(p);
               })
            << QStringList();
        // Unlike the row before, ours has touched PumpSpeed, so the removal by theirs no longer
        // goes through silently. The variable stays with the limit 1400 and the clash is reported.
        QTest::newRow("removed by theirs, changed by ours")
            << Edit(pumpLimit1400) << Edit(removePump) << Edit(pumpLimit1400)
            << QStringList{"PumpSpeed: the variable: base present, ours changed, theirs "
                           "removed; ours kept"};
        // The mirror case: ours' removal stands, and the limit 1400 set by theirs survives in
        // neither the merged project nor the text, which just says that theirs changed the
        // variable.
        QTest::newRow("removed by ours, changed by theirs")
            << Edit(removePump) << Edit(pumpLimit1400) << Edit(removePump)
            << QStringList{"PumpSpeed: the variable: base present, ours removed, theirs "
                           "changed; ours kept"};
        // Ours has one row less than theirs here, so a row number taken from theirs would put
        // Recipe one place too low. It must land right behind PumpRunning.
        QTest::newRow("added by theirs, where theirs has it")
            << Edit(removePump) << Edit(addRecipe) << Edit([](Project &p) {
                   removePump(p);
                   addRecipe(p);
               })
            << QStringList();
        // Both insert directly behind PumpRunning. The expected order is PumpRunning, Recipe,
        // Mixer, so the outcome doesn't hang on which names the sides chose.
        QTest::newRow("added by each at one place: ours first")
            << Edit(addRecipe) << Edit([](Project &p) {
                   Variable mixer = named(p, "BatchName");
                   mixer.name = QStringLiteral("Mixer");
                   p.variables.insert(rowOf(p, "PumpRunning") + 1, mixer);
               })
            << Edit([](Project &p) {
                   addRecipe(p);
                   Variable mixer = named(p, "BatchName");
                   mixer.name = QStringLiteral("Mixer");
                   p.variables.insert(rowOf(p, "Recipe") + 1, mixer);
               })
            << QStringList();
        QTest::newRow("added by both alike")
            << Edit(addRecipe) << Edit(addRecipe) << Edit(addRecipe) << QStringList();
        // Two additions of one name are merged key by key, with the base shown as missing. The
        // keys that agree raise nothing, and the area alone gives a conflict.
        QTest::newRow("added by both with different content")
            << Edit(addRecipe) << Edit(addRecipeOtherArea) << Edit(addRecipe)
            << QStringList{"Recipe: \"Alarming:Status:Area\": base missing, ours string "
                           "\"Recipes\", theirs string \"Kitchen\"; ours kept"};
        QTest::newRow("the project's members and choices") << Edit([](Project &p) {
            p.unknownMembers.push_back({"owner", "1"});
        }) << Edit([](Project &p) {
            p.catalog.setChoices("Alarming", "Alarming:Boolean:AlarmOn", {"On", "Off"});
        }) << Edit([](Project &p) {
            p.unknownMembers.push_back({"owner", "1"});
            p.catalog.setChoices("Alarming", "Alarming:Boolean:AlarmOn", {"On", "Off"});
        }) << QStringList();
    }

    void merge()
    {
        QFETCH(Edit, ours);
        QFETCH(Edit, theirs);
        QFETCH(Edit, merged);
        QFETCH(QStringList, conflicts);
        // Ours, theirs and expected all start as copies of this one value, so every difference
        // between them comes from the row's edits.
        const Project base = apptest::sampleProject();
        Project oursProject = base;
        ours(oursProject);
        Project theirsProject = base;
        theirs(theirsProject);
        Project expected = base;
        merged(expected);
        const ProjectMerge::Result result = ProjectMerge::merge(base, oursProject, theirsProject);
        QStringList texts;
        for (const ProjectMerge::Conflict &conflict : result.conflicts)
            texts.append(ProjectMerge::text(conflict));
        // Compares the readable texts, so both the number and the order of the conflicts count.
        QCOMPARE(texts, conflicts);
        // Has to come before the loop: a failed QCOMPARE leaves the function, so at(row) can't run
        // past the end of a shorter merged list.
        QCOMPARE(result.merged.variables.size(), expected.variables.size());
        for (int row = 0; row < expected.variables.size(); ++row) {
            // The name goes first so that a variable in the wrong place is reported by name,
            // before the contents are compared.
            QCOMPARE(result.merged.variables.at(row).name, expected.variables.at(row).name);
            QVERIFY2(result.merged.variables.at(row) == expected.variables.at(row),
                     qPrintable(expected.variables.at(row).name));
        }
        // Covers what the loop doesn't look at, such as the project's own unknown members and the
        // catalog's choices.
        QVERIFY(result.merged == expected);
        // Written over ours' text, each variable where ours' of its name stood.
        QCOMPARE(result.merged.source, oursProject.source);
        for (const Variable &variable : result.merged.variables) {
            // A variable that came from theirs alone has no row in ours and must carry -1. With
            // PumpSpeed removed by ours and Recipe added by theirs, Recipe expects -1 and
            // TankLevel the index it has in ours.
            const int row = rowOf(oursProject, variable.name.toUtf8().constData());
            const int expectedIndex = row < 0 ? -1 : oursProject.variables.at(row).sourceIndex;
            QCOMPARE(variable.sourceIndex, expectedIndex);
        }
    }
};

// Runs without a GUI application, as nothing here draws or measures text.
QTEST_GUILESS_MAIN(ProjectMergeTest)
#include "ProjectMergeTest.moc"
