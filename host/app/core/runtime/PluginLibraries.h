#pragma once

#include "variable/dialog/GetInterface.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orv {
namespace host {
namespace app {

// The page libraries of the plug-in folder, loaded once for the application's
// life (the pages' library-wide texts are built at load, after the
// translators are installed). A library that cannot be loaded, lacks
// GetInterface or makes no page is left out and reported by its file name;
// so is a second library with the page id of one already loaded. An empty
// folder is reported too.
class PluginLibraries {
public:
    struct Library {
        QString fileName;
        GetInterfaceFunction getInterface;
    };

    PluginLibraries() = default;
    explicit PluginLibraries(const QString &folder);

    const QString &folder() const { return m_folder; }
    const QList<Library> &libraries() const { return m_libraries; }
    const QStringList &errors() const { return m_errors; }

private:
    QString m_folder;
    QList<Library> m_libraries;
    QStringList m_errors;
};

} // namespace app
} // namespace host
} // namespace orv
