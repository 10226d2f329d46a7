// Export and import of the alarm settings of a 10 000-variable project as a
// workbook (.xlsx), against the same as a CSV table: what the workbook's
// format costs beyond the table's.

#include "RatioReporter.h"

#include "host/app/core/alarmcsv/AlarmCsv.h"
#include "host/app/core/alarmcsv/AlarmCsvFile.h"
#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/SampleProject.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

using namespace orv::host::app;

constexpr int variableCount = 10000;

// The sample's variables again and again, each under a name of its own.
const Project &largeProject()
{
    static const Project project = [] {
        Project sample;
        ProjectJson::ReadError error;
        if (!ProjectJson::read(SampleProject::builtIn(), sample, error))
            return Project();
        Project large;
        large.catalog = sample.catalog;
        for (int i = 0; i < variableCount; ++i) {
            Variable variable = sample.variables.at(i % sample.variables.size());
            variable.name += QString::number(i);
            large.variables.append(variable);
        }
        return large;
    }();
    return project;
}

// The export to a file of that name (a workbook by its ending), each time.
void exportTo(benchmark::State &state, const char *name)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(name));
    QString error;
    for (auto _ : state) {
        if (!AlarmCsvFile::exportAlarms(path, largeProject(), {}, error))
            state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["bytes"] = QFileInfo(path).size();
}

// The file read and checked against the project, unchanged, each time.
void importFrom(benchmark::State &state, const char *name)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(name));
    QString error;
    if (!AlarmCsvFile::exportAlarms(path, largeProject(), {}, error))
        state.SkipWithError(error.toStdString().c_str());
    for (auto _ : state) {
        QByteArray bytes;
        if (!AlarmCsvFile::read(path, bytes, error))
            state.SkipWithError(error.toStdString().c_str());
        const AlarmCsv::Import import = AlarmCsv::importAlarms(largeProject(), bytes, path);
        if (!import.problems.isEmpty() || !import.changes.isEmpty())
            state.SkipWithError("the unchanged export should import as nothing");
    }
}

} // namespace

BENCHMARK_CAPTURE(exportTo, workbook, "alarms.xlsx")
    ->Name("WorkbookExport/Page")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportTo, table, "alarms.csv")
    ->Name("WorkbookExport/Baseline")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(importFrom, workbook, "alarms.xlsx")
    ->Name("WorkbookImport/Page")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(importFrom, table, "alarms.csv")
    ->Name("WorkbookImport/Baseline")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond);
