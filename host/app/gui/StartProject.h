#pragma once

#include <QString>

class QTextStream;

namespace orv {
namespace host {
namespace app {

class MainWindow;

// How the first open of the application went.
enum class StartOpen { Opened, Failed, Cancelled };

// Opens path in window, or the user's copy of the sample project when path is
// empty. A failure is shown in the window and repeated on err, for a start
// from a terminal or a script; a cancelled open was the user's choice and is
// told nowhere but the window's status bar.
StartOpen openAtStart(MainWindow &window, const QString &path, QTextStream &err);

} // namespace app
} // namespace host
} // namespace orv
