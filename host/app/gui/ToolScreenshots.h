#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace orv {
namespace host {
namespace app {

class MainWindow;

// The project tools' windows as the screenshot mode shows them: the alarm
// overview of the project with the first alarm's limit ladder, and the
// summary of an import that edits the project's exported alarm spreadsheet
// (nothing is applied).
QWidget *showAlarmOverviewForPicture(MainWindow &window);
std::unique_ptr<QWidget> importSummaryForPicture(MainWindow &window);

} // namespace app
} // namespace host
} // namespace orv
