#pragma once

#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/models/AlarmOverviewAdvice.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QHash>
#include <QPair>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace orv {
namespace host {
namespace app {

struct AlarmTarget;
class VariableTableModel;

// Every alarm of every variable that includes the Alarming settings, one row
// each, with the values the alarms page shows. The cells the page edits are
// flagged editable; the overview's window writes them (AlarmOverviewEdit). A variable's alarms
// are read when a cell of theirs is first asked for and kept until the
// project changes; the rows themselves follow from the data types alone.
class AlarmOverviewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        VariableColumn,
        DataTypeColumn,
        AlarmColumn,
        EnabledColumn,
        NameColumn,
        ValueColumn,  // limit, change or alarm on
        DetailColumn, // deadband, time or masks
        PriorityColumn,
        AckTypeColumn,
        AreaColumn,
        DescriptionColumn,
        LogColumn,
        ProblemColumn, // the level-order warning on the level rows, and the advice
        ColumnCount
    };
    // The value to sort a column by: numbers as numbers.
    static constexpr int SortRole = Qt::UserRole;
    // The alarm's kind (the page's code), for every column.
    static constexpr int KindRole = Qt::UserRole + 1;

    explicit AlarmOverviewModel(VariableTableModel *variables, QObject *parent = nullptr);
    ~AlarmOverviewModel() override;

    // The project row of the variable an overview row belongs to, and the
    // row's alarm's row in that variable's table.
    int variableRow(int row) const;
    int alarmRow(int row) const;
    // The alarms of the overview rows first to last, appended in order: a
    // whole span without looking each row up.
    void appendTargets(int first, int last, QList<AlarmTarget> &targets) const;
    // An overview row's alarm, with its variable's, as the cells show them:
    // for filters that look at every row without making its cells.
    const AlarmSetting &alarmAt(int row) const;
    const VariableAlarms &variableAlarmsAt(int row) const;
    const QString &variableNameAt(int row) const;
    // Whether the Problem cell of a row says anything: the level order, a
    // text the page would cut, advice. Safe on several threads once
    // makeAdvice has been called on the window's (without the advice until
    // it is made).
    bool hasProblem(int row) const;
    // Whether the advice, once made, says anything about the row.
    bool hasAdvice(int row) const;
    // Starts the advice on a pool thread unless it is made or being made.
    void makeAdvice() const;
    // Whether the Problem cells show the advice. A cell asked for before
    // shows the rest of its problems and starts the advice; once it is
    // made the Problem column is announced changed.
    bool adviceReady() const { return m_advice.has_value(); }
    // Whether every variable's alarms are read. They are read ahead in
    // slices of the event loop's idle time, so that the window stays live;
    // readAheadProgressed tells how far.
    bool allRead() const { return m_readAhead >= m_included.size(); }
    // Whether the alarms of an overview row are read, so that a look at
    // them reads nothing: safe on several threads.
    bool isRead(int row) const;

    // Without the base class's two virtual calls for the bounds: a sort asks
    // it twice at each of millions of comparisons.
    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // The advice has been made and the Problem column announced changed.
    void adviceShown();
    // More alarms have been read ahead since the last time (now and then
    // while the read-ahead goes on), or every one of them.
    void readAheadProgressed();

private:
    void rebuild();
    void readAhead();
    // A changed variable is read anew; only a change of its rows resets all.
    void variablesChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    // The overview rows of a project row as they are now (0 if it has none).
    int rowsOf(int variable) const;
    // Whether the project rows first to last still have as many alarms each.
    bool rowCountsKept(int first, int last) const;
    // The advice is made anew when next asked for.
    void dropAdvice();
    void adviceMade(const AdviceCells &cells);
    int alarmRowCount(const Variable &variable) const;
    const VariableAlarms &alarmsOf(int variable) const;
    // The advice cells of an alarm: its own, and those about its variable.
    QStringList adviceOf(int variable, const QString &alarmKey) const;
    QVariant display(int variableIndex, const Variable &variable, const VariableAlarms &alarms,
                     const AlarmSetting &alarm, int column) const;
    QVariant sortKey(int variableIndex, const Variable &variable, const VariableAlarms &alarms,
                     const AlarmSetting &alarm, int column) const;

    VariableTableModel *m_variables;
    // The first overview row of each included variable, and one past the end.
    std::vector<int> m_firstRows;
    std::vector<int> m_included; // project rows, in order
    std::vector<int> m_startOf;  // by project row: its first overview row, or -1
    std::unique_ptr<AlarmReader> m_reader;
    mutable std::vector<std::optional<VariableAlarms>> m_cache; // by project row
    // By project row and alarm key (empty: the whole variable), made when
    // first asked for: a change of one variable may change another's.
    mutable std::optional<AdviceCells> m_advice;
    AlarmOverviewAdvice *m_adviceMaker;
    std::size_t m_readAhead = 0; // into m_included: the next to read ahead
    QTimer *m_readAheadTimer;
    QElapsedTimer m_sinceProgress; // since readAheadProgressed was last emitted
};

} // namespace app
} // namespace host
} // namespace orv
