/*
 * Picks between two sets of folders fixed at build time by macros: the build tree's, used as they
 * stand, and the installed ones, resolved against the executable's folder.
 */
#include "host/app/core/runtime/AppPaths.h"

#include <QDir>

namespace orv {
namespace host {
namespace app {

AppPaths AppPaths::buildTree()
{
    return AppPaths{QStringLiteral(ALARMING_BUILD_PLUGIN_DIR),
                    QStringLiteral(ALARMING_BUILD_HELP_DIR),
                    QStringLiteral(ALARMING_BUILD_TRANSLATION_DIR)};
}

AppPaths AppPaths::installed(const QString &executableFolder)
{
    const QDir bin(executableFolder);
    const auto below = [&](const char *relative) {
        // Folds any ".." away: "../share" below "/opt/x/bin" becomes "/opt/x/share".
        return QDir::cleanPath(bin.filePath(QString::fromUtf8(relative)));
    };
    return AppPaths{below(ALARMING_INSTALL_PLUGIN_DIR), below(ALARMING_INSTALL_HELP_DIR),
                    below(ALARMING_INSTALL_TRANSLATION_DIR)};
}

AppPaths AppPaths::forExecutable(const QString &executableFolder)
{
    // Canonical paths are compared so that a link into the build folder still counts as the build
    // tree.
    const bool inBuildTree = QDir(executableFolder).canonicalPath() ==
                             QDir(QStringLiteral(ALARMING_BUILD_HOST_DIR)).canonicalPath();
    return inBuildTree ? buildTree() : installed(executableFolder);
}

} // namespace app
} // namespace host
} // namespace orv
