#include "host/app/core/models/VariableTableModel.h"

#include "host/app/core/alarms/AlarmNames.h"
#include "host/app/core/document/ProjectDocument.h"
#include "host/app/core/project/DataTypes.h"
#include "variable/dialog/HostServices.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <algorithm>

namespace orv {
namespace host {
namespace app {

namespace {
const std::string alarmingPrefix = variable::dialog::plugins::alarmKeyPrefix;
const std::string enabledSuffix = variable::dialog::plugins::enabledSuffix;
} // namespace

VariableTableModel::VariableTableModel(ProjectDocument *document, QObject *parent)
    : QAbstractTableModel(parent), m_document(document)
{
    connect(document, &ProjectDocument::aboutToReplaceVariables, this,
            &VariableTableModel::beginResetModel);
    connect(document, &ProjectDocument::variablesReplaced, this,
            &VariableTableModel::endResetModel);
    connect(document, &ProjectDocument::aboutToInsertVariable, this,
            [this](int row) { beginInsertRows(QModelIndex(), row, row); });
    connect(document, &ProjectDocument::variableInserted, this, &VariableTableModel::endInsertRows);
    connect(document, &ProjectDocument::aboutToRemoveVariable, this,
            [this](int row) { beginRemoveRows(QModelIndex(), row, row); });
    connect(document, &ProjectDocument::variableRemoved, this, &VariableTableModel::endRemoveRows);
    connect(document, &ProjectDocument::variablesChanged, this, [this](int first, int last) {
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
    });
}

const Project &VariableTableModel::project() const
{
    return m_document->project();
}

Variable VariableTableModel::newVariable() const
{
    Variable variable;
    variable.dataType = variable::dialog::typeDouble;
    const QList<Variable> &variables = project().variables;
    for (int number = variables.size() + 1;; ++number) {
        variable.name = tr("Variable%1").arg(number);
        const auto taken = std::find_if(variables.cbegin(), variables.cend(),
                                        [&](const Variable &v) { return v.name == variable.name; });
        if (taken == variables.cend())
            return variable;
    }
}

int VariableTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : project().variables.size();
}

int VariableTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant VariableTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.column() >= ColumnCount)
        return QVariant();
    return cellText(project().variables.at(index.row()), index.column());
}

QString VariableTableModel::cellText(const Variable &variable, int column)
{
    switch (column) {
    case NameColumn:
        return variable.name;
    case DataTypeColumn:
        return dataTypeName(variable.dataType);
    case AlarmsColumn:
        return pageAlarmNames(enabledAlarms(variable.properties)).join(QStringLiteral(", "));
    default:
        return QString();
    }
}

QVariant VariableTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return tr("Name");
    case DataTypeColumn:
        return tr("Data type");
    case AlarmsColumn:
        return tr("Enabled alarms");
    default:
        return QVariant();
    }
}

QStringList VariableTableModel::enabledAlarms(const RefPropertySet &properties)
{
    QStringList alarms;
    if (!properties.hasCategoryName(variable::dialog::plugins::alarmingCategoryText))
        return alarms;
    const auto hasSuffix = [](const std::string &key) {
        return key.size() > alarmingPrefix.size() + enabledSuffix.size() &&
               key.compare(key.size() - enabledSuffix.size(), enabledSuffix.size(),
                           enabledSuffix) == 0;
    };
    for (const std::string &key : properties.keys()) {
        if (key.rfind(alarmingPrefix, 0) != 0 || !hasSuffix(key) ||
            !properties.boolValue(key).value_or(false))
            continue;
        alarms.append(QString::fromStdString(key.substr(
            alarmingPrefix.size(), key.size() - alarmingPrefix.size() - enabledSuffix.size())));
    }
    return alarms;
}

} // namespace app
} // namespace host
} // namespace orv
