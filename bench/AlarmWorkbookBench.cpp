// Export and import of the alarm settings of a 10 000-variable project as a
// workbook (.xlsx), against the same as a CSV table: what the workbook's
// format costs beyond the table's. Each runs on two projects: one whose
// variables all differ, and the sample's five again and again.

#include "RatioReporter.h"
#include "ScaleProject.h"

#include "host/app/core/alarmcsv/AlarmCsv.h"
#include "host/app/core/alarmcsv/AlarmCsvFile.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

using namespace orv::host::app;
using bench::Shape;

constexpr int variableCount = 10000;

// Every variable different, and the sample's again and again, each under a
// name of its own.
const Project &largeProject(Shape shape)
{
    static const Project varied = bench::scaleProject(variableCount, Shape::Varied);
    static const Project repeated = bench::scaleProject(variableCount, Shape::Repeated);
    return shape == Shape::Varied ? varied : repeated;
}

// The export to a file of that name (a workbook by its ending), each time.
void exportTo(benchmark::State &state, const char *name, Shape shape)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(name));
    QString error;
    for (auto _ : state) {
        if (!AlarmCsvFile::exportAlarms(path, largeProject(shape), {}, error))
            state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["bytes"] = QFileInfo(path).size();
}

// The file read and checked against the project, unchanged, each time.
void importFrom(benchmark::State &state, const char *name, Shape shape)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(name));
    QString error;
    if (!AlarmCsvFile::exportAlarms(path, largeProject(shape), {}, error))
        state.SkipWithError(error.toStdString().c_str());
    for (auto _ : state) {
        QByteArray bytes;
        if (!AlarmCsvFile::read(path, bytes, error))
            state.SkipWithError(error.toStdString().c_str());
        const AlarmCsv::Import import = AlarmCsv::importAlarms(largeProject(shape), bytes, path);
        if (!import.problems.isEmpty() || !import.changes.isEmpty())
            state.SkipWithError("the unchanged export should import as nothing");
    }
}

} // namespace

#define WORKBOOK(function, file, name)                                                             \
    BENCHMARK_CAPTURE(function, varied, file, Shape::Varied)                                       \
        ->Name(name "/varied")                                                                     \
        ->Repetitions(bench::minimumRepetitions)                                                   \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(function, repeated, file, Shape::Repeated)                                   \
        ->Name(name "/repeated")                                                                   \
        ->Repetitions(bench::minimumRepetitions)                                                   \
        ->Unit(benchmark::kMillisecond)
WORKBOOK(exportTo, "alarms.xlsx", "WorkbookExport/Page");
WORKBOOK(exportTo, "alarms.csv", "WorkbookExport/Baseline");
WORKBOOK(importFrom, "alarms.xlsx", "WorkbookImport/Page");
WORKBOOK(importFrom, "alarms.csv", "WorkbookImport/Baseline");
