// What a report holds, whatever it is written as: the areas asked for, the
// enabled alarms' rows in the locale's numbers, the counts, the charts, the
// ladders beside the numeric variables, and the problems and advice of each
// area.

#include "host/app/report/ReportDocument.h"
#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/SampleProject.h"
#include "tests/core/CoreTesting.h"

#include <QFontMetricsF>
#include <QImage>
#include <QtTest/QtTest>

using namespace orv::host;
using namespace orv::host::app;
using namespace orv::host::app::report;

namespace {
// The reference is good until the project's list grows or shrinks. A name not found ends the run,
// as a test without its variable would mean nothing.
Variable &named(Project &project, const QString &name)
{
    for (Variable &variable : project.variables)
        if (variable.name == name)
            return variable;
    qFatal("no variable %s", qPrintable(name));
}

// File name and date are fixed so that the expected texts don't depend on the day of the run. An
// empty list of areas asks for all of them. A failure is just logged and the document returned as
// makeReport left it, so the caller's own checks have to catch it.
ReportDocument reportOf(const Project &project, const QStringList &areas = {},
                        const QLocale &locale = QLocale(QLocale::English))
{
    ReportDocument document;
    QString error;
    const bool made = makeReport(
        project, {QStringLiteral("p.json"), areas, locale, QDate(2026, 3, 4)}, document, error);
    if (!made)
        qWarning("%s", qPrintable(error));
    return document;
}

// The pointer leads into the document, which must therefore outlive it; don't pass a temporary. It
// is null when no area has the title, so check it before use.
const ReportArea *areaTitled(const ReportDocument &document, const QString &title)
{
    for (const ReportArea &area : document.areas)
        if (area.title == title)
            return &area;
    return nullptr;
}
} // namespace

// The tests edit their own copy of the sample project and look at the finished document, ladder or
// picture, before any output format comes into play.
class ReportDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void areas_data()
    {
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("titles");
        // The titles come sorted by area, with the alarms that have none at the end, and not in
        // the order asked for.
        QTest::newRow("all") << QStringList()
                             << QStringList{"Area: Pump house", "Area: Recipes", "Area: Tank farm",
                                            "Alarms without an area"};
        QTest::newRow("one") << QStringList{"Tank farm"} << QStringList{"Area: Tank farm"};
        QTest::newRow("two, in the report's order")
            << QStringList{"Tank farm", "Recipes"}
            << QStringList{"Area: Recipes", "Area: Tank farm"};
        // A list holding one empty string is not an empty list: it asks for the alarms without an
        // area, where the empty list asks for everything.
        QTest::newRow("without an area")
            << QStringList{""} << QStringList{"Alarms without an area"};
    }

    void areas()
    {
        QFETCH(QStringList, asked);
        QStringList titles;
        // The loop runs over a data member of a temporary document, which keeps that document
        // alive until the loop ends. A function returning a reference to the list would not.
        for (const ReportArea &area : reportOf(apptest::sampleProject(), asked).areas)
            titles.append(area.title);
        QTEST(titles, "titles");
    }

    // Calls makeReport directly, because reportOf hides both the result and the error text that
    // are checked here.
    void unknownAreaIsRefused()
    {
        ReportDocument document;
        QString error;
        QVERIFY(!makeReport(apptest::sampleProject(),
                            {QStringLiteral("p.json"),
                             {QStringLiteral("Nowhere")},
                             QLocale(QLocale::English),
                             QDate(2026, 3, 4)},
                            document, error));
        QCOMPARE(error, QStringLiteral("No alarm has the area \"Nowhere\"."));
    }

    // Each enabled alarm once, under its area, in the page's values; the
    // disabled ones only counted; a ladder beside each numeric variable
    // with an enabled level.
    void rowsCountsAndLadders()
    {
        const ReportDocument document = reportOf(apptest::sampleProject());
        // value() gives an empty pair for an index past the end, so a list of facts that is too
        // short fails the comparison and doesn't stop the program.
        QCOMPARE(document.facts.value(2).second, QStringLiteral("5"));
        QCOMPARE(document.facts.value(3).second, QStringLiteral("10"));
        const ReportArea *pumps = areaTitled(document, QStringLiteral("Area: Pump house"));
        QVERIFY(pumps);
        // Flattens the area into one list: the first three cells of each row, then one mark per
        // variable for its ladder. PumpSpeed gives two rows and then "ladder", so the order of
        // variables and of their alarms is checked as well.
        QStringList shown;
        for (const ReportVariable &variable : pumps->variables) {
            for (const QStringList &row : variable.rows)
                shown.append(row.mid(0, 3).join(QLatin1Char('/')));
            shown.append(variable.ladder ? QStringLiteral("ladder") : QStringLiteral("-"));
        }
        QCOMPARE(shown, (QStringList{"PumpSpeed/HI/Pump overspeed",
                                     "PumpSpeed/Rate of Change/Pump speed jump", "ladder",
                                     "PumpRunning/Boolean/Pump stopped", "-",
                                     "DriveStatus/BitArray/Drive fault bits", "-"}));
        // The whole row, cell by cell, in English form: the limit has a thousands separator and
        // the deadband is shown as a percentage.
        QCOMPARE(pumps->variables.at(0).rows.at(0),
                 (QStringList{"PumpSpeed", "HI", "Pump overspeed", "1,450", "2 %", "700", "Manual",
                              "Speed of pump P1 in rpm", "yes"}));
        QCOMPARE(pumps->counts,
                 QStringLiteral("4 enabled alarm(s) listed, 0 disabled alarm(s) counted."));
        // The bars must add up to the four alarms listed, so none is left out of the chart or
        // counted twice.
        int priorities = 0;
        for (const Chart::Bar &bar : pumps->byPriority.bars)
            priorities += bar.count;
        QCOMPARE(priorities, 4);
        QCOMPARE(pumps->byPriority.bars.at(4).count, 1); // 400 to 499: the rate of change
        QCOMPARE(pumps->byKind.bars.at(0).count, 1);     // one level
        // Every variable's disabled defaults have no area.
        const ReportArea *none = areaTitled(document, QStringLiteral("Alarms without an area"));
        // The area must exist even though it has no rows to show: its disabled alarms still have
        // to be counted somewhere.
        QVERIFY(none);
        QVERIFY(none->variables.isEmpty());
        QCOMPARE(none->counts,
                 QStringLiteral("0 enabled alarm(s) listed, 7 disabled alarm(s) counted."));
    }

    void numbersAsTheLocaleWritesThem()
    {
        Project project = apptest::sampleProject();
        // The deadband is held as a fraction, so 0.005 has to come out as 0,5 % below. It also
        // needs a decimal sign, which the sample's 2 % would not show.
        named(project, QStringLiteral("PumpSpeed"))
            .properties.putDouble("Alarming:Hi:Deadband", 0.005);
        const ReportDocument document =
            reportOf(project, {QStringLiteral("Pump house")}, QLocale(QLocale::German));
        // One area was asked for, so it stands at index 0, and the first row of its first variable
        // is the HI alarm of PumpSpeed.
        const QStringList row = document.areas.at(0).variables.at(0).rows.at(0);
        QCOMPARE(row.at(3), QStringLiteral("1.450"));
        QCOMPARE(row.at(4), QStringLiteral("0,5 %"));
        QCOMPARE(document.facts.value(1).second,
                 QLocale(QLocale::German).toString(QDate(2026, 3, 4), QLocale::LongFormat));
    }

    // A variable's problems go under the area of its first enabled alarm,
    // an alarm's advice under its own area.
    void problemsAndAdviceByArea()
    {
        Project project = apptest::sampleProject();
        // The sample's HI limit is 85, so a LO limit of 90 breaks the order of the levels and is a
        // problem. The time of 0 on the next line is reported as advice instead.
        named(project, QStringLiteral("TankLevel")).properties.putDouble("Alarming:Lo:Limit", 90.0);
        named(project, QStringLiteral("PumpSpeed")).properties.putUInt("Alarming:ROC:ROCTime", 0);
        const ReportDocument document = reportOf(project);
        const ReportArea *tanks = areaTitled(document, QStringLiteral("Area: Tank farm"));
        const ReportArea *pumps = areaTitled(document, QStringLiteral("Area: Pump house"));
        QVERIFY(tanks && pumps);
        QCOMPARE(
            tanks->problems,
            QStringList{"variable \"TankLevel\": Alarm levels should be HI_HI > HI > LO > LO_LO."});
        // The two empty lists matter as much as the filled ones: they show that neither message
        // also lands in the other area or under the other heading.
        QCOMPARE(tanks->advice, QStringList());
        QCOMPARE(pumps->problems, QStringList());
        QCOMPARE(pumps->advice,
                 QStringList{"variable \"PumpSpeed\": advice zero-roc-time: the alarm Rate of "
                             "Change has a time of 0: a change over no time is no rate"});
    }

    // The ladder marks the enabled levels that break the page's order: the
    // same variables the page warns about.
    void ladderMarksTheLevelsOutOfOrder_data()
    {
        QTest::addColumn<QVector<double>>("limits"); // HI_HI, HI, LO, LO_LO
        QTest::addColumn<QVector<bool>>("enabled");
        QTest::addColumn<QVector<bool>>("marked");
        // The scale reaches a tenth of the span beyond the lowest and highest enabled limits. For
        // 5 to 95 the span is 90 and the margin 9, which gives -4 and 104.
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        const QVector<bool> all{true, true, true, true};
        QTest::newRow("in order") << QVector<double>{95, 85, 15, 5} << all
                                  << QVector<bool>{false, false, false, false} << -4.0 << 104.0;
        // HI at 99 is above HI_HI at 95, and the mark goes to the lower-ranked HI, not to HI_HI.
        // The span 99 - 5 = 94 gives a margin of 9.4, so -4.4 and 108.4.
        QTest::newRow("HI above HI_HI")
            << QVector<double>{95, 99, 15, 5} << all << QVector<bool>{false, true, false, false}
            << -4.4 << 108.4;
        // LO_LO at 100 is above LO and gets the mark, and it also sets the top. The lowest limit
        // is now 15, so the span is 85 and the margin 8.5.
        QTest::newRow("LO_LO above all")
            << QVector<double>{95, 85, 15, 100} << all << QVector<bool>{false, false, false, true}
            << 6.5 << 108.5;
        // The 99 of the disabled HI neither earns a mark nor widens the scale, which stays as for
        // 5 to 95.
        QTest::newRow("a disabled level breaks nothing")
            << QVector<double>{95, 99, 15, 5} << QVector<bool>{true, false, true, true}
            << QVector<bool>{false, false, false, false} << -4.0 << 104.0;
        // A single limit has no span, so the margin is a tenth of the limit itself: 50 gives 45
        // and 55.
        QTest::newRow("one level")
            << QVector<double>{0, 50, 0, 0} << QVector<bool>{false, true, false, false}
            << QVector<bool>{false, false, false, false} << 45.0 << 55.0;
        // Here a tenth of the limit would be 0 too, and a scale without height can't place
        // anything, so the margin is 1 on each side.
        QTest::newRow("one level at 0")
            << QVector<double>{0, 0, 0, 0} << QVector<bool>{false, false, true, false}
            << QVector<bool>{false, false, false, false} << -1.0 << 1.0;
    }

    void ladderMarksTheLevelsOutOfOrder()
    {
        QFETCH(QVector<double>, limits);
        QFETCH(QVector<bool>, enabled);
        QFETCH(QVector<bool>, marked);
        Project project = apptest::sampleProject();
        Variable &tank = named(project, QStringLiteral("TankLevel"));
        // The order has to match the columns, HI_HI down to LO_LO, because the loop pairs keys and
        // values by index.
        const char *keys[] = {"Alarming:HiHi", "Alarming:Hi", "Alarming:Lo", "Alarming:LoLo"};
        for (int level = 0; level < 4; ++level) {
            tank.properties.putDouble(std::string(keys[level]) + ":Limit", limits.at(level));
            tank.properties.putBool(std::string(keys[level]) + ":Enabled", enabled.at(level));
        }
        AlarmReader reader;
        const VariableAlarms &alarms = reader.read(tank);
        const std::optional<Ladder> ladder = ladderOf(alarms);
        QVERIFY(ladder);
        QVector<bool> found;
        // The levels hold the disabled ones too, so there are four marks in each row, in the order
        // of the columns.
        for (const LadderLevel &level : ladder->levels)
            found.append(level.outOfOrder);
        QCOMPARE(found, marked);
        // Three answers must agree: the marks of the single levels, the ladder's own flag, and the
        // reader's levelsInOrder.
        QCOMPARE(ladder->inOrder, !marked.contains(true));
        QCOMPARE(alarms.levelsInOrder, !marked.contains(true));
        // Compared with the tolerance Qt uses for doubles, as sums such as 5 - 9.4 needn't give
        // exactly the -4.4 of the table.
        QTEST(ladder->bottom, "bottom");
        QTEST(ladder->top, "top");
    }

    // Every number and label of a ladder lies inside its picture, measured in
    // the font the report draws with, however large or long the limits.
    void ladderTextsFitThePicture_data()
    {
        // Each row tries a different way to get wide texts: many digits before the point, many
        // after it, and large limits in the wrong order.
        QTest::addColumn<QVector<double>>("limits"); // HI_HI, HI, LO, LO_LO
        QTest::newRow("the sample's") << QVector<double>{95, 85, 15, 5};
        QTest::newRow("millions") << QVector<double>{1234567.5, 1200000.25, -123456.75, -1.5e6};
        QTest::newRow("long fractions")
            << QVector<double>{0.000123456789, 0.0001234, -0.000987654321, -0.00123456789};
        QTest::newRow("out of order")
            << QVector<double>{-98765.4321, 98765.4321, 123456.789, -123456.789};
    }

    void ladderTextsFitThePicture()
    {
        QFETCH(QVector<double>, limits);
        Project project = apptest::sampleProject();
        Variable &tank = named(project, QStringLiteral("TankLevel"));
        const char *keys[] = {"Alarming:HiHi", "Alarming:Hi", "Alarming:Lo", "Alarming:LoLo"};
        // Replaces the limits alone; which levels are enabled stays as the sample has it.
        for (int level = 0; level < 4; ++level)
            tank.properties.putDouble(std::string(keys[level]) + ":Limit", limits.at(level));
        AlarmReader reader;
        const std::optional<Ladder> ladder = ladderOf(reader.read(tank));
        QVERIFY(ladder);
        const Picture picture = ladderPicture(*ladder, QLocale(QLocale::English));
        // A device of 72 dots per inch: a font's points are the picture's units.
        QImage device(1, 1, QImage::Format_ARGB32);
        // 72 dots per inch are 72 / 0.0254, about 2835 dots per metre. Without this the measured
        // widths would depend on the default resolution and couldn't be set against the picture's
        // size.
        device.setDotsPerMeterX(2835);
        device.setDotsPerMeterY(2835);
        for (const Shape &shape : picture.shapes) {
            if (shape.kind != Shape::Kind::Text)
                continue;
            // Has to stay the same as the font the report draws with, in family, size and weight,
            // or the measured widths say nothing about the real picture. The style hint steers the
            // choice where no family has this name.
            QFont font(QStringLiteral("Sans Serif"));
            font.setStyleHint(QFont::SansSerif);
            font.setPointSizeF(shape.fontSize);
            font.setBold(shape.bold);
            const double advance = QFontMetricsF(font, &device).horizontalAdvance(shape.text);
            // The anchor says which part of the text lies at x. With x = 50 and a width of 30, the
            // text spans 50 to 80 for Start, 20 to 50 for End, and 35 to 65 when centred.
            const double left = shape.anchor == Shape::Anchor::Start ? shape.from.x()
                                : shape.anchor == Shape::Anchor::End ? shape.from.x() - advance
                                                                     : shape.from.x() - advance / 2;
            QVERIFY2(left >= 0 && left + advance <= picture.size.width(),
                     qPrintable(QStringLiteral("\"%1\" spans %2 to %3 of %4")
                                    .arg(shape.text)
                                    .arg(left)
                                    .arg(left + advance)
                                    .arg(picture.size.width())));
        }
    }

    void noLadderWithoutAnEnabledLevel()
    {
        Project project = apptest::sampleProject();
        Variable &pump = named(project, QStringLiteral("PumpSpeed"));
        // HI is the one level enabled on PumpSpeed. Its rate of change alarm stays enabled, which
        // shows that an enabled alarm of another kind is not enough for a ladder.
        pump.properties.putBool("Alarming:Hi:Enabled", false);
        AlarmReader reader;
        QVERIFY(!ladderOf(reader.read(pump)));
        // PumpRunning has a Boolean alarm and no levels to draw. The reader is used again here,
        // after the earlier result has been dealt with.
        QVERIFY(!ladderOf(reader.read(named(project, QStringLiteral("PumpRunning")))));
    }
};

// Needs the GUI application, unlike a test of plain data, because Qt can't measure fonts without
// one.
QTEST_MAIN(ReportDocumentTest)
#include "ReportDocumentTest.moc"
