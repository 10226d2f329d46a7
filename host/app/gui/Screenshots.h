#pragma once

#include <QString>
#include <QStringList>

namespace orv {
namespace host {
namespace app {

class MainWindow;

// Renders the main window and the properties dialog of every variable to PNG
// files in folder: "main-window.png", then "variable-01-<name>.png" and on, then
// "alarm-overview.png" and "import-summary.png".
// The paths written, or empty with the reason in error.
QStringList writeScreenshots(MainWindow &window, const QString &folder, QString &error);

} // namespace app
} // namespace host
} // namespace orv
