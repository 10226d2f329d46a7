// Export and import of the alarm settings of a 10 000-variable project as a
// CSV file, against writing and reading the same bytes: what the table's
// making and checking cost beyond the file itself. Each runs on two projects:
// one whose variables all differ, and the sample's five again and again.
// CsvPageReading is the part of both that reads every variable's alarms with
// the page's own model; CsvExportSafeSave the export's safe save alone.
// CsvDurableExport/Baseline writes the same bytes and then makes them durable
// as every save must before it says "saved": a file beside the target,
// synced to disk, renamed over it.

#include "DurableWrite.h"
#include "RatioReporter.h"
#include "ScaleProject.h"

#include "host/app/core/alarmcsv/AlarmCsv.h"
#include "host/app/core/alarmcsv/AlarmCsvFile.h"
#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/files/SafeSave.h"
#include "host/app/core/project/ProjectJson.h"
#include "host/app/core/project/SampleProject.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>

namespace {

using namespace orv::host::app;
using bench::Shape;

constexpr int variableCount = 10000;

const Project &largeProject(Shape shape)
{
    static const Project varied = bench::scaleProject(variableCount, Shape::Varied);
    static const Project repeated = bench::scaleProject(variableCount, Shape::Repeated);
    return shape == Shape::Varied ? varied : repeated;
}

struct Files {
    explicit Files(Shape shape) : bytes(AlarmCsv::exportAlarms(largeProject(shape)))
    {
        std::ofstream(path.toStdString(), std::ios::binary).write(bytes.constData(), bytes.size());
    }
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("alarms.csv"));
    QByteArray bytes;
};

void exportPage(benchmark::State &state, Shape shape)
{
    Files files(shape);
    QString error;
    for (auto _ : state) {
        if (!AlarmCsvFile::exportAlarms(files.path, largeProject(shape), {}, error))
            state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["bytes"] = files.bytes.size();
}

// What the one safe save of the same bytes costs by itself (a file beside the
// target, synced to disk, renamed over it, the stamp's hash): the part of the
// export that no formatting can make faster.
void exportSafeSave(benchmark::State &state, Shape shape)
{
    Files files(shape);
    QString error;
    for (auto _ : state) {
        if (!SafeSave::save(files.path, files.bytes, error))
            state.SkipWithError(error.toStdString().c_str());
    }
}

void exportBaseline(benchmark::State &state, Shape shape)
{
    Files files(shape);
    const std::string path = files.path.toStdString();
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(files.bytes.constData(), files.bytes.size());
        out.close();
        benchmark::DoNotOptimize(out.good());
    }
}

void exportDurableBaseline(benchmark::State &state, Shape shape)
{
    Files files(shape);
    const std::string path = files.path.toStdString();
    for (auto _ : state) {
        if (!bench::durableWrite(path, files.bytes.constData(), std::size_t(files.bytes.size())))
            state.SkipWithError("the durable write failed");
    }
}

void importPage(benchmark::State &state, Shape shape)
{
    Files files(shape);
    QString error;
    for (auto _ : state) {
        QByteArray bytes;
        if (!AlarmCsvFile::read(files.path, bytes, error))
            state.SkipWithError(error.toStdString().c_str());
        const AlarmCsv::Import import =
            AlarmCsv::importAlarms(largeProject(shape), bytes, files.path);
        if (!import.problems.isEmpty() || !import.changes.isEmpty())
            state.SkipWithError("the unchanged export should import as nothing");
    }
}

void importBaseline(benchmark::State &state, Shape shape)
{
    Files files(shape);
    const std::string path = files.path.toStdString();
    for (auto _ : state) {
        std::string bytes;
        if (!bench::readWhole(path, bytes))
            state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(bytes.data());
    }
}

// The export's table alone, made in memory: reading, checking and formatting.
void exportTable(benchmark::State &state, Shape shape)
{
    for (auto _ : state) {
        QStringList unwritable;
        benchmark::DoNotOptimize(AlarmCsv::exportAlarms(largeProject(shape), {}, &unwritable));
    }
}

// The share of both that is the page's own reading of every variable.
void pageReading(benchmark::State &state, Shape shape)
{
    for (auto _ : state) {
        AlarmReader reader;
        for (const Variable &variable : largeProject(shape).variables)
            benchmark::DoNotOptimize(reader.read(variable));
    }
}

} // namespace

#define CSV(function, name)                                                                        \
    BENCHMARK_CAPTURE(function, varied, Shape::Varied)                                             \
        ->Name(name "/varied")                                                                     \
        ->Repetitions(bench::minimumRepetitions)                                                   \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(function, repeated, Shape::Repeated)                                         \
        ->Name(name "/repeated")                                                                   \
        ->Repetitions(bench::minimumRepetitions)                                                   \
        ->Unit(benchmark::kMillisecond)
CSV(pageReading, "CsvPageReading");
CSV(exportPage, "CsvExport/Page");
CSV(exportTable, "CsvExportTable");
CSV(exportSafeSave, "CsvExportSafeSave");
CSV(exportBaseline, "CsvExport/Baseline");
CSV(exportPage, "CsvDurableExport/Page");
CSV(exportDurableBaseline, "CsvDurableExport/Baseline");
CSV(importPage, "CsvImport/Page");
CSV(importBaseline, "CsvImport/Baseline");
