#pragma once

#include "host/app/core/project/HostCatalog.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace orv {
namespace host {
namespace app {

class PluginLibraries;

// What every properties dialog of a session shares.
struct DialogSetup {
    const PluginLibraries *plugins = nullptr;
    HostCatalog catalog;
    QString helpFolder;
    // The host's mode: the pages choose their help file by it.
    bool modeFlag = false;
    // Whether another variable of the project has the name, which this one
    // must then not take; none when not given.
    std::function<bool(const QString &name)> isNameTaken;
};

} // namespace app
} // namespace host
} // namespace orv
