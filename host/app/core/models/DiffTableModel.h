#pragma once

#include "host/app/core/changes/ProjectDiff.h"

#include <QAbstractTableModel>

namespace orv {
namespace host {
namespace app {

// A comparison's differences, one row each, read-only: the variable, the
// alarm, the setting and the value in each project, the last two headed by
// the names given for the projects.
class DiffTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        VariableColumn,
        AlarmColumn,
        SettingColumn,
        BeforeColumn,
        AfterColumn,
        ColumnCount
    };

    explicit DiffTableModel(QObject *parent = nullptr);

    void setDifferences(const QList<ProjectDiff::Difference> &differences,
                        const QString &beforeName, const QString &afterName);
    const QList<ProjectDiff::Difference> &differences() const { return m_differences; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<ProjectDiff::Difference> m_differences;
    QString m_beforeName;
    QString m_afterName;
};

} // namespace app
} // namespace host
} // namespace orv
