#pragma once

#include <QString>

namespace orv {
namespace host {
namespace app {

// Where the application finds its plug-ins, help pages and translations.
struct AppPaths {
    QString pluginFolder;
    QString helpFolder;
    QString translationFolder;

    // The build tree's folders, next to the built executable.
    static AppPaths buildTree();
    // The installed folders, relative to the installed executable's folder.
    static AppPaths installed(const QString &executableFolder);
    // The build tree's when the executable runs from it, else the installed ones.
    static AppPaths forExecutable(const QString &executableFolder);
};

} // namespace app
} // namespace host
} // namespace orv
