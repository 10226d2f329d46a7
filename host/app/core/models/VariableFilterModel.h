#pragma once

#include <QSortFilterProxyModel>
#include <QString>

#include <vector>

namespace orv {
namespace host {
namespace app {

class VariableTableModel;

// The main window's view of the variables: sorted by any column, and kept to
// the variables whose name or data type holds the filter text, ignoring case.
// Both work on the project's variables directly, not through data(): the
// filter compares the stored names and types; a sort makes each row's key
// and rank once, on another thread while the event loop goes on, and then
// compares ranks, so that a list of 100 000 variables filters and sorts
// without stalling the window.
class VariableFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit VariableFilterModel(QObject *parent = nullptr);

    // Its source must be a VariableTableModel.
    void setSourceModel(QAbstractItemModel *source) override;

    QString filterText() const { return m_filterText; }
    void setFilterText(const QString &text);

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool accepts(int sourceRow, const QString &text) const;
    QString sortKey(int sourceRow) const;
    // The keys of column, made beside the event loop.
    void makeKeys(int column);
    void dropKeys();
    // The source's changes keep the keys in step; connected before the base
    // class's own handlers, which sort the changed rows by them.
    void keysReset();
    void keysChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void keysInserted(const QModelIndex &parent, int first, int last);
    void keysRemoved(const QModelIndex &parent, int first, int last);

    VariableTableModel *m_variables = nullptr;
    QString m_filterText;
    // By source row, for m_keysColumn; empty when no column is sorted. A
    // rank of -1: the row changed since the ranks were made.
    std::vector<QString> m_keys;
    std::vector<int> m_ranks;
    int m_keysColumn = -1;
    // A sort is waiting for its keys; the newest request then wins.
    bool m_sorting = false;
    int m_requestedColumn = -1;
    Qt::SortOrder m_requestedOrder = Qt::AscendingOrder;
    bool m_changedMeanwhile = false;
};

} // namespace app
} // namespace host
} // namespace orv
