/*
 * Opens the first project in the window and reports the outcome: openFile tells a failure from a
 * cancel, and a cancel returns before anything is written to err.
 */
#include "host/app/gui/StartProject.h"

#include "host/app/core/project/SampleProject.h"
#include "host/app/gui/MainWindow.h"

#include <QTextStream>

namespace orv {
namespace host {
namespace app {

StartOpen openAtStart(MainWindow &window, const QString &path, QTextStream &err)
{
    QString error;
    const QString projectPath = path.isEmpty() ? SampleProject::userCopy(error) : path;
    if (projectPath.isEmpty()) {
        // openFile is not reached on this path, so the error has to be shown here.
        window.showError(error);
    } else {
        bool cancelled = false;
        if (window.openFile(projectPath, &cancelled))
            return StartOpen::Opened;
        if (cancelled)
            return StartOpen::Cancelled;
        // The window has just shown why.
        error = window.lastError();
    }
    err << "alarming-host: " << error << "\n";
    return StartOpen::Failed;
}

} // namespace app
} // namespace host
} // namespace orv
