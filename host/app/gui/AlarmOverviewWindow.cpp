#include "host/app/gui/AlarmOverviewWindow.h"

#include "host/app/core/alarms/AlarmNames.h"
#include "host/app/core/models/AlarmOverviewEdit.h"
#include "host/app/core/models/AlarmOverviewFilter.h"
#include "host/app/core/models/AlarmOverviewModel.h"
#include "host/app/core/models/VariableTableModel.h"
#include "host/app/gui/AlarmOverviewDelegate.h"
#include "host/app/gui/BackgroundTask.h"
#include "host/app/gui/LadderPanel.h"
#include "host/app/gui/NameListMessage.h"
#include "host/app/gui/ProjectCommands.h"
#include "host/app/gui/WindowFit.h"
#include "variable/dialog/plugins/alarming/Alarm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace orv {
namespace host {
namespace app {

AlarmOverviewWindow::AlarmOverviewWindow(VariableTableModel *variables, QUndoStack *undoStack,
                                         QWidget *parent)
    : QWidget(parent, Qt::Window), m_variables(variables), m_undoStack(undoStack),
      m_model(new AlarmOverviewModel(variables, this)),
      m_filterModel(new AlarmOverviewFilter(this)), m_table(new QTableView),
      m_delegate(new AlarmOverviewDelegate(variables, m_filterModel, this)),
      m_textBox(new QLineEdit), m_areaBox(new QLineEdit), m_kindBox(new QComboBox),
      m_enabledOnlyBox(new QCheckBox), m_problemsBox(new QCheckBox), m_countLabel(new QLabel),
      m_ladder(new LadderPanel)
{
    using namespace variable::dialog::plugins;
    setWindowTitle(tr("Alarm overview"));
    // Names by which tests find the parts, as a user finds them on the screen.
    m_table->setObjectName(QStringLiteral("alarmTable"));
    m_textBox->setObjectName(QStringLiteral("textFilter"));
    m_areaBox->setObjectName(QStringLiteral("areaFilter"));
    m_kindBox->setObjectName(QStringLiteral("kindFilter"));
    m_enabledOnlyBox->setObjectName(QStringLiteral("enabledOnly"));
    m_problemsBox->setObjectName(QStringLiteral("problemsOnly"));
    m_countLabel->setObjectName(QStringLiteral("alarmCount"));
    // The count's notes on what is still read are long in some languages.
    m_countLabel->setWordWrap(true);
    m_ladder->setObjectName(QStringLiteral("ladderPanel"));
    m_filterModel->setSourceModel(m_model);
    m_table->setModel(m_filterModel);
    // Unsorted before sorting is enabled, which would otherwise sort by the
    // header's first column: every alarm of the project read at once.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The header draws which columns are selected from a selection of its
    // own that stays empty. Whole rows are selected, so every column would
    // be; and finding that out walks the flags of every selected row of
    // every column at each paint of the header, longer than the window may
    // stand still with 300 000 alarms selected.
    m_table->horizontalHeader()->setSelectionModel(
        new QItemSelectionModel(m_filterModel, m_table->horizontalHeader()));
    m_table->setItemDelegate(m_delegate);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_table->verticalHeader()->hide();
    // A problem is what the user looks for: beside the alarm it is about, not
    // past a dozen columns at the right.
    m_table->horizontalHeader()->moveSection(AlarmOverviewModel::ProblemColumn,
                                             AlarmOverviewModel::AlarmColumn + 1);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    fitColumns();

    m_textBox->setPlaceholderText(tr("Variable, name, area or description"));
    m_textBox->setClearButtonEnabled(true);
    m_areaBox->setPlaceholderText(tr("Area"));
    m_areaBox->setClearButtonEnabled(true);
    // The kinds in the words of the Alarm column, which are the page's.
    m_kindBox->addItem(tr("All alarms"), 0);
    for (const int kind : {kindLevel, kindRateOfChange, kindBadStatus, kindBoolean, kindBitArray})
        m_kindBox->addItem(alarmKindName(kind), kind);
    m_enabledOnlyBox->setText(tr("&Enabled only"));
    m_problemsBox->setText(tr("&Problems only"));

    connect(m_textBox, &QLineEdit::textChanged, m_filterModel, &AlarmOverviewFilter::setText);
    connect(m_areaBox, &QLineEdit::textChanged, m_filterModel, &AlarmOverviewFilter::setArea);
    connect(m_kindBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { m_filterModel->setKind(m_kindBox->itemData(index).toInt()); });
    connect(m_enabledOnlyBox, &QCheckBox::toggled, m_filterModel,
            &AlarmOverviewFilter::setEnabledOnly);
    connect(m_problemsBox, &QCheckBox::toggled, m_filterModel,
            &AlarmOverviewFilter::setProblemsOnly);
    connect(m_delegate, &AlarmOverviewDelegate::edited, this,
            [this](const QModelIndex &index, const AlarmCellValue &value) {
                // The selection now, which a click's release changes next; the
                // write once the editor has closed, as it changes the rows under it.
                QTimer::singleShot(0, this, [this, targets = targetsOf(index), value] {
                    applyEdit(targets, value);
                });
            });
    connect(m_table, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        emit variableActivated(m_model->variableRow(m_filterModel->mapToSource(index).row()));
    });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_filterModel, signal, this, &AlarmOverviewWindow::updateCount);
    connect(m_filterModel, &QAbstractItemModel::modelReset, this,
            &AlarmOverviewWindow::updateCount);
    connect(m_filterModel, &QAbstractItemModel::modelReset, this, &AlarmOverviewWindow::fitColumns);
    connect(m_filterModel, &QAbstractItemModel::layoutChanged, this,
            &AlarmOverviewWindow::updateCount);
    // After an edit of many alarms the rows may wait for their reads.
    connect(m_filterModel, &QAbstractItemModel::dataChanged, this,
            &AlarmOverviewWindow::updateCount);
    // The advice comes after the column was fitted: it widens to show it,
    // but never narrows what the user made wider.
    connect(m_model, &AlarmOverviewModel::adviceShown, this, [this] {
        const int column = AlarmOverviewModel::ProblemColumn;
        const int width = m_table->columnWidth(column);
        m_table->resizeColumnToContents(column);
        m_table->setColumnWidth(column, std::max(width, m_table->columnWidth(column)));
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &AlarmOverviewWindow::showCurrentLadder);
    connect(m_filterModel, &QAbstractItemModel::dataChanged, this,
            &AlarmOverviewWindow::showCurrentLadder);
    connect(m_filterModel, &QAbstractItemModel::modelReset, this,
            &AlarmOverviewWindow::showCurrentLadder);

    auto *filters = new QHBoxLayout;
    filters->addWidget(m_textBox, 2);
    filters->addWidget(m_kindBox);
    filters->addWidget(m_areaBox, 1);
    filters->addWidget(m_enabledOnlyBox);
    filters->addWidget(m_problemsBox);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    auto *split = new QSplitter;
    split->addWidget(m_table);
    split->addWidget(m_ladder);
    split->setStretchFactor(0, 1);
    split->setCollapsible(0, false);
    layout->addWidget(split, 1);
    layout->addWidget(m_countLabel);
    updateCount();
}

void AlarmOverviewWindow::setVisible(bool visible)
{
    if (visible && !testAttribute(Qt::WA_Moved)) {
        int width = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width();
        for (int column = 0; column < m_model->columnCount(); ++column)
            width += m_table->columnWidth(column);
        // The ladder beside the table, and the splitter's handle between them.
        width += m_ladder->sizeHint().width() + style()->pixelMetric(QStyle::PM_SplitterWidth);
        const QMargins margins = layout()->contentsMargins();
        placeOnScreen(this, QSize(width + margins.left() + margins.right(), 520));
    }
    QWidget::setVisible(visible);
}

QList<AlarmTarget> AlarmOverviewWindow::targetsOf(const QModelIndex &edited) const
{
    // The selected rows from the selection's ranges, in the model's order,
    // which is the project's.
    std::vector<int> rows;
    const QItemSelectionModel *selection = m_table->selectionModel();
    const bool many = selection->isRowSelected(edited.row(), QModelIndex());
    if (many && m_filterModel->showsSourceAsIs()) {
        // The view's rows are the model's: each span of rows becomes its
        // alarms at once, not row by row through the filter.
        std::vector<std::pair<int, int>> spans;
        for (const QItemSelectionRange &range : selection->selection())
            spans.emplace_back(range.top(), range.bottom());
        std::sort(spans.begin(), spans.end());
        QList<AlarmTarget> targets;
        int next = 0; // the first row not taken yet
        for (const auto &[top, bottom] : spans) {
            if (bottom >= next)
                m_model->appendTargets(std::max(top, next), bottom, targets);
            next = std::max(next, bottom + 1);
        }
        return targets;
    }
    if (many) {
        for (const QItemSelectionRange &range : selection->selection())
            for (int row = range.top(); row <= range.bottom(); ++row)
                rows.push_back(m_filterModel->mapToSource(m_filterModel->index(row, 0)).row());
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    } else {
        rows.push_back(m_filterModel->mapToSource(edited).row());
    }
    QList<AlarmTarget> targets;
    targets.reserve(static_cast<int>(rows.size()));
    for (const int row : rows)
        targets.append({m_model->variableRow(row), m_model->alarmRow(row)});
    return targets;
}

void AlarmOverviewWindow::applyEdit(const QList<AlarmTarget> &targets, const AlarmCellValue &value)
{
    const QString column =
        m_model->headerData(value.column, Qt::Horizontal, Qt::DisplayRole).toString();
    AlarmOverviewEdit edit;
    std::unique_ptr<ChangeVariablesCommand> command;
    const auto work = [&](const BackgroundTask::Progress &progress) {
        const Project project = m_variables->project();
        edit = editOverviewAlarms(project, targets, value, progress);
        if (edit.cancelled)
            return false;
        if (!edit.changes.isEmpty())
            command = std::make_unique<ChangeVariablesCommand>(
                m_variables->document(),
                tr("Edit %1 of %n alarm(s)", nullptr, targets.size() - edit.refused.size())
                    .arg(column),
                edit.changes);
        edit.changes.clear();
        return true;
    };
    // A few alarms are written at once; many on another thread, with
    // progress and Cancel, which leaves the project as it was.
    constexpr int writtenAtOnce = 500;
    if (targets.size() <= writtenAtOnce) {
        work(BackgroundTask::Progress());
    } else if (!BackgroundTask::run(
                   this, tr("Writing %1 into %n alarm(s)...", nullptr, targets.size()).arg(column),
                   work)) {
        return;
    }
    if (command)
        m_undoStack->push(command.release());
    if (edit.refused.isEmpty())
        return;
    QMessageBox *box = newNameListMessage(
        this, windowTitle(),
        tr("%1: the value was not written into %n alarm(s), which are of another kind, "
           "switched off, or do not offer that choice.",
           nullptr, edit.refused.size())
            .arg(column),
        edit.refused);
    box->setObjectName(QStringLiteral("refusedBox"));
    box->open();
}

void AlarmOverviewWindow::fitColumns()
{
    // Every column fits what it holds, as far as the view's first rows tell:
    // types, alarm names and masks in any language. The free texts fit too,
    // up to a width; a longer one shows in full as its cell's tool tip.
    // The first 100 rows tell enough (a column's precision is its header's):
    // Qt's 1 000 by default held the window about 60 ms for the 13 columns.
    m_table->horizontalHeader()->setResizeContentsPrecision(100);
    struct Width {
        AlarmOverviewModel::Column column;
        int least;
        int most;
    };
    const Width widths[] = {
        {AlarmOverviewModel::VariableColumn, 130, 260},
        {AlarmOverviewModel::DataTypeColumn, 80, 0},
        {AlarmOverviewModel::AlarmColumn, 0, 0},
        {AlarmOverviewModel::EnabledColumn, 0, 0},
        {AlarmOverviewModel::NameColumn, 150, 260},
        {AlarmOverviewModel::ValueColumn, 0, 0},
        {AlarmOverviewModel::DetailColumn, 0, 0},
        {AlarmOverviewModel::PriorityColumn, 0, 0},
        {AlarmOverviewModel::AckTypeColumn, 0, 0},
        {AlarmOverviewModel::AreaColumn, 100, 200},
        {AlarmOverviewModel::DescriptionColumn, 220, 220},
        {AlarmOverviewModel::LogColumn, 0, 0},
        {AlarmOverviewModel::ProblemColumn, 0, 0},
    };
    for (const Width &width : widths) {
        m_table->resizeColumnToContents(width.column);
        int pixels = std::max(width.least, m_table->columnWidth(width.column));
        if (width.most > 0)
            pixels = std::min(pixels, width.most);
        m_table->setColumnWidth(width.column, pixels);
    }
}

void AlarmOverviewWindow::showCurrentLadder()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) {
        m_ladder->showVariable(nullptr);
        return;
    }
    const int row = m_model->variableRow(m_filterModel->mapToSource(current).row());
    m_ladder->showVariable(&m_variables->project().variables.at(row));
}

void AlarmOverviewWindow::updateCount()
{
    QString count =
        tr("%1 of %n alarm(s) shown", nullptr, m_model->rowCount()).arg(m_filterModel->rowCount());
    // More rows may come: the user should not take these for all.
    if (m_filterModel->onlyOrderWaits())
        count = tr("%1, in the order before the edit, reading the edited alarms...").arg(count);
    else if (m_filterModel->waitsForReads())
        count = tr("%1 so far, reading the others...").arg(count);
    else if (m_filterModel->waitsForAdvice())
        count = tr("%1 so far, making the advice...").arg(count);
    m_countLabel->setText(count);
}

} // namespace app
} // namespace host
} // namespace orv
