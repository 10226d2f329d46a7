// Comparing and merging projects of 100 000 variables as the command line
// does, against reading the files they read: --diff A B against opening A
// and B, --merge BASE OURS THEIRS (which also saves OURS) against opening
// the three. Each on varied projects (every variable different) and, beside
// them, on the sample's variables repeated.

#include "ChangedProject.h"
#include "RatioReporter.h"
#include "ScaleProject.h"
#include "VariedProject.h"

#include "host/app/core/changes/ChangeTools.h"
#include "host/app/core/files/FileStamp.h"
#include "host/app/core/project/ProjectFile.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>

namespace {

using namespace orv::host::app;

constexpr int variableCount = 100000;

// Made on first use in the working directory and removed with its contents at exit. Both sets of
// files and the merge's output share it, so each set needs its own name prefix.
QTemporaryDir &folder()
{
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/changes-XXXXXX"));
    return dir;
}

// base, the other side of a comparison, ours and theirs of a merge.
struct Files {
    QString base;
    QString other;
    QString ours;
    QString theirs;
    // The content of the ours file, held in memory so that each merge can be given a new copy
    // without reading the original again.
    QByteArray oursBytes;
};

// Writes the four files of one set and returns their paths. Ours and theirs are changed with
// different arguments (0, 200 and 100, 200), and the pair has to merge without a problem, because
// merge() accepts only the result 0.
Files filesOf(const QString &name, const Project &base)
{
    const QString &dir = folder().path();
    Files files;
    files.base = bench::projectFile(dir, name + QStringLiteral("-base.json"), base);
    files.other = bench::projectFile(dir, name + QStringLiteral("-other.json"),
                                     bench::changedProject(base, 0, 100));
    files.ours = bench::projectFile(dir, name + QStringLiteral("-ours.json"),
                                    bench::changedProject(base, 0, 200));
    files.theirs = bench::projectFile(dir, name + QStringLiteral("-theirs.json"),
                                      bench::changedProject(base, 100, 200));
    QFile ours(files.ours);
    if (!ours.open(QIODevice::ReadOnly))
        std::abort();
    files.oursBytes = ours.readAll();
    return files;
}

// Both sets are made on the first call, whichever is asked for, so the first case to run waits for
// all eight files. Callers fetch their set before the timed loop to keep that out of the figures.
const Files &filesFor(bool varied)
{
    static const Files variedFiles =
        filesOf(QStringLiteral("varied"), bench::variedProject(variableCount));
    static const Files sampleFiles = filesOf(
        QStringLiteral("sample"), bench::scaleProject(variableCount, bench::Shape::Repeated));
    return varied ? variedFiles : sampleFiles;
}

// As the command line opens a file.
void open(benchmark::State &state, const QString &path)
{
    Project project;
    QString error;
    FileStamp stamp;
    // A failed load marks the run as failed but does not leave the caller's iteration: the files
    // after it are still opened.
    if (!ProjectFile::load(path, project, error, &stamp))
        state.SkipWithError(qPrintable(error));
    benchmark::DoNotOptimize(project);
}

void diff(benchmark::State &state, bool varied)
{
    const Files &files = filesFor(varied);
    AppOptions options;
    options.tool = AppOptions::Tool::Diff;
    options.projects = QStringList{files.base, files.other};
    for (auto _ : state) {
        // The report goes to memory, new for each iteration, so no output file or terminal adds to
        // the time.
        QBuffer report;
        report.open(QIODevice::WriteOnly);
        QTextStream out(&report);
        QString problems;
        QTextStream err(&problems);
        // The two files are made to differ, so 1 is the only result accepted here; 0 fails the run
        // too.
        if (ChangeTools::diff(options, out, err) != 1)
            state.SkipWithError("no differences found");
        benchmark::DoNotOptimize(report.data());
    }
}

void diffBaseline(benchmark::State &state, bool varied)
{
    const Files &files = filesFor(varied);
    for (auto _ : state) {
        open(state, files.base);
        open(state, files.other);
    }
}

void merge(benchmark::State &state, bool varied)
{
    const Files &files = filesFor(varied);
    AppOptions options;
    options.tool = AppOptions::Tool::Merge;
    // The merge saves over its second project, so it gets a file of its own. The original ours
    // stays as it was for mergeBaseline, whose repetitions may run in between.
    const QString ours = folder().filePath(QStringLiteral("merged.json"));
    options.projects = QStringList{files.base, ours, files.theirs};
    for (auto _ : state) {
        // Every merge starts from ours as it was.
        state.PauseTiming();
        QFile::remove(ours);
        QFile out(ours);
        // A short write counts as a failure too, since a merge from a truncated file would measure
        // something else.
        if (!out.open(QIODevice::WriteOnly) || out.write(files.oursBytes) != files.oursBytes.size())
            std::abort();
        // Closed before the clock resumes, so that the buffered bytes are in the file when the
        // merge opens it.
        out.close();
        state.ResumeTiming();
        QString problems;
        QTextStream err(&problems);
        if (ChangeTools::merge(options, err) != 0)
            state.SkipWithError(qPrintable(problems.left(200)));
    }
}

void mergeBaseline(benchmark::State &state, bool varied)
{
    const Files &files = filesFor(varied);
    for (auto _ : state) {
        open(state, files.base);
        open(state, files.ours);
        open(state, files.theirs);
    }
}

} // namespace

// One iteration for each repetition, so the spread comes from the repetitions alone. Real time is
// reported because waiting for the disk does not count as processor time.
#define CHANGES(function, name, varied)                                                            \
    BENCHMARK_CAPTURE(function, name, varied)                                                      \
        ->Name(name)                                                                               \
        ->Repetitions(bench::minimumRepetitions)                                                   \
        ->Iterations(1)                                                                            \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime()
CHANGES(diff, "Diff/Page", true);
CHANGES(diffBaseline, "Diff/Baseline", true);
CHANGES(merge, "Merge/Page", true);
CHANGES(mergeBaseline, "Merge/Baseline", true);
CHANGES(diff, "DiffSample/Page", false);
CHANGES(diffBaseline, "DiffSample/Baseline", false);
CHANGES(merge, "MergeSample/Page", false);
CHANGES(mergeBaseline, "MergeSample/Baseline", false);
