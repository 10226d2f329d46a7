#pragma once

#include <QString>

class QPrintPreviewDialog;

namespace orv {
namespace host {
namespace app {

class MainWindow;

// The window's report of its project: exported to a file, or printed from a
// preview. Texts in the window's language, numbers as its locale writes them.
namespace ReportActions {

// Asks for a file (PDF or HTML), then exports.
void chooseExport(MainWindow &window);
// False when the file could not be written; the window shows why.
bool exportTo(MainWindow &window, const QString &path);
// The print preview, window-modal, on the locale's paper in landscape; it
// deletes itself when closed.
QPrintPreviewDialog *showPrintPreview(MainWindow &window);

} // namespace ReportActions

} // namespace app
} // namespace host
} // namespace orv
