/*
 * Builds the window that lists alarms in a sortable table under a row of filter controls. Rows
 * pass from the overview model through the filter to the view, and each control sets one condition
 * on the filter. The filter's own signals then refresh the count line, and a reset also fits the
 * columns again. Activating a row goes the other way: its index is mapped back to the overview
 * model, which gives the variable's row for the signal.
 */
#include "host/app/AlarmOverviewWindow.h"

#include "host/app/AlarmOverviewFilter.h"
#include "host/app/AlarmOverviewModel.h"
#include "variable/dialog/plugins/alarming/Alarm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace orv {
namespace host {
namespace app {

// The view, the controls and the label start without a parent; the layouts at the end hand them to
// the window, which then deletes them.
AlarmOverviewWindow::AlarmOverviewWindow(VariableTableModel *variables, QWidget *parent)
    : QWidget(parent, Qt::Window), overview(new AlarmOverviewModel(variables, this)),
      filter(new AlarmOverviewFilter(this)), view(new QTableView), textEdit(new QLineEdit),
      areaEdit(new QLineEdit), kindCombo(new QComboBox), enabledCheck(new QCheckBox),
      problemsCheck(new QCheckBox), countLabel(new QLabel)
{
    using namespace variable::dialog::plugins;
    setWindowTitle(tr("Alarm overview"));
    filter->setSourceModel(overview);
    view->setModel(filter);
    view->setSortingEnabled(true);
    // Turning sorting on sorts at once by the header's current section. Column -1 takes that back,
    // so the rows keep the model's order until a header is clicked.
    view->sortByColumn(-1, Qt::AscendingOrder);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setWordWrap(false);
    fitColumns();

    textEdit->setPlaceholderText(tr("Variable, name, area or description"));
    textEdit->setClearButtonEnabled(true);
    areaEdit->setPlaceholderText(tr("Area"));
    areaEdit->setClearButtonEnabled(true);
    kindCombo->addItem(tr("All alarms"), 0);
    kindCombo->addItem(tr("HI_HI, HI, LO, LO_LO"), int(kindLevel));
    kindCombo->addItem(tr("Rate of change"), int(kindRateOfChange));
    kindCombo->addItem(tr("Bad status"), int(kindBadStatus));
    kindCombo->addItem(tr("Boolean"), int(kindBoolean));
    kindCombo->addItem(tr("Bit array"), int(kindBitArray));
    enabledCheck->setText(tr("&Enabled only"));
    problemsCheck->setText(tr("&Problems only"));

    connect(textEdit, &QLineEdit::textChanged, filter, &AlarmOverviewFilter::setText);
    connect(areaEdit, &QLineEdit::textChanged, filter, &AlarmOverviewFilter::setArea);
    // Connected after the items are added: the first addItem moves the current index from -1 to 0,
    // and that change doesn't reach the filter.
    connect(kindCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { filter->setKind(kindCombo->itemData(index).toInt()); });
    connect(enabledCheck, &QCheckBox::toggled, filter, &AlarmOverviewFilter::setEnabledOnly);
    connect(problemsCheck, &QCheckBox::toggled, filter, &AlarmOverviewFilter::setProblemsOnly);
    connect(view, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        // Rows of the filter are numbered anew: with source rows 4 and 7 shown, the second has row
        // 1 in the view and must become 7 before the model is asked.
        emit variableActivated(overview->variableRow(filter->mapToSource(index).row()));
    });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(filter, signal, this, &AlarmOverviewWindow::updateCount);
    connect(filter, &QAbstractItemModel::modelReset, this, &AlarmOverviewWindow::updateCount);
    connect(filter, &QAbstractItemModel::modelReset, this, &AlarmOverviewWindow::fitColumns);
    connect(filter, &QAbstractItemModel::layoutChanged, this, &AlarmOverviewWindow::updateCount);

    auto *filters = new QHBoxLayout;
    filters->addWidget(textEdit, 2);
    filters->addWidget(kindCombo);
    filters->addWidget(areaEdit, 1);
    filters->addWidget(enabledCheck);
    filters->addWidget(problemsCheck);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(view, 1);
    layout->addWidget(countLabel);
    updateCount();
    resize(1480, 520);
}

void AlarmOverviewWindow::fitColumns()
{
    // Every column fits what it holds, as far as the view's first rows tell:
    // types, alarm names and masks in any language. The free texts fit too,
    // up to a width; a longer one shows in full as its cell's tool tip.
    struct Width {
        AlarmOverviewModel::Column column;
        int least;
        int most;
    };
    // Pixels. A most of 0 means no upper limit, and equal bounds, as for the description, fix the
    // width.
    const Width widths[] = {
        {AlarmOverviewModel::VariableColumn, 130, 260},
        {AlarmOverviewModel::DataTypeColumn, 80, 0},
        {AlarmOverviewModel::AlarmColumn, 0, 0},
        {AlarmOverviewModel::NameColumn, 150, 260},
        {AlarmOverviewModel::ValueColumn, 0, 0},
        {AlarmOverviewModel::DetailColumn, 0, 0},
        {AlarmOverviewModel::PriorityColumn, 0, 0},
        {AlarmOverviewModel::AckTypeColumn, 0, 0},
        {AlarmOverviewModel::AreaColumn, 100, 200},
        {AlarmOverviewModel::DescriptionColumn, 220, 220},
    };
    for (const Width &width : widths) {
        view->resizeColumnToContents(width.column);
        // A name column that needs 300 passes the lower bound of 150 unchanged and is then cut to
        // 260.
        int pixels = std::max(width.least, view->columnWidth(width.column));
        if (width.most > 0)
            pixels = std::min(pixels, width.most);
        view->setColumnWidth(width.column, pixels);
    }
}

void AlarmOverviewWindow::updateCount()
{
    // tr() puts the total in for %n and picks the plural form by it; arg() then fills %1 with the
    // rows the filter lets through, as in 3 of 12.
    countLabel->setText(
        tr("%1 of %n alarm(s) shown", nullptr, overview->rowCount()).arg(filter->rowCount()));
}

} // namespace app
} // namespace host
} // namespace orv
