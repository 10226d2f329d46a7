#pragma once

#include "host/app/core/changes/ProjectDiff.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

namespace orv {
namespace host {
namespace app {

class DiffTableModel;

// A window with the differences between two projects in a sortable table,
// filtered by a text in any column.
class CompareWindow : public QWidget {
    Q_OBJECT

public:
    explicit CompareWindow(QWidget *parent = nullptr);

    // Shows the differences; the names head the value columns.
    void setDifferences(const QList<ProjectDiff::Difference> &differences,
                        const QString &beforeName, const QString &afterName);

    QTableView *table() const { return m_table; }

private:
    void updateCount();

    DiffTableModel *m_model;
    QSortFilterProxyModel *m_filterModel;
    QTableView *m_table;
    QLineEdit *m_textBox;
    QLabel *m_countLabel;
};

} // namespace app
} // namespace host
} // namespace orv
