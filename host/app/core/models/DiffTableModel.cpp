/*
 * Shows the differences of a project comparison as a flat table of text. setDifferences replaces
 * the rows and the two project names together in one model reset; after that, data finds the
 * difference by row and its field by column. The headers of the before and after columns are the
 * names handed in, while the other headers are translated.
 */
#include "host/app/core/models/DiffTableModel.h"

#include "host/app/core/changes/DiffReport.h"

namespace orv {
namespace host {
namespace app {

DiffTableModel::DiffTableModel(QObject *parent) : QAbstractTableModel(parent)
{
}

void DiffTableModel::setDifferences(const QList<ProjectDiff::Difference> &differences,
                                    const QString &beforeName, const QString &afterName)
{
    // Rows and names change inside the reset, so that views drop their old indexes and ask for the
    // cells and headers anew.
    beginResetModel();
    m_differences = differences;
    m_beforeName = beforeName;
    m_afterName = afterName;
    endResetModel();
}

int DiffTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_differences.size();
}

int DiffTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DiffTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_differences.size())
        return QVariant();
    const ProjectDiff::Difference &difference = m_differences.at(index.row());
    // The tooltip repeats the cell's whole text, so that a value cut off by a narrow column can
    // still be read.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    switch (index.column()) {
    case VariableColumn:
        return difference.variable;
    case AlarmColumn:
        return difference.alarm;
    case SettingColumn:
        return DiffReport::settingText(difference);
    case BeforeColumn:
        return difference.before;
    case AfterColumn:
        return difference.after;
    default:
        return QVariant();
    }
}

QVariant DiffTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case VariableColumn:
        return tr("Variable");
    case AlarmColumn:
        return tr("Alarm");
    case SettingColumn:
        return tr("Setting");
    case BeforeColumn:
        return m_beforeName;
    case AfterColumn:
        return m_afterName;
    default:
        return QVariant();
    }
}

} // namespace app
} // namespace host
} // namespace orv
