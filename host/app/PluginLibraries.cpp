/*
 * Loads the libraries of one folder in name order and keeps the GetInterface function of each that
 * has one. A failure does not end the search: its text goes to problems and the next file is
 * tried. A missing folder leaves one problem and nothing loaded.
 */
#include "host/app/PluginLibraries.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PluginLibraries)
};
} // namespace

PluginLibraries::PluginLibraries(const QString &folder) : pluginFolder(folder)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        problems.append(Text::tr("The plug-in folder %1 does not exist.")
                            .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &fileName : files) {
        // Judged by the file name alone, so other files in the folder are passed over without a
        // problem text.
        if (!QLibrary::isLibrary(fileName))
            continue;
        // Never unloaded: pages and their widgets may outlive any one dialog.
        QLibrary library(dir.absoluteFilePath(fileName));
        if (!library.load()) {
            problems.append(Text::tr("The plug-in %1 could not be loaded: %2")
                                .arg(fileName, library.errorString()));
            continue;
        }
        const auto getInterface =
            reinterpret_cast<GetInterfaceFunction>(library.resolve("GetInterface"));
        if (!getInterface) {
            problems.append(Text::tr("The plug-in %1 has no GetInterface function.").arg(fileName));
            // Nothing of this library was kept, so it can go again.
            library.unload();
            continue;
        }
        // QLibrary's destructor does not unload, so the function pointer stays valid after the
        // local library object is gone.
        loaded.append(Library{fileName, getInterface});
    }
}

} // namespace app
} // namespace host
} // namespace orv
