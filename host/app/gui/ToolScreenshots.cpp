#include "host/app/gui/ToolScreenshots.h"

#include "host/app/core/alarmcsv/AlarmCsv.h"
#include "host/app/core/alarmcsv/CsvTable.h"
#include "host/app/core/models/AlarmOverviewModel.h"
#include "host/app/core/models/VariableTableModel.h"
#include "host/app/gui/AlarmOverviewWindow.h"
#include "host/app/gui/ImportDialog.h"
#include "host/app/gui/MainWindow.h"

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
    // The export reads back as written; were it not, there is nothing to edit.
    if (!CsvTable::read(AlarmCsv::exportAlarms(project), records, error))
        return QByteArray();
    const QStringList columns = AlarmCsv::columnNames();
    const int priority = columns.indexOf(QStringLiteral("priority"));
    const int enabled = columns.indexOf(QStringLiteral("enabled"));
    QByteArray out = CsvTable::byteOrderMark();
    for (int row = 0; row < records.size(); ++row) {
        QStringList fields;
        for (const CsvTable::Field &field : records.at(row).fields)
            fields.append(field.text);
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
    overview->table()->sortByColumn(AlarmOverviewModel::PriorityColumn, Qt::DescendingOrder);
    // The first alarm is current: its variable's limit ladder shows beside.
    overview->table()->setCurrentIndex(overview->table()->model()->index(0, 0));
    return overview;
}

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
