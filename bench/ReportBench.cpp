// The report of a 10 000-variable project, as HTML and as PDF, each the
// median of five runs: ReportDescription makes what the report holds (every
// variable read with the page's own model, the check, the advice);
// ReportHtml and ReportPdf make it and write the file. Two projects: every
// variable different (names, data types, limits, priorities, areas and
// texts, some not ASCII), and the sample's variables repeated beside it,
// whose repeated reads the alarm reader keeps.

#include "RatioReporter.h"
#include "ScaleProject.h"

#include "host/app/core/files/SafeSave.h"
#include "host/app/report/ReportDocument.h"
#include "host/app/report/ReportHtml.h"
#include "host/app/report/ReportPdf.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

namespace {

using namespace orv::host;
using namespace orv::host::app;
using namespace orv::host::app::report;

constexpr int variableCount = 10000;

const Project &project(int which)
{
    static const Project varied = bench::scaleProject(variableCount, bench::Shape::Varied);
    static const Project repeated = bench::scaleProject(variableCount, bench::Shape::Repeated);
    return which == 0 ? varied : repeated;
}

ReportDocument describe(const Project &project)
{
    ReportDocument document;
    QString error;
    makeReport(project,
               {QStringLiteral("large.json"), {}, QLocale(QLocale::English), QDate(2026, 3, 4)},
               document, error);
    return document;
}

void label(benchmark::State &state)
{
    state.SetLabel(state.range(0) == 0 ? "every variable different" : "the sample repeated");
}

void description(benchmark::State &state)
{
    label(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(describe(project(int(state.range(0)))));
}

void html(benchmark::State &state)
{
    label(state);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.html"));
    QString error;
    for (auto _ : state)
        if (!SafeSave::save(path, reportHtml(describe(project(int(state.range(0))))), error))
            state.SkipWithError(error.toStdString().c_str());
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void pdf(benchmark::State &state)
{
    label(state);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    for (auto _ : state)
        if (!writeReportPdf(describe(project(int(state.range(0)))), path, error))
            state.SkipWithError(error.toStdString().c_str());
    state.counters["bytes"] = double(QFileInfo(path).size());
}

} // namespace

BENCHMARK(description)
    ->Name("ReportDescription")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(bench::minimumRepetitions)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(html)
    ->Name("ReportHtml")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(bench::minimumRepetitions)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(pdf)
    ->Name("ReportPdf")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(bench::minimumRepetitions)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
