/*
 * Shows a list of project differences in a table, through a proxy that sorts and filters it
 * without changing the model beneath. Typed text goes straight to the proxy's filter, and the
 * proxy's signals for new, removed or reset rows bring the count label up to date.
 * setDifferences() can be called again to show another comparison in the same window.
 */
#include "host/app/gui/CompareWindow.h"

#include "host/app/core/models/DiffTableModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace orv {
namespace host {
namespace app {

CompareWindow::CompareWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), m_model(new DiffTableModel(this)),
      m_filterModel(new QSortFilterProxyModel(this)), m_table(new QTableView),
      m_textBox(new QLineEdit), m_countLabel(new QLabel)
{
    setWindowTitle(tr("Differences"));
    m_table->setObjectName(QStringLiteral("differenceTable"));
    m_textBox->setObjectName(QStringLiteral("textFilter"));
    m_filterModel->setSourceModel(m_model);
    // -1 searches every column, so a row stays when the text is in any one of them.
    m_filterModel->setFilterKeyColumn(-1);
    m_filterModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_table->setModel(m_filterModel);
    m_table->setSortingEnabled(true);
    // Turning sorting on sorts the table at once; column -1 brings back the model's own order
    // until the user clicks a header.
    m_table->sortByColumn(-1, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    m_textBox->setPlaceholderText(tr("Variable, alarm, setting or value"));
    m_textBox->setClearButtonEnabled(true);
    connect(m_textBox, &QLineEdit::textChanged, m_filterModel,
            &QSortFilterProxyModel::setFilterFixedString);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_filterModel, signal, this, &CompareWindow::updateCount);
    connect(m_filterModel, &QAbstractItemModel::modelReset, this, &CompareWindow::updateCount);
    connect(m_filterModel, &QAbstractItemModel::layoutChanged, this, &CompareWindow::updateCount);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_textBox);
    layout->addWidget(m_table);
    layout->addWidget(m_countLabel);
    resize(900, 500);
    // No signal has come yet, so the label gets its first text here.
    updateCount();
}

void CompareWindow::setDifferences(const QList<ProjectDiff::Difference> &differences,
                                   const QString &beforeName, const QString &afterName)
{
    m_model->setDifferences(differences, beforeName, afterName);
    m_table->resizeColumnsToContents();
}

// The order of the cases matters: without differences both numbers are 0, which must read as equal
// projects. With 12 differences and a filter that 3 pass, the text is "3 of 12 difference(s)
// shown".
void CompareWindow::updateCount()
{
    const int all = m_model->rowCount();
    const int shown = m_filterModel->rowCount();
    if (all == 0)
        m_countLabel->setText(tr("The projects are equal."));
    else if (shown == all)
        m_countLabel->setText(tr("%n difference(s)", nullptr, all));
    else
        m_countLabel->setText(tr("%1 of %n difference(s) shown", nullptr, all).arg(shown));
}

} // namespace app
} // namespace host
} // namespace orv
