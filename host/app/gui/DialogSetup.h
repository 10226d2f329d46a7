#pragma once

#include "host/app/core/project/HostCatalog.h"

#include <QString>
#include <QStringList>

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
    // Names of the project's other variables, which this one must not take.
    QStringList takenNames;
};

} // namespace app
} // namespace host
} // namespace orv
