// Opening and saving large projects, each against its floor in the same run:
// opening against reading the same file and parsing it with simdjson without
// building anything; saving against writing the same bytes durably to the
// same folder (a file beside it, synced, renamed over it), without the safe
// save's stamp. Then how long the window's event loop
// goes unanswered while a background open or save runs.

#include "DurableWrite.h"
#include "RatioReporter.h"
#include "ScaleProject.h"

#include "host/app/core/files/FileStamp.h"
#include "host/app/core/files/SafeSave.h"
#include "host/app/core/project/ProjectFile.h"
#include "host/app/gui/BackgroundTask.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <simdjson.h>

#include <algorithm>
#include <functional>

namespace {

using orv::host::app::Project;

QTemporaryDir &folder()
{
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/scale-XXXXXX"));
    return dir;
}

// Every scalar of a value, so that the parser has looked at all of it.
std::size_t walk(simdjson::ondemand::value value)
{
    using simdjson::ondemand::json_type;
    std::size_t seen = 1;
    switch (value.type().value()) {
    case json_type::object:
        for (auto field : value.get_object())
            seen += walk(field.value());
        break;
    case json_type::array:
        for (auto element : value.get_array())
            seen += walk(element.value());
        break;
    case json_type::number:
        benchmark::DoNotOptimize(value.get_double().value());
        break;
    case json_type::string:
        benchmark::DoNotOptimize(value.get_string().value());
        break;
    case json_type::boolean:
        benchmark::DoNotOptimize(value.get_bool().value());
        break;
    case json_type::null:
        break;
    }
    return seen;
}

void openFloor(benchmark::State &state, bench::Shape shape)
{
    const QString path = bench::scaleProjectFile(folder().path(), int(state.range(0)), shape);
    for (auto _ : state) {
        simdjson::padded_string text;
        if (simdjson::padded_string::load(path.toStdString()).get(text))
            state.SkipWithError("cannot read");
        simdjson::ondemand::parser parser;
        simdjson::ondemand::document document = parser.iterate(text);
        std::size_t seen = 0;
        for (auto field : document.get_object())
            seen += walk(field.value());
        benchmark::DoNotOptimize(seen);
    }
}

void open(benchmark::State &state, bench::Shape shape)
{
    const QString path = bench::scaleProjectFile(folder().path(), int(state.range(0)), shape);
    for (auto _ : state) {
        Project project;
        QString error;
        orv::host::app::FileStamp stamp; // as the window opens a file
        if (!orv::host::app::ProjectFile::load(path, project, error, &stamp))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(project);
    }
}

// One variable of many properties, its keys in reverse order, against the
// same keys in order: the reader sorts a variable's keys once, so both grow
// alike with the number of keys.
void openKeys(benchmark::State &state, bool sorted)
{
    const QString path = bench::manyKeysFile(folder().path(), int(state.range(0)), sorted);
    for (auto _ : state) {
        Project project;
        QString error;
        if (!orv::host::app::ProjectFile::load(path, project, error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(project);
    }
}

void openUnsortedKeys(benchmark::State &state)
{
    openKeys(state, false);
}

void openSortedKeys(benchmark::State &state)
{
    openKeys(state, true);
}

void saveFloor(benchmark::State &state, bench::Shape shape)
{
    const QString source = bench::scaleProjectFile(folder().path(), int(state.range(0)), shape);
    QFile file(source);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const std::string path = folder().filePath(QStringLiteral("floor.json")).toStdString();
    for (auto _ : state) {
        if (!bench::durableWrite(path, bytes.constData(), std::size_t(bytes.size())))
            state.SkipWithError("the durable write failed");
    }
}

void save(benchmark::State &state, bench::Shape shape)
{
    const Project project = bench::scaleProject(int(state.range(0)), shape);
    const QString path = folder().filePath(QStringLiteral("saved.json"));
    for (auto _ : state) {
        QString error;
        if (!orv::host::app::ProjectFile::save(path, project, error))
            state.SkipWithError(qPrintable(error));
    }
}

// Runs task in the background as the window does, with a 10 ms timer on the
// event loop, then done on the window's thread; the longest gap between two of
// its ticks, or from the last tick to the end of done, is the counter.
void responsiveness(benchmark::State &state, const orv::host::app::BackgroundTask::Work &task,
                    const std::function<void()> &done = {})
{
    QWidget window;
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 worst = 0;
        QTimer tick;
        tick.setInterval(10);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            worst = std::max(worst, now - last);
            last = now;
        });
        clock.start();
        tick.start();
        if (!orv::host::app::BackgroundTask::run(&window, QStringLiteral("Working"), task))
            state.SkipWithError("the task failed");
        if (done)
            done();
        worst = std::max(worst, clock.elapsed() - last);
        longest = std::max(longest, double(worst));
    }
    state.counters["longest_gap_ms"] = longest;
}

void openResponsiveness(benchmark::State &state, bench::Shape shape)
{
    const QString path = bench::scaleProjectFile(folder().path(), int(state.range(0)), shape);
    // The window shows the project it opened and, on its own thread, drops
    // the one it showed before: every open after the first replaces one.
    static Project shown;
    Project project;
    responsiveness(
        state,
        [&](const orv::host::app::ProjectJson::Progress &progress) {
            QString error;
            orv::host::app::FileStamp stamp;
            return orv::host::app::ProjectFile::load(path, project, error, &stamp, progress);
        },
        [&] {
            shown = std::move(project);
            project = Project();
        });
}

void saveResponsiveness(benchmark::State &state, bench::Shape shape)
{
    const Project project = bench::scaleProject(int(state.range(0)), shape);
    const QString path = folder().filePath(QStringLiteral("responsive.json"));
    responsiveness(state, [&](const orv::host::app::ProjectJson::Progress &progress) {
        QString error;
        orv::host::app::FileStamp stamp;
        return orv::host::app::ProjectFile::save(path, project, error, &stamp, progress);
    });
}

} // namespace

#define SHAPES(register_)                                                                          \
    register_(varied, bench::Shape::Varied);                                                       \
    register_(repeated, bench::Shape::Repeated)

#define RESPONSIVENESS(function, name, shape, value)                                               \
    BENCHMARK_CAPTURE(function, shape, value)                                                      \
        ->Name(name "/" #shape)                                                                    \
        ->Arg(100000)                                                                              \
        ->Iterations(1)                                                                            \
        ->Repetitions(bench::minimumRepetitions)                                                   \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime()
#define OPEN_RESPONSIVENESS(shape, value)                                                          \
    RESPONSIVENESS(openResponsiveness, "Responsiveness/Open", shape, value)
#define SAVE_RESPONSIVENESS(shape, value)                                                          \
    RESPONSIVENESS(saveResponsiveness, "Responsiveness/Save", shape, value)
SHAPES(OPEN_RESPONSIVENESS);
SHAPES(SAVE_RESPONSIVENESS);

#define SCALE(function, name, shape, value)                                                        \
    BENCHMARK_CAPTURE(function, shape, value)                                                      \
        ->Name(name "/" #shape)                                                                    \
        ->Arg(1000)                                                                                \
        ->Arg(10000)                                                                               \
        ->Arg(100000)                                                                              \
        ->Repetitions(bench::minimumRepetitions)                                                   \
        ->Iterations(1)                                                                            \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime()
// The open's processor time counts every thread's (the reader's blocks, the
// stamp's hash), so that it can be set against the floor's as well as its wall time.
#define OPEN(shape, value) SCALE(open, "Open/Project", shape, value)->MeasureProcessCPUTime()
#define OPEN_FLOOR(shape, value)                                                                   \
    SCALE(openFloor, "Open/Floor", shape, value)->MeasureProcessCPUTime()
#define SAVE(shape, value) SCALE(save, "Save/Project", shape, value)
#define SAVE_FLOOR(shape, value) SCALE(saveFloor, "Save/Floor", shape, value)
SHAPES(OPEN);
SHAPES(OPEN_FLOOR);
SHAPES(SAVE);
SHAPES(SAVE_FLOOR);
#define KEYS(function, name)                                                                       \
    BENCHMARK(function)                                                                            \
        ->Name(name)                                                                               \
        ->Arg(100000)                                                                              \
        ->Arg(200000)                                                                              \
        ->Repetitions(bench::minimumRepetitions)                                                   \
        ->Iterations(1)                                                                            \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime()
KEYS(openUnsortedKeys, "Open/UnsortedKeys");
KEYS(openSortedKeys, "Open/SortedKeys");
