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
    view->sortByColumn(-1, Qt::AscendingOrder);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setWordWrap(false);
    // Room for the sample's texts, and never less than the column's title.
    const int widths[] = {130, 80, 125, 0, 150, 0, 170, 0, 0, 100, 220, 0};
    for (int column = 0; column < int(std::size(widths)); ++column)
        view->setColumnWidth(
            column, std::max(widths[column], view->horizontalHeader()->sectionSizeHint(column)));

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
    connect(kindCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { filter->setKind(kindCombo->itemData(index).toInt()); });
    connect(enabledCheck, &QCheckBox::toggled, filter, &AlarmOverviewFilter::setEnabledOnly);
    connect(problemsCheck, &QCheckBox::toggled, filter, &AlarmOverviewFilter::setProblemsOnly);
    connect(view, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        emit variableActivated(overview->variableRow(filter->mapToSource(index).row()));
    });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(filter, signal, this, &AlarmOverviewWindow::updateCount);
    connect(filter, &QAbstractItemModel::modelReset, this, &AlarmOverviewWindow::updateCount);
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

void AlarmOverviewWindow::updateCount()
{
    countLabel->setText(
        tr("%1 of %n alarm(s) shown", nullptr, overview->rowCount()).arg(filter->rowCount()));
}

} // namespace app
} // namespace host
} // namespace orv
