/*
 * Keeps one project and shows its variables as rows, a row number being an index into the
 * project's variable list. Edits to the variables are wrapped in Qt's begin and end calls or
 * followed by dataChanged, which is how attached views and proxies stay in step. Reads come in
 * through data(), which hands the row's variable to the static cellText(). Alarm profiles have no
 * row, so a change to them is told by profilesChanged alone. Row arguments are not checked, so
 * callers must pass rows that exist.
 */
#include "host/app/core/models/VariableTableModel.h"

#include "host/app/core/alarms/AlarmNames.h"
#include "host/app/core/project/DataTypes.h"
#include "host/app/core/runtime/DiscardLater.h"
#include "variable/dialog/HostServices.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <algorithm>

namespace orv {
namespace host {
namespace app {

namespace {
// Held as std::string so that enabledAlarms() has both lengths at hand when it tests and cuts a
// key.
const std::string alarmingPrefix = variable::dialog::plugins::alarmKeyPrefix;
const std::string enabledSuffix = variable::dialog::plugins::enabledSuffix;
} // namespace

VariableTableModel::VariableTableModel(QObject *parent) : QAbstractTableModel(parent)
{
}

void VariableTableModel::setProject(const Project &project)
{
    beginResetModel();
    // Moving the old project out keeps its contents for discardLater(), which gets them only after
    // the reset and the signal are done. The argument must not be this model's own project(),
    // which has been moved from by the time it is copied.
    Project old = std::move(m_project);
    m_project = project;
    endResetModel();
    emit profilesChanged();
    discardLater(std::move(old));
}

void VariableTableModel::setVariable(int row, const Variable &variable)
{
    m_project.variables[row] = variable;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void VariableTableModel::swapVariables(const QList<int> &rows, QList<Variable> &variables,
                                       bool backwards)
{
    // With no rows, minmax_element would return end iterators, which must not be dereferenced
    // below.
    if (rows.isEmpty())
        return;
    for (int step = 0; step < rows.size(); ++step) {
        // With rows {4, 4}, variables {A, B} and X in row 4, the forward pass leaves B in the row
        // and {X, A} in the list. Going backwards from there puts A and then X in the row and
        // gives {A, B} back; a second forward pass would not.
        const int i = backwards ? rows.size() - 1 - step : step;
        std::swap(m_project.variables[rows.at(i)], variables[i]);
    }
    // The span also covers untouched rows in between: rows {900, 2} announce 2 to 900.
    const auto [first, last] = std::minmax_element(rows.cbegin(), rows.cend());
    emit dataChanged(index(*first, 0), index(*last, ColumnCount - 1));
}

void VariableTableModel::swapProfiles(QList<AlarmProfile> &profiles)
{
    // The caller is left with the former profiles, so the same call with the same list undoes the
    // change.
    std::swap(m_project.profiles, profiles);
    emit profilesChanged();
}

Variable VariableTableModel::newVariable() const
{
    Variable variable;
    variable.dataType = variable::dialog::typeDouble;
    // Starts one past the count, so with three variables "Variable4" is tried first, then
    // "Variable5" if that is taken. The list is finite, so a free number is always reached.
    for (int number = m_project.variables.size() + 1;; ++number) {
        variable.name = tr("Variable%1").arg(number);
        const auto taken = std::find_if(m_project.variables.cbegin(), m_project.variables.cend(),
                                        [&](const Variable &v) { return v.name == variable.name; });
        if (taken == m_project.variables.cend())
            return variable;
    }
}

void VariableTableModel::insertVariable(int row, const Variable &variable)
{
    // A row equal to the current count appends.
    beginInsertRows(QModelIndex(), row, row);
    m_project.variables.insert(row, variable);
    endInsertRows();
}

void VariableTableModel::removeVariable(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_project.variables.removeAt(row);
    endRemoveRows();
}

namespace {
// Beyond this many rows a reset is quicker than announcing each one.
constexpr int rowByRowLimit = 32;
} // namespace

void VariableTableModel::removeVariables(const QList<int> &rows)
{
    if (rows.size() <= rowByRowLimit) {
        // From the last row up, so that the rows still to go keep their numbers: for {2, 5},
        // removing 2 first would make row 5 the former row 6.
        for (auto row = rows.crbegin(); row != rows.crend(); ++row)
            removeVariable(*row);
        return;
    }
    beginResetModel();
    QList<Variable> kept;
    kept.reserve(m_project.variables.size() - rows.size());
    // One pass over both lists, which needs the rows ascending and without repeats: a row that is
    // already passed never matches, and the rows listed after it would then be kept.
    auto removed = rows.cbegin();
    for (int row = 0; row < m_project.variables.size(); ++row) {
        if (removed != rows.cend() && *removed == row)
            ++removed;
        else
            kept.append(m_project.variables.at(row));
    }
    m_project.variables = kept;
    endResetModel();
}

void VariableTableModel::insertVariables(const QList<QPair<int, Variable>> &entries)
{
    if (entries.size() <= rowByRowLimit) {
        // In ascending order each entry lands on its final row, as later ones go in behind it.
        for (const auto &entry : entries)
            insertVariable(entry.first, entry.second);
        return;
    }
    beginResetModel();
    QList<Variable> merged;
    merged.reserve(m_project.variables.size() + entries.size());
    auto entry = entries.cbegin();
    auto old = m_project.variables.cbegin();
    while (entry != entries.cend() || old != m_project.variables.cend()) {
        // The length of merged is the next row to fill. Entries (1, A) and (3, B) with old rows x,
        // y, z give x, A, y, B, z. Once the old rows run out, the remaining entries must follow
        // without a gap.
        if (entry != entries.cend() && entry->first == merged.size())
            merged.append((entry++)->second);
        else
            merged.append(*old++);
    }
    m_project.variables = merged;
    endResetModel();
}

int VariableTableModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_project.variables.size();
}

int VariableTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant VariableTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.column() >= ColumnCount)
        return QVariant();
    return cellText(m_project.variables.at(index.row()), index.column());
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
    // The length test comes first because prefix and suffix can share their colon:
    // "Alarming:Enabled" starts with one and ends with the other, yet its 16 characters are fewer
    // than their 17 together. Requiring more than 17 also leaves at least one character for the
    // alarm's key.
    const auto hasSuffix = [](const std::string &key) {
        return key.size() > alarmingPrefix.size() + enabledSuffix.size() &&
               key.compare(key.size() - enabledSuffix.size(), enabledSuffix.size(),
                           enabledSuffix) == 0;
    };
    for (const std::string &key : properties.keys()) {
        // rfind() from position 0 can match only at the start, so this is a prefix test. A
        // property without a boolean value counts as switched off.
        if (key.rfind(alarmingPrefix, 0) != 0 || !hasSuffix(key) ||
            !properties.boolValue(key).value_or(false))
            continue;
        // "Alarming:High:Enabled" has 21 characters, so 21 - 9 - 8 = 4 are taken from position 9:
        // "High".
        alarms.append(QString::fromStdString(key.substr(
            alarmingPrefix.size(), key.size() - alarmingPrefix.size() - enabledSuffix.size())));
    }
    return alarms;
}

} // namespace app
} // namespace host
} // namespace orv
