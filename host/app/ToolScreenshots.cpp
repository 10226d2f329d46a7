/*
 * Brings two windows into a state worth picturing: the alarm overview, sorted, and the summary of
 * an import. The import reads no file: the project's own export is edited in memory and handed to
 * the importer as if it were a user's table. Both functions show their window and return it; the
 * import is summed up but not applied here.
 */
#include "host/app/ToolScreenshots.h"

#include "host/app/AlarmCsv.h"
#include "host/app/AlarmOverviewModel.h"
#include "host/app/AlarmOverviewWindow.h"
#include "host/app/CsvTable.h"
#include "host/app/ImportDialog.h"
#include "host/app/MainWindow.h"
#include "host/app/VariableTableModel.h"

#include <QTableView>

namespace orv {
namespace host {
namespace app {

namespace {
// The exported table with the priority of the first rows moved by 100 and
// the first alarm switched, as a user might edit it in a spreadsheet.
QByteArray editedExport(const Project &project)
{
    QVector<CsvTable::Record> records;
    CsvTable::Error error;
    CsvTable::read(AlarmCsv::exportAlarms(project), records, error);
    const QStringList columns = AlarmCsv::columnNames();
    const int priority = columns.indexOf(QStringLiteral("priority"));
    const int enabled = columns.indexOf(QStringLiteral("enabled"));
    QByteArray out = CsvTable::byteOrderMark();
    for (int row = 0; row < records.size(); ++row) {
        QStringList fields;
        for (const CsvTable::Field &field : records.at(row).fields)
            fields.append(field.text);
        // Record 0 is the header, so these are the first three data rows. A priority up to 900
        // rises and a higher one falls: 900 becomes 1000, 950 becomes 850. The size check keeps
        // the column indexes in range.
        if (row >= 1 && row <= 3 && fields.size() == columns.size()) {
            const int value = fields.at(priority).toInt();
            fields[priority] = QString::number(value <= 900 ? value + 100 : value - 100);
        }
        if (row == 4 && fields.size() == columns.size())
            fields[enabled] = fields.at(enabled) == QLatin1String("true") ? QStringLiteral("false")
                                                                          : QStringLiteral("true");
        CsvTable::appendRecord(out, fields);
    }
    return out;
}
} // namespace

QWidget *showAlarmOverviewForPicture(MainWindow &window)
{
    AlarmOverviewWindow *overview = window.showAlarmOverview();
    // Sort before choosing row 0, or the current row would be the first of the old order.
    overview->table()->sortByColumn(AlarmOverviewModel::PriorityColumn, Qt::DescendingOrder);
    // The first alarm is current: its variable's limit ladder shows beside.
    overview->table()->setCurrentIndex(overview->table()->model()->index(0, 0));
    return overview;
}

// The caller owns the dialog and must destroy it before window, its parent, which would otherwise
// delete it too.
std::unique_ptr<QWidget> importSummaryForPicture(MainWindow &window)
{
    const Project &project = window.project();
    auto dialog = std::make_unique<ImportDialog>(
        QStringLiteral("alarms.csv"),
        AlarmCsv::importAlarms(project, editedExport(project), QStringLiteral("alarms.csv")),
        &window);
    dialog->show();
    return dialog;
}

} // namespace app
} // namespace host
} // namespace orv
