// Comparing projects setting by setting, and the text form git compares.

#include "host/app/core/changes/ProjectDiff.h"
#include "host/app/core/changes/DiffReport.h"
#include "host/app/core/changes/ProjectText.h"
#include "host/app/core/changes/VariableSettings.h"
#include "host/app/core/models/DiffTableModel.h"
#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/SampleProject.h"
#include "tests/core/CoreTesting.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QtTest/QtTest>

using namespace orv::host;
using namespace orv::host::app;

namespace {
using Edit = void (*)(Project &);

// Returns a reference into the project's own list, so an edit through it changes the project. The
// reference is valid only until variables are added or removed. A name that is not there ends the
// program, which is why no return follows the loop.
Variable &named(Project &project, const char *name)
{
    for (Variable &variable : project.variables)
        if (variable.name == QLatin1String(name))
            return variable;
    qFatal("no variable %s", name);
}

// Turns the differences into the one-line form in which the rows of compare_data() state them,
// keeping their order.
QStringList lines(const QList<ProjectDiff::Difference> &differences)
{
    QStringList out;
    for (const ProjectDiff::Difference &difference : differences)
        out.append(ProjectDiff::line(difference));
    return out;
}

// Writes the project's text form into memory and splits it into lines. A failure ends the program
// through qFatal because QVERIFY returns without a value and cannot be used in a function that
// returns one.
QStringList textOf(const Project &project)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!ProjectText::write(project, buffer))
        qFatal("the text form was not written");
    return QString::fromUtf8(buffer.data()).split(QLatin1Char('\n'));
}
} // namespace

// Lets a plain function pointer be a column of the test table. The lambdas in the rows capture
// nothing, so they convert to it, but the conversion must be written out because the stream
// operator would otherwise take the lambda's own type.
Q_DECLARE_METATYPE(Edit)

class ProjectDiffTest : public QObject {
    Q_OBJECT

private slots:
    // Each row holds an edit and the lines expected when the edited copy is compared with the
    // sample. The lines have the form variable, alarm, setting, then the old and the new value;
    // the alarm is left out for a setting of the variable itself.
    void compare_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("equal") << Edit([](Project &) {}) << QStringList();
        QTest::newRow("a limit, as the page shows it") << Edit([](Project &p) {
            named(p, "TankLevel").properties.putDouble("Alarming:HiHi:Limit", 90.5);
        }) << QStringList{"TankLevel: HI_HI: limit: 95 -> 90.5"};
        // The page holds a priority to 0 to 1000: a stored 5000 shows as 1000.
        QTest::newRow("a priority beyond the page's range, as the page shows it")
            << Edit([](Project &p) {
                   named(p, "TankLevel").properties.putInt("Alarming:HiHi:Priority", 5000);
               })
            << QStringList{"TankLevel: HI_HI: priority: 900 -> 1000"};
        // PumpRunning is edited first but reported last: the order of the result follows the
        // project, not the order of the edits.
        QTest::newRow("settings of two variables, in the project's order")
            << Edit([](Project &p) {
                   named(p, "PumpRunning").properties.putString("Alarming:Boolean:AlarmOn", "High");
                   named(p, "TankLevel").properties.putBool("Alarming:Hi:Enabled", false);
                   named(p, "TankLevel").properties.putBool("Alarming:EventOnDataChange", true);
               })
            << QStringList{"TankLevel: HI: enabled: true -> false",
                           "TankLevel: event on value change: false -> true",
                           "PumpRunning: Boolean: alarm on: Low -> High"};
        QTest::newRow("a text with a line break stays on its line")
            << Edit([](Project &p) {
                   // The break is written as a backslash and an n, so that one setting remains one
                   // line and a line-by-line comparison stays possible.
                   named(p, "BatchName")
                       .properties.putString("Alarming:Status:Description", "one\ntwo");
               })
            << QStringList{"BatchName: Bad Status: description: The batch system does not "
                           "answer -> one\\ntwo"};
        // The data type is stored as a number, and 0 is shown by its name, Float.
        QTest::newRow("data type") << Edit([](Project &p) { named(p, "TankLevel").dataType = 0; })
                                   << QStringList{"TankLevel: data type: Double -> Float"};
        QTest::newRow("removed and added where the other project has it") << Edit([](Project &p) {
            // This must be a copy and not a reference, since removing a variable below shifts the
            // list. BatchName itself stays, so Recipe counts as added and not as renamed.
            Variable added = named(p, "BatchName");
            added.name = QStringLiteral("Recipe");
            // Position 1 is PumpSpeed. After the removal PumpRunning moves up to 1, and Recipe
            // goes in behind it at 2.
            p.variables.removeAt(1);
            p.variables.insert(2, added);
        }) << QStringList{"PumpSpeed: removed", "Recipe: added"};
        // What the page does not show is still compared, so nothing stored can change unnoticed.
        // Properties are listed by key and not in the order they were set, with their type before
        // the value; the project's own members come after those of the variables.
        QTest::newRow("properties and members the page does not show, by key")
            << Edit([](Project &p) {
                   Variable &tank = named(p, "TankLevel");
                   tank.properties.putString("Vendor:Tag", "T1");
                   tank.properties.addCategoryName("Vendor");
                   tank.properties.putUInt("Alarming:HiHi:Unknown", 3);
                   // The member's value is raw JSON text, so a string carries its own quotation
                   // marks, and these appear in the result too.
                   tank.unknownMembers.push_back({"note", "\"new\""});
                   p.unknownMembers.push_back({"owner", "1"});
               })
            << QStringList{"TankLevel: category \"Vendor\": \"\" -> included",
                           "TankLevel: property \"Alarming:HiHi:Unknown\": \"\" -> uint 3",
                           "TankLevel: property \"Vendor:Tag\": \"\" -> string \"T1\"",
                           "TankLevel: member \"note\": \"\" -> \"new\"",
                           "member \"owner\": \"\" -> 1"};
    }

    // Every difference is also a line of each side's text form, so that git's
    // diff of the text forms shows the same.
    void compare()
    {
        QFETCH(Edit, edit);
        QFETCH(QStringList, expected);
        const Project before = apptest::sampleProject();
        Project after = before;
        // The edit works on a second copy, which leaves the project it is compared with untouched.
        edit(after);
        const QList<ProjectDiff::Difference> found = ProjectDiff::compare(before, after);
        QCOMPARE(lines(found), expected);
        const QStringList beforeText = textOf(before);
        const QStringList afterText = textOf(after);
        for (const ProjectDiff::Difference &difference : found) {
            // Only a changed setting has a single line to look for; a variable added or removed as
            // a whole does not.
            if (difference.kind != ProjectDiff::Difference::Changed)
                continue;
            const QString path =
                settingPath({difference.variable, difference.alarm, difference.setting, QString()});
            const auto lineOf = [&path](const QString &value) {
                return value.isEmpty() ? path + QLatin1Char(':')
                                       : path + QStringLiteral(": ") + lineValue(value);
            };
            // For a limit changed from 95 to 90.5 the old text must hold "TankLevel: HI_HI: limit:
            // 95" and the new one the same path with 90.5. An empty value is not looked up, since
            // a property that is absent on one side reads as empty as well.
            if (!difference.before.isEmpty())
                QVERIFY2(beforeText.contains(lineOf(difference.before)),
                         qPrintable(lineOf(difference.before)));
            if (!difference.after.isEmpty())
                QVERIFY2(afterText.contains(lineOf(difference.after)),
                         qPrintable(lineOf(difference.after)));
        }
    }

    void textIsStable()
    {
        // The sample is read and written twice, and both texts must be equal: a line that moved or
        // varied between runs would show in git as a change nobody made.
        const QStringList text = textOf(apptest::sampleProject());
        QCOMPARE(textOf(apptest::sampleProject()), text);
        QVERIFY(text.contains(QStringLiteral("TankLevel: HI_HI: priority: 900")));
        // A setting without a value keeps its line, which ends at the colon with no space after
        // it.
        QVERIFY(text.contains(QStringLiteral("PumpSpeed: HI_HI: area:")));
        // The HI_HI alarm has nine settings in the text form, so a setting added to the page or
        // dropped from it changes this number.
        QCOMPARE(text.filter(QStringLiteral("TankLevel: HI_HI: ")).size(), 9);
    }

    void reports_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("expected");
        // The report begins with a byte order mark, by which spreadsheets recognise UTF-8, and its
        // lines end in CR LF. An apostrophe before =1+1 makes it text instead of a formula, and
        // the name with a comma is put in quotation marks.
        QTest::newRow("csv") << int(DiffReport::Format::Csv)
                             << QByteArray("\xEF\xBB\xBFVariable,Alarm,Setting,a.json,b.json\r\n"
                                           "TankLevel,HI_HI,name,Tank overflow,'=1+1\r\n"
                                           "\"<b>,\",,(variable added),,\r\n");
        // Markup characters are escaped here, so <b> is shown and not applied, while =1+1 needs no
        // apostrophe because HTML does not calculate.
        QTest::newRow("html") << int(DiffReport::Format::Html)
                              << QByteArray("<tr><td>TankLevel</td><td>HI_HI</td><td>name</"
                                            "td><td>Tank overflow</td><td>=1+1</td></tr>\n"
                                            "<tr><td>&lt;b&gt;,</td><td></td><td>(variable "
                                            "added)</td><td></td><td></td></tr>\n");
    }

    // Texts from the projects are data: no formula in a spreadsheet, no
    // markup in mail.
    void reports()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, expected);
        const Project before = apptest::sampleProject();
        Project after = before;
        named(after, "TankLevel").properties.putString("Alarming:HiHi:Name", "=1+1");
        Variable added = named(after, "BatchName");
        added.name = QStringLiteral("<b>,");
        after.variables.append(added);
        const QByteArray report =
            DiffReport::write(ProjectDiff::compare(before, after), DiffReport::Format(format),
                              QStringLiteral("a.json"), QStringLiteral("b.json"));
        // Only part of the report is compared, so what surrounds the table rows in the HTML form
        // may change freely.
        QVERIFY2(report.contains(expected), report.constData());
    }

    void tableModel()
    {
        DiffTableModel model;
        // The tester watches the model from here on and fails the test if its signals, counts and
        // indexes disagree. It is attached while the model is empty so that it sees the rows
        // arrive.
        QAbstractItemModelTester tester(&model);
        const Project before = apptest::sampleProject();
        Project after = before;
        named(after, "TankLevel").properties.putInt("Alarming:HiHi:Priority", 950);
        model.setDifferences(ProjectDiff::compare(before, after), QStringLiteral("Saved"),
                             QStringLiteral("Now"));
        QCOMPARE(model.rowCount(), 1);
        // One value for each column, in column order, so a column added to the model needs an
        // entry here too.
        const QStringList row{"TankLevel", "HI_HI", "priority", "900", "950"};
        for (int column = 0; column < DiffTableModel::ColumnCount; ++column)
            QCOMPARE(model.index(0, column).data().toString(), row.at(column));
        // The headings of the two value columns are the names handed to setDifferences(), so they
        // tell which side is which.
        QCOMPARE(model.headerData(DiffTableModel::BeforeColumn, Qt::Horizontal).toString(),
                 QStringLiteral("Saved"));
        QCOMPARE(model.headerData(DiffTableModel::AfterColumn, Qt::Horizontal).toString(),
                 QStringLiteral("Now"));
    }
};

// Runs without a GUI application and so without a display; nothing tested here may create a
// widget.
QTEST_GUILESS_MAIN(ProjectDiffTest)
#include "ProjectDiffTest.moc"
