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

QTemporaryDir &folder()
{
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/list-XXXXXX"));
    return dir;
}

void openInWindow(benchmark::State &state)
{
    const QString path = bench::scaleProjectFile(folder().path(), int(state.range(0)));
    const PluginLibraries plugins(AppPaths::buildTree().pluginFolder);
    DialogSetup setup;
    setup.plugins = &plugins;
    for (auto _ : state) {
        MainWindow window(setup);
        window.resize(1000, 700);
        if (!window.openFile(path))
            state.SkipWithError("cannot open");
        window.show();
        QCoreApplication::processEvents();
    }
}

void loadOnly(benchmark::State &state)
{
    const QString path = bench::scaleProjectFile(folder().path(), int(state.range(0)));
    for (auto _ : state) {
        Project project;
        QString error;
        FileStamp stamp;
        if (!ProjectFile::load(path, project, error, &stamp))
            state.SkipWithError("cannot open");
    }
}

} // namespace

BENCHMARK(openInWindow)
    ->Name("VariableList/Window")
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(loadOnly)
    ->Name("VariableList/LoadOnly")
    ->Arg(100000)
    ->Iterations(1)
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
