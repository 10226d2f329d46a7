// The report's files read back by the programs their readers use: the PDF by
// poppler's pdftotext and pdftoppm, the HTML by Python's HTML parser (and
// each inline SVG by its XML parser).

#include "host/app/core/files/SafeSave.h"
#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/SampleProject.h"
#include "host/app/report/ReportDocument.h"
#include "host/app/report/ReportHtml.h"
#include "host/app/report/ReportPdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QtTest>

using namespace orv::host;
using namespace orv::host::app;
using namespace orv::host::app::report;

namespace {
// Holds the outcome of one external program. A status of -1 with empty texts means it did not
// start, crashed or ran out of time, so a check for status 0 fails in those cases too.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &arguments)
{
    // QProcess kills a program that is still running when it is destroyed, so returning on a
    // timeout leaves no process behind.
    QProcess process;
    process.start(program, arguments);
    Run result;
    // The wait is in milliseconds: two minutes. It also ends with false when the program could not
    // be started.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The sample, with a level out of order, an alarm without an area, advice,
// and as many copies of its variables as asked for: a long table.
Project project(int copies)
{
    Project sample;
    ProjectJson::ReadError error;
    const bool read = ProjectJson::read(SampleProject::builtIn(), sample, error);
    Q_ASSERT(read);
    // These edits come before the copying below, so the copies carry them too. They need a sample
    // with at least two variables.
    sample.variables[0].properties.putDouble("Alarming:Lo:Limit", 90.0);
    sample.variables[1].properties.putString("Alarming:ROC:Area", "");
    sample.variables[1].properties.putDouble("Alarming:Hi:Deadband", 0.0);
    // The original is the first copy, so the loop starts at 1: project(1) adds nothing and
    // project(12) adds eleven rounds. The loop reads from sample, whose size stays the same while
    // large grows.
    Project large = sample;
    for (int copy = 1; copy < copies; ++copy)
        for (int at = 0; at < sample.variables.size(); ++at) {
            Variable variable = sample.variables.at(at);
            // In round 3 a variable named Tank becomes Tank3, which keeps a copy from sharing its
            // original's name.
            variable.name += QString::number(copy);
            large.variables.append(variable);
        }
    return large;
}

ReportDocument documentOf(const Project &project, const QLocale &locale)
{
    ReportDocument document;
    QString error;
    // The date is fixed, so the report does not depend on the day the test runs. The locale is the
    // part that paper() varies.
    makeReport(project, {QStringLiteral("sample.json"), {}, locale, QDate(2026, 3, 4)}, document,
               error);
    return document;
}

// What every reader must find: each area, each enabled alarm's name, the
// problems and the advice.
QStringList expectedTexts(const ReportDocument &document)
{
    QStringList texts;
    for (const ReportArea &area : document.areas) {
        texts.append(area.title);
        // The third cell of a row, index 2, is taken as the alarm's name, so each row needs at
        // least three cells.
        for (const ReportVariable &variable : area.variables)
            for (const QStringList &row : variable.rows)
                texts.append(row.at(2));
        texts += area.problems;
        texts += area.advice;
    }
    return texts;
}

// Trims the ends and turns each run of white space, line breaks included, into one space. A name
// that a PDF table wraps as "Level of", line break, "tank T1" then compares equal to the unwrapped
// one.
QString oneLine(const QString &text)
{
    return text.simplified();
}
} // namespace

// The tests need python3, pdfinfo, pdftotext and pdftoppm on the search path: a missing one shows
// up as status -1 from run() and fails the test.
class ReportFilesTest : public QObject {
    Q_OBJECT

private:
    // Shared by the tests of this object, which therefore use different file names in it.
    QTemporaryDir dir;

private slots:
    void html()
    {
        const ReportDocument document = documentOf(project(1), QLocale(QLocale::English));
        const QString path = dir.filePath(QStringLiteral("report.html"));
        QString error;
        QVERIFY2(SafeSave::save(path, reportHtml(document), error), qPrintable(error));
        // ALARMING_HTML_CHECK must be a macro that expands to a string literal, because
        // QStringLiteral takes nothing else. It is the script that python3 runs on the saved file.
        const Run read =
            run(QStringLiteral("python3"), {QStringLiteral(ALARMING_HTML_CHECK), path});
        QVERIFY2(read.status == 0, qPrintable(read.err));
        // Only the expected text is simplified here, so the script has to print each text on one
        // line with single spaces.
        for (const QString &text : expectedTexts(document))
            QVERIFY2(read.out.contains(oneLine(text)), qPrintable(text));
    }

    // Every area, every enabled alarm's name and the problems and advice are
    // text in the PDF; every page is numbered and renders; a table that goes
    // on to another page shows its header again there.
    void pdf()
    {
        const ReportDocument document = documentOf(project(12), QLocale(QLocale::English));
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QString error;
        QVERIFY2(writeReportPdf(document, path, error), qPrintable(error));

        const Run info = run(QStringLiteral("pdfinfo"), {path});
        QCOMPARE(info.status, 0);
        // Without a match the captured text is empty and toInt() gives 0, so the next check fails
        // and prints what pdfinfo said.
        const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                              .match(info.out)
                              .captured(1)
                              .toInt();
        // One page per area would not be enough: there must be at least one page more than there
        // are areas.
        QVERIFY2(pages > document.areas.size(), qPrintable(info.out));

        // The dash sends the text to standard output, where run() collects it.
        const Run all = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QCOMPARE(all.status, 0);
        // Simplified as a whole, so a text wrapped within its cell is still found.
        const QString text = oneLine(all.out);
        for (const QString &expected : expectedTexts(document))
            QVERIFY2(text.contains(oneLine(expected)), qPrintable(expected));

        int continued = 0;
        for (int page = 1; page <= pages; ++page) {
            const QString number = QString::number(page);
            // The same number for -f and -l picks a single page, and -layout keeps the text placed
            // as it is on that page.
            const Run one = run(QStringLiteral("pdftotext"),
                                {QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                 QStringLiteral("-layout"), path, QStringLiteral("-")});
            QCOMPARE(one.status, 0);
            QVERIFY2(one.out.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)),
                     qPrintable(number));
            // A page of the tank farm's rows without the area's heading
            // is a continued table.
            if (one.out.contains(QLatin1String("Level of tank T1")) &&
                !one.out.contains(QLatin1String("Area: "))) {
                ++continued;
                QVERIFY2(one.out.contains(QLatin1String("Limit ladder")), qPrintable(number));
            }
        }
        // Without a continued page the header check above would not have run at all, and the loop
        // would have passed without testing it.
        QVERIFY(continued > 0);

        const QString prefix = dir.filePath(QStringLiteral("page"));
        // pdftoppm adds a number and the extension to the prefix, as in page-1.png. 30 dots per
        // inch is enough to show that a page renders and keeps the images small.
        const Run render =
            run(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), path, prefix});
        // The error text is checked as well as the status, since a complaint about the file need
        // not change the exit code.
        QVERIFY2(render.status == 0 && render.err.isEmpty(), qPrintable(render.err));
        // The pattern leaves out the reports that other tests put in the same folder.
        const QStringList images =
            QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files);
        QCOMPARE(images.size(), pages);
    }

    void paper_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("size");
        // The pages lie on their side: A4 is 297 x 210 mm, which at 72 points to the inch is 842 x
        // 595, and letter is 11 x 8.5 inches, or 792 x 612.
        QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany)
                                 << "842 x 595 pts (A4)";
        QTest::newRow("United States")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "792 x 612 pts (letter)";
        // Same language as the row before but another paper, so the size has to follow the country
        // and not the language.
        QTest::newRow("United Kingdom")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << "842 x 595 pts (A4)";
    }

    void paper()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, size);
        const QString path = dir.filePath(QStringLiteral("paper.pdf"));
        QString error;
        QVERIFY2(writeReportPdf(documentOf(project(1), locale), path, error), qPrintable(error));
        const Run info = run(QStringLiteral("pdfinfo"), {path});
        // The spaces are part of the match: they are the padding pdfinfo puts after its label.
        QVERIFY2(info.out.contains(QStringLiteral("Page size:       ") + size),
                 qPrintable(info.out));
    }
};

QTEST_MAIN(ReportFilesTest)
#include "ReportFilesTest.moc"
