// The main window with a large project: opening the file in the window and
// showing the variable list (the load itself included), against the load
// alone; the difference is what the list costs.

#include "RatioReporter.h"
#include "ScaleProject.h"

#include "host/app/core/files/FileStamp.h"
#include "host/app/core/project/ProjectFile.h"
#include "host/app/core/runtime/AppPaths.h"
#include "host/app/core/runtime/PluginLibraries.h"
#include "host/app/gui/DialogSetup.h"
#include "host/app/gui/MainWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace orv::host::app;

// One directory serves all benchmarks of the process, so they can share a project file. It is made
// on the first call and removed with its contents at exit.
QTemporaryDir &folder()
{
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/list-XXXXXX"));
    return dir;
}

void openInWindow(benchmark::State &state, bench::Shape shape)
{
    // Getting the file before the loop keeps the time to write it out of the measurement.
    const QString path = bench::scaleProjectFile(folder().path(), int(state.range(0)), shape);
    const PluginLibraries plugins(AppPaths::buildTree().pluginFolder);
    DialogSetup setup;
    // setup holds only a pointer, so plugins is declared first and outlives both setup and the
    // windows.
    setup.plugins = &plugins;
    for (auto _ : state) {
        // A new window per iteration starts with no project open; its construction and destruction
        // are part of the time.
        MainWindow window(setup);
        window.resize(1000, 700);
        if (!window.openFile(path))
            state.SkipWithError("cannot open");
        window.show();
        // show() leaves layout and painting to events, so without this call much of the list's
        // cost would go unmeasured.
        QCoreApplication::processEvents();
    }
}

void loadOnly(benchmark::State &state, bench::Shape shape)
{
    const QString path = bench::scaleProjectFile(folder().path(), int(state.range(0)), shape);
    for (auto _ : state) {
        Project project;
        QString error;
        FileStamp stamp;
        if (!ProjectFile::load(path, project, error, &stamp))
            state.SkipWithError("cannot open");
    }
}

} // namespace

// These names match no group in RatioReporter::Finalize, so no ratio is printed: compare Window
// with LoadOnly of the same shape by hand.
BENCHMARK_CAPTURE(openInWindow, varied, bench::Shape::Varied)
    ->Name("VariableList/Window/varied")
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(openInWindow, repeated, bench::Shape::Repeated)
    ->Name("VariableList/Window/repeated")
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(loadOnly, varied, bench::Shape::Varied)
    ->Name("VariableList/LoadOnly/varied")
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(loadOnly, repeated, bench::Shape::Repeated)
    ->Name("VariableList/LoadOnly/repeated")
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
