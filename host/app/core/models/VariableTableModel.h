#pragma once

#include "host/app/core/project/Project.h"

#include <QAbstractTableModel>

namespace orv {
namespace host {
namespace app {

class ProjectDocument;

// The main window's table: one row per variable of the document's project,
// with its name, data type and the alarms it has switched on. It follows the
// document's changes; the project is changed only through the document.
class VariableTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, DataTypeColumn, AlarmsColumn, ColumnCount };

    explicit VariableTableModel(ProjectDocument *document, QObject *parent = nullptr);

    ProjectDocument *document() const { return m_document; }
    const Project &project() const;
    // A Double variable with a name no other variable has.
    Variable newVariable() const;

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

private:
    ProjectDocument *m_document;
};

} // namespace app
} // namespace host
} // namespace orv
