#pragma once

// What the table model tests share: a model under Qt's model tester in a
// reference host, the signals it emits as one ordered log, and cells found by
// their column title.

#include "AlarmTestSupport.h"

#include "variable/dialog/plugins/alarming/AlarmingPage.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"
#include "variable/dialog/plugins/alarming/TableModelBase.h"

#include <QAbstractItemModelTester>
#include <QStringList>
#include <QtTest>

#include <memory>

namespace modeltest {

using orv::variable::dialog::plugins::Alarm;
using orv::variable::dialog::plugins::TableModelBase;

// Every signal that tells a view about changes, in emission order:
// "dataChanged 0,3-0,3", "layoutAboutToBeChanged", "layoutChanged",
// "alarmEnabled 4 true" (the row of the alarm), "rowsRemoved 0-1",
// "rowsInserted 0-5".
class SignalLog {
public:
    explicit SignalLog(TableModelBase &model)
    {
        const auto cell = [](const QModelIndex &index) {
            return QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
        };
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [this, cell](const QModelIndex &from, const QModelIndex &to) {
                             entries
                                 << QStringLiteral("dataChanged %1-%2").arg(cell(from), cell(to));
                         });
        QObject::connect(&model, &QAbstractItemModel::layoutAboutToBeChanged, &model,
                         [this] { entries << QStringLiteral("layoutAboutToBeChanged"); });
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, &model,
                         [this] { entries << QStringLiteral("layoutChanged"); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                         [this](const QModelIndex &, int first, int last) {
                             entries << QStringLiteral("rowsRemoved %1-%2").arg(first).arg(last);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                         [this](const QModelIndex &, int first, int last) {
                             entries << QStringLiteral("rowsInserted %1-%2").arg(first).arg(last);
                         });
        QObject::connect(&model, &TableModelBase::alarmEnabled, &model,
                         [this, &model](const Alarm *alarm, bool enabled) {
                             int row = 0;
                             while (row < model.alarmCount() && model.alarms()[row] != alarm)
                                 ++row;
                             entries << QStringLiteral("alarmEnabled %1 %2")
                                            .arg(row)
                                            .arg(enabled ? "true" : "false");
                         });
    }

    QStringList entries;
};

// The column with this title; -1 for none.
inline int columnOf(const QAbstractItemModel &model, const QString &title)
{
    for (int c = 0; c < model.columnCount(); ++c)
        if (model.headerData(c, Qt::Horizontal).toString() == title)
            return c;
    return -1;
}

// A model as its view sees it: in a reference host whose context and page
// are the library's current ones, checked throughout by Qt's model tester.
template <class Model>
struct ModelFixture {
    explicit ModelFixture(std::unique_ptr<Model> created = std::make_unique<Model>())
        : page(new orv::variable::dialog::plugins::AlarmingPage), owned(std::move(created)),
          model(*owned)
    {
        page->addRef();
        orv::variable::dialog::plugins::currentPage = page;
    }
    ~ModelFixture()
    {
        orv::variable::dialog::plugins::currentPage = nullptr;
        page->release();
    }
    ModelFixture(const ModelFixture &) = delete;
    ModelFixture &operator=(const ModelFixture &) = delete;

    QModelIndex cell(int row, const QString &title) const
    {
        return model.index(row, columnOf(model, title));
    }

    void enable(int row, bool enabled = true)
    {
        model.setData(model.index(row, 0), enabled ? Qt::Checked : Qt::Unchecked,
                      Qt::CheckStateRole);
    }

    alarmtest::InstalledHost host;
    orv::variable::dialog::plugins::AlarmingPage *page;
    std::unique_ptr<Model> owned;
    Model &model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    SignalLog log{model};
};

} // namespace modeltest
