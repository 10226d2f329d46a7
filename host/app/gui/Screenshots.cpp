/*
 * Shows one window after another, grabs each as a PNG and collects the paths. The order is fixed:
 * the main window, a dialog for each variable, then the two tool windows. The first failure ends
 * the run with an empty list, though pictures written before it stay on disk.
 */
#include "host/app/gui/Screenshots.h"

#include "host/app/core/models/VariableTableModel.h"
#include "host/app/gui/MainWindow.h"
#include "host/app/gui/ToolScreenshots.h"
#include "host/app/gui/VariableDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QTabWidget>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Screenshots)
};

// Variable names are the user's: keep only what is safe in a file name.
QString fileNamePart(const QString &name)
{
    QString part = name;
    // A run of other characters becomes one underscore: "Tank 1 / Level" gives "Tank_1_Level".
    // Different names may end up alike; the row number in the file name keeps them apart.
    part.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
    return part;
}

bool savePicture(QWidget &widget, const QString &path, QStringList &written, QString &error)
{
    // Lets pending layout and paint events run before the grab.
    QApplication::processEvents();
    if (!widget.grab().save(path, "PNG")) {
        error = Text::tr("%1: cannot write the picture").arg(QDir::toNativeSeparators(path));
        return false;
    }
    written.append(path);
    return true;
}
} // namespace

QStringList writeScreenshots(MainWindow &window, const QString &folder, QString &error)
{
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        error = Text::tr("%1: cannot create the folder").arg(QDir::toNativeSeparators(folder));
        return QStringList();
    }
    QStringList written;
    window.show();
    if (!savePicture(window, dir.filePath(QStringLiteral("main-window.png")), written, error))
        return QStringList();
    const Project &project = window.project();
    for (int row = 0; row < project.variables.size(); ++row) {
        VariableDialog *dialog = window.openProperties(row);
        // The first plug-in page shows more than the General one.
        if (dialog->tabs()->count() > 1)
            dialog->tabs()->setCurrentIndex(1);
        // Counts from 1, padded to two digits: row 0 gives 01 and row 99 gives 100.
        const QString name = QStringLiteral("variable-%1-%2.png")
                                 .arg(row + 1, 2, 10, QLatin1Char('0'))
                                 .arg(fileNamePart(project.variables.at(row).name));
        const bool saved = savePicture(*dialog, dir.filePath(name), written, error);
        // Closed before the result is looked at, so a failed picture leaves no dialog open.
        dialog->reject();
        if (!saved)
            return QStringList();
    }
    // The import summary is a temporary that lives until the whole condition is evaluated, long
    // enough to be grabbed.
    if (!savePicture(*showAlarmOverviewForPicture(window),
                     dir.filePath(QStringLiteral("alarm-overview.png")), written, error) ||
        !savePicture(*importSummaryForPicture(window),
                     dir.filePath(QStringLiteral("import-summary.png")), written, error))
        return QStringList();
    return written;
}

} // namespace app
} // namespace host
} // namespace orv
