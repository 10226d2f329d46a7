// Page creation: createWidget (four views, their models and delegates, the
// column sizing), the first load and the first show, against the same widget
// tree built from stock Qt classes with the same rows, columns and texts.

#include "BenchCase.h"
#include "BenchHost.h"
#include "RatioReporter.h"

#include "variable/dialog/plugins/alarming/AlarmView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <vector>

namespace {

using orv::host::RefHostContext;

// What one of the page's tables shows: each cell's text and check state
// (invalid where the cell has no check box).
struct TableTexts {
    QStringList headers;
    std::vector<QStringList> rows;
    std::vector<QVariantList> checks;
};

// The texts of every table of a page, after it has loaded the measured
// variable (the shown table with its loaded rows, the others with their
// defaults), or before it loaded anything.
std::vector<TableTexts> pageTables(RefHostContext &context, bool loaded)
{
    orv::host::RefPropertySet set = bench::configuredAnalogVariable(context);
    bench::HostedPage hosted(context);
    if (loaded)
        hosted.page->load(&set);
    std::vector<TableTexts> tables;
    auto *stack = hosted.widget->findChild<QStackedWidget *>();
    for (int i = 0; i < stack->count(); ++i) {
        const QAbstractItemModel &model = *static_cast<QTableView *>(stack->widget(i))->model();
        TableTexts table;
        for (int c = 0; c < model.columnCount(); ++c)
            table.headers << model.headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList row;
            QVariantList checks;
            for (int c = 0; c < model.columnCount(); ++c) {
                row << model.index(r, c).data().toString();
                checks << model.index(r, c).data(Qt::CheckStateRole);
            }
            table.rows.push_back(row);
            table.checks.push_back(checks);
        }
        tables.push_back(table);
    }
    return tables;
}

void showAndPaint(QWidget &widget)
{
    widget.resize(1000, 320);
    widget.show();
    QCoreApplication::processEvents();
}

class PageCreation : public bench::Case {
public:
    PageCreation() : set(bench::configuredAnalogVariable(context)) {}
    void once() override
    {
        bench::HostedPage hosted(context);
        hosted.page->load(&set);
        showAndPaint(*hosted.widget);
    }

private:
    RefHostContext context;
    orv::host::RefPropertySet set;
};

class StockWidgetTree : public bench::Case {
public:
    StockWidgetTree() : defaults(pageTables(context, false)), tables(pageTables(context, true)) {}
    void once() override;

private:
    RefHostContext context;
    std::vector<TableTexts> defaults;
    std::vector<TableTexts> tables;
};

void StockWidgetTree::once()
{
    QWidget parent;
    auto *outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    auto *stack = new QStackedWidget;
    // As the page: the columns sized to the texts a table holds before the
    // load, then the loaded texts and check boxes shown.
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const TableTexts &texts = tables[t];
        const TableTexts &before = defaults.at(t);
        auto *view = new QTableView;
        auto *model =
            new QStandardItemModel(static_cast<int>(texts.rows.size()), texts.headers.size(), view);
        model->setHorizontalHeaderLabels(texts.headers);
        for (int r = 0; r < model->rowCount(); ++r) {
            const auto row = static_cast<std::size_t>(r);
            const TableTexts &first = row < before.rows.size() ? before : texts;
            for (int c = 0; c < model->columnCount(); ++c)
                model->setItem(r, c, new QStandardItem(first.rows[row].at(c)));
        }
        view->setModel(model);
        view->verticalHeader()->hide();
        view->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
        for (int r = 0; r < model->rowCount(); ++r) {
            const auto row = static_cast<std::size_t>(r);
            for (int c = 0; c < model->columnCount(); ++c) {
                QStandardItem *item = model->item(r, c);
                item->setText(texts.rows[row].at(c));
                const QVariant &check = texts.checks[row].at(c);
                if (check.isValid())
                    item->setData(check, Qt::CheckStateRole);
            }
        }
        stack->addWidget(view);
    }
    auto *group = new QGroupBox(QStringLiteral("Alarms"));
    auto *inner = new QVBoxLayout;
    inner->addWidget(stack, 1);
    group->setLayout(inner);
    outer->addWidget(group, 1);
    outer->addWidget(new QCheckBox(QStringLiteral("Generate event on value change")));
    parent.setLayout(outer);
    showAndPaint(parent);
}

void pageCreation(benchmark::State &state)
{
    PageCreation measured;
    for (auto _ : state)
        measured.once();
}

void stockWidgetTree(benchmark::State &state)
{
    StockWidgetTree measured;
    for (auto _ : state)
        measured.once();
}

} // namespace

namespace bench {
std::unique_ptr<Case> pageCreationCase(bool baseline)
{
    if (baseline)
        return std::make_unique<StockWidgetTree>();
    return std::make_unique<PageCreation>();
}
} // namespace bench

BENCHMARK(pageCreation)
    ->Name("PageCreation/Page")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(stockWidgetTree)
    ->Name("PageCreation/Baseline")
    ->Repetitions(bench::minimumRepetitions)
    ->Unit(benchmark::kMicrosecond);
