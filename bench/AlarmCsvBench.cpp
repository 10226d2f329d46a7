// Export and import of the alarm settings of a 10 000-variable project as a
// CSV file, against writing and reading the same bytes with the standard
// library: what the table's making and checking cost beyond the file itself.
// CsvPageReading is the part of both that reads every variable's alarms with
// the page's own model; CsvExportSafeSave the export's safe save alone.
// CsvDurableExport/Baseline writes the same bytes with the standard library
// and then makes them durable as every save must before it says "saved": a
// file beside the target, synced to disk, renamed over it.

#include "RatioReporter.h"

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
#include <iterator>
#include <string>
#include <unistd.h>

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
            std::abort();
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

struct Files {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("alarms.csv"));
    QByteArray bytes = AlarmCsv::exportAlarms(largeProject());
    Files()
    {
        std::ofstream(path.toStdString(), std::ios::binary).write(bytes.constData(), bytes.size());
    }
};

void exportPage(benchmark::State &state)
{
    Files files;
    QString error;
    for (auto _ : state) {
        if (!AlarmCsvFile::exportAlarms(files.path, largeProject(), {}, error))
            state.SkipWithError(error.toStdString().c_str());
    }
    state.counters["bytes"] = files.bytes.size();
}

// What the one safe save of the same bytes costs by itself (a file beside the
// target, synced to disk, renamed over it, the stamp's hash): the part of the
// export that no formatting can make faster.
void exportSafeSave(benchmark::State &state)
{
    Files files;
    QString error;
    for (auto _ : state) {
        if (!SafeSave::save(files.path, files.bytes, error))
            state.SkipWithError(error.toStdString().c_str());
    }
}

void exportBaseline(benchmark::State &state)
{
    Files files;
    const std::string path = files.path.toStdString();
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(files.bytes.constData(), files.bytes.size());
        out.close();
        benchmark::DoNotOptimize(out.good());
    }
}

void exportDurableBaseline(benchmark::State &state)
{
    Files files;
    const std::string path = files.path.toStdString();
    const std::string beside = path + ".new";
    for (auto _ : state) {
        std::ofstream out(beside, std::ios::binary | std::ios::trunc);
        out.write(files.bytes.constData(), files.bytes.size());
        out.close();
        const int descriptor = ::open(beside.c_str(), O_WRONLY);
        const bool synced = descriptor >= 0 && ::fdatasync(descriptor) == 0;
        if (descriptor >= 0)
            ::close(descriptor);
        if (!out.good() || !synced || std::rename(beside.c_str(), path.c_str()) != 0)
            state.SkipWithError("the durable write failed");
    }
}

void importPage(benchmark::State &state)
{
    Files files;
    QString error;
    for (auto _ : state) {
        QByteArray bytes;
        if (!AlarmCsvFile::read(files.path, bytes, error))
            state.SkipWithError(error.toStdString().c_str());
        const AlarmCsv::Import import = AlarmCsv::importAlarms(largeProject(), bytes, files.path);
        if (!import.problems.isEmpty() || !import.changes.isEmpty())
            state.SkipWithError("the unchanged export should import as nothing");
    }
}

void importBaseline(benchmark::State &state)
{
    Files files;
    const std::string path = files.path.toStdString();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes.data());
    }
}

// The export's table alone, made in memory: reading, checking and formatting.
void exportTable(benchmark::State &state)
{
    for (auto _ : state) {
        QStringList unwritable;
        benchmark::DoNotOptimize(AlarmCsv::exportAlarms(largeProject(), {}, &unwritable));
    }
}

// The share of both that is the page's own reading of every variable.
void pageReading(benchmark::State &state)
{
    for (auto _ : state) {
        AlarmReader reader;
        for (const Variable &variable : largeProject().variables)
            benchmark::DoNotOptimize(reader.read(variable));
    }
}

} // namespace

BENCHMARK(pageReading)
    ->Name("CsvPageReading")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(exportPage)
    ->Name("CsvExport/Page")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(exportTable)
    ->Name("CsvExportTable")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(exportSafeSave)
    ->Name("CsvExportSafeSave")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(exportBaseline)
    ->Name("CsvExport/Baseline")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(exportPage)
    ->Name("CsvDurableExport/Page")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(exportDurableBaseline)
    ->Name("CsvDurableExport/Baseline")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(importPage)
    ->Name("CsvImport/Page")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(importBaseline)
    ->Name("CsvImport/Baseline")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond);
