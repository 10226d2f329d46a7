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
// filter compares the stored names and types, and a sort makes each row's
// key once (case folded) and compares those, so that a list of 100 000
// variables filters and sorts without stalling the window.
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
    QString sortKey(int sourceRow, int column) const;
    void makeSortKeys();
    // The source's changes keep the keys in step; connected before the base
    // class's own handlers, which sort the changed rows by them.
    void keysChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void keysInserted(const QModelIndex &parent, int first, int last);
    void keysRemoved(const QModelIndex &parent, int first, int last);

    VariableTableModel *m_variables = nullptr;
    QString m_filterText;
    // By source row, for m_keysColumn; empty when no column is sorted.
    std::vector<QString> m_keys;
    int m_keysColumn = -1;
};

} // namespace app
} // namespace host
} // namespace orv
