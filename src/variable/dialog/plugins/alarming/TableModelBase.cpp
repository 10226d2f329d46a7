#include "TableModelBase.h"

#include <QObject>

#include <cmath>
#include <optional>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {

// The common columns; the extra columns of a subclass come after "Name".
enum CommonColumn {
    enabledColumn,
    typeColumn,
    nameColumn,
    priorityColumn,
    ackTypeColumn,
    areaColumn,
    descriptionColumn,
    logColumn,
    commonColumnCount
};

constexpr int firstExtraColumn = priorityColumn;

QStringList commonColumnTitles()
{
    return {QObject::tr("Enabled"),  QObject::tr("Type"),        QObject::tr("Name"),
            QObject::tr("Priority"), QObject::tr("Ack Type"),    QObject::tr("Area"),
            QObject::tr("Description"), QObject::tr("Log?")};
}

QVariant checkState(bool checked)
{
    return static_cast<int>(checked ? Qt::Checked : Qt::Unchecked);
}

// Only a value that is a number within the priority range is taken, rounded
// to the nearest whole priority ("500.5", "1e3"); anything else (out of
// range, not a number, a text that is no number) is dropped.
std::optional<std::int32_t> priorityOf(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !(number >= Alarm::minimumPriority && number <= Alarm::maximumPriority))
        return std::nullopt;
    return static_cast<std::int32_t>(std::lround(number));
}

} // namespace

TableModelBase::TableModelBase(const QStringList &extraColumnTitles, QObject *parent)
    : QAbstractTableModel(parent),
      m_columnTitles(commonColumnTitles()),
      m_extraColumnTitles(extraColumnTitles)
{
}

TableModelBase::TableModelBase(const QString *extraColumnTitles, int count, QObject *parent)
    : QAbstractTableModel(parent), m_columnTitles(commonColumnTitles())
{
    for (int i = 0; i < count; ++i)
        m_extraColumnTitles.append(extraColumnTitles[i]);
}

TableModelBase::~TableModelBase()
{
    deleteAlarms();
}

void TableModelBase::setAlarms(int count, Alarm *const *list)
{
    if (!m_alarms.empty()) {
        beginRemoveRows(QModelIndex(), 0, alarmCount() - 1);
        deleteAlarms();
        endRemoveRows();
    }
    if (count <= 0 || !list)
        return;
    beginInsertRows(QModelIndex(), 0, count - 1);
    m_alarms.assign(list, list + count);
    endInsertRows();
}

void TableModelBase::deleteAlarms()
{
    for (Alarm *alarm : m_alarms)
        delete alarm;
    m_alarms.clear();
}

int TableModelBase::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : alarmCount();
}

int TableModelBase::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnTitles.size() + m_extraColumnTitles.size();
}

Alarm *TableModelBase::alarmAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= alarmCount() ||
        index.column() >= columnCount())
        return nullptr;
    return m_alarms[static_cast<std::size_t>(index.row())];
}

bool TableModelBase::isExtraColumn(int column) const
{
    return column >= firstExtraColumn && column < firstExtraColumn + m_extraColumnTitles.size();
}

int TableModelBase::commonColumn(int column) const
{
    if (column < 0 || column >= columnCount() || isExtraColumn(column))
        return -1;
    return column < firstExtraColumn ? column : column - m_extraColumnTitles.size();
}

QVariant TableModelBase::data(const QModelIndex &index, int role) const
{
    const Alarm *alarm = alarmAt(index);
    if (!alarm)
        return QVariant();
    const int column = commonColumn(index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (column) {
        case typeColumn:
            return alarm->typeName();
        case nameColumn:
            return alarm->name();
        case priorityColumn:
            return alarm->priority();
        case ackTypeColumn:
            return alarm->ackType();
        case areaColumn:
            return alarm->area();
        case descriptionColumn:
            return alarm->description();
        default:
            return QVariant();
        }
    }
    if (role == Qt::CheckStateRole) {
        if (column == enabledColumn)
            return checkState(alarm->enabled());
        if (column == logColumn)
            return checkState(alarm->allowLog());
    }
    return QVariant();
}

bool TableModelBase::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Alarm *alarm = alarmAt(index);
    const int column = commonColumn(index.column());
    if (!alarm || column < 0)
        return false;
    if (role == Qt::EditRole) {
        switch (column) {
        case enabledColumn:
            alarm->setEnabled(value.toBool());
            break;
        case typeColumn:
            alarm->setTypeName(value.toString());
            break;
        case nameColumn:
            alarm->setName(value.toString());
            break;
        case priorityColumn:
            if (const std::optional<std::int32_t> priority = priorityOf(value))
                alarm->setPriority(*priority);
            break;
        case ackTypeColumn:
            alarm->setAckType(value.toString());
            break;
        case areaColumn:
            alarm->setArea(value.toString());
            break;
        case descriptionColumn:
            alarm->setDescription(value.toString());
            break;
        case logColumn:
            alarm->setAllowLog(value.toBool());
            break;
        }
        emit dataChanged(index, index);
        return true;
    }
    if (role == Qt::CheckStateRole) {
        // Partially checked counts as off.
        const bool checked = value.toInt() == Qt::Checked;
        if (column == enabledColumn) {
            // The flags of the whole row follow the enabled state.
            emit layoutAboutToBeChanged();
            alarm->setEnabled(checked);
            emit layoutChanged();
            emit alarmEnabled(alarm, alarm->enabled());
            return true;
        }
        if (column == logColumn) {
            alarm->setAllowLog(checked);
            emit dataChanged(index, index);
            return true;
        }
        // The other common cells are not checkable.
        return false;
    }
    return QAbstractTableModel::setData(index, value, role);
}

QVariant TableModelBase::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (isExtraColumn(section))
            return m_extraColumnTitles.at(section - firstExtraColumn);
        const int column = commonColumn(section);
        if (column >= 0)
            return m_columnTitles.at(column);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TableModelBase::flags(const QModelIndex &index) const
{
    const Alarm *alarm = alarmAt(index);
    if (!alarm)
        return Qt::NoItemFlags;
    // Selectable and enabled: the item-model default, the values the views
    // and delegates expect (without the table model's never-has-children hint).
    const Qt::ItemFlags defaults = QAbstractItemModel::flags(index);
    if (index.column() == enabledColumn)
        return defaults | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    if (index.column() == typeColumn)
        return (defaults & ~Qt::ItemIsEditable) | Qt::ItemIsEnabled;
    if (!alarm->enabled())
        return defaults & ~Qt::ItemIsEnabled;
    if (index.column() == columnCount() - 1)
        return defaults | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return defaults | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void TableModelBase::load(const PropertySet &propertySet)
{
    for (Alarm *alarm : m_alarms)
        alarm->read(propertySet);
    if (!m_alarms.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TableModelBase::store(PropertySet &propertySet)
{
    for (Alarm *alarm : m_alarms)
        alarm->write(propertySet);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
