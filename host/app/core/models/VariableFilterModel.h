#pragma once

#include <QSortFilterProxyModel>

namespace orv {
namespace host {
namespace app {

// The main window's view of the variables: sorted by any column, and kept to
// the variables whose name or data type holds the filter text, ignoring case.
class VariableFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit VariableFilterModel(QObject *parent = nullptr);

    QString filterText() const { return m_filterText; }
    void setFilterText(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_filterText;
};

} // namespace app
} // namespace host
} // namespace orv
