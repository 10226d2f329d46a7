#pragma once

#include "host/app/core/project/Project.h"

#include <QAbstractTableModel>
#include <QPair>

namespace orv {
namespace host {
namespace app {

// The main window's table: one row per variable of the project, with its
// name, data type and the alarms it has switched on.
class VariableTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, DataTypeColumn, AlarmsColumn, ColumnCount };

    explicit VariableTableModel(QObject *parent = nullptr);

    const Project &project() const { return m_project; }
    void setProject(const Project &project);
    void setVariable(int row, const Variable &variable);
    // Exchanges the variables of these rows with those given, in order (or
    // from the last, to undo a swap of rows given more than once), with one
    // change announced for the rows' span: many rows without a signal each.
    void swapVariables(const QList<int> &rows, QList<Variable> &variables, bool backwards = false);
    // A Double variable with a name no other variable has.
    Variable newVariable() const;
    void insertVariable(int row, const Variable &variable);
    void removeVariable(int row);
    // Many rows at once (ascending; for insertion the rows they will have):
    // a few row by row, many as one reset, which is far quicker in a long list.
    void removeVariables(const QList<int> &rows);
    void insertVariables(const QList<QPair<int, Variable>> &entries);
    // Exchanges the project's alarm profiles with those given; no row shows
    // them, profilesChanged tells of it.
    void swapProfiles(QList<AlarmProfile> &profiles);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // What a row shows in a column; callable from any thread.
    static QString cellText(const Variable &variable, int column);

    // The alarms switched on, as the keys between "Alarming:" and ":Enabled",
    // or nothing when the variable does not include the Alarming settings.
    static QStringList enabledAlarms(const RefPropertySet &properties);

signals:
    void profilesChanged();

private:
    Project m_project;
};

} // namespace app
} // namespace host
} // namespace orv
