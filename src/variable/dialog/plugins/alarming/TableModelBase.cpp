/*
 * Holds the rows of an alarm table as owned pointers and answers the views' questions about them.
 * An index is first resolved to its alarm, then its table column is translated to a common column,
 * because a subclass's extra columns sit in the middle and shift those after them. Extra columns
 * translate to -1 here, so their values are left to the subclass. Edits go straight into the alarm
 * objects; load and store pass a property set through the same objects in row order.
 */
#include "TableModelBase.h"

#include "AlarmKeys.h"
#include "BadStatusAlarm.h"

#include <QObject>

#include <cmath>
#include <optional>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {

QStringList commonColumnTitles()
{
    return {QObject::tr("Enabled"),     QObject::tr("Type"),     QObject::tr("Name"),
            QObject::tr("Priority"),    QObject::tr("Ack Type"), QObject::tr("Area"),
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
    // The negated test also drops NaN, for which both comparisons are false. The range is checked
    // before rounding, so a number just below the minimum is dropped even where it would round up
    // to it, and lround gets only values that fit.
    if (!ok || !(number >= Alarm::minimumPriority && number <= Alarm::maximumPriority))
        return std::nullopt;
    return static_cast<std::int32_t>(std::lround(number));
}

} // namespace

std::unique_ptr<Alarm> TableModelBase::newBadStatusRow()
{
    return std::make_unique<BadStatusAlarm>(defaultEnabled, QLatin1String(statusKey),
                                            defaultPriority, defaultAckType(), QString(), QString(),
                                            defaultAllowLog);
}

TableModelBase::TableModelBase(const QStringList &extraColumnTitles, QObject *parent)
    : QAbstractTableModel(parent), m_columnTitles(commonColumnTitles()),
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

// The old rows are deleted before list is read, so list must not hold alarms this model already
// owns. A count of zero or a null list just empties the table.
void TableModelBase::setAlarms(int count, Alarm *const *list)
{
    // An empty table skips the removal: its last row would be -1, which is no range to announce.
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
    // An index of another model, such as a proxy over this one, gives null, so callers must map it
    // first. The upper bounds catch an index kept from before the rows were replaced by fewer.
    if (!index.isValid() || index.model() != this || index.row() >= alarmCount() ||
        index.column() >= columnCount())
        return nullptr;
    return m_alarms[static_cast<std::size_t>(index.row())];
}

bool TableModelBase::isExtraColumn(int column) const
{
    return column >= firstExtraColumn && column < firstExtraColumn + m_extraColumnTitles.size();
}

Alarm *TableModelBase::extraValueAlarm(const QModelIndex &index, AlarmKind kind) const
{
    if (!isExtraColumn(index.column()))
        return nullptr;
    Alarm *alarm = alarmAt(index);
    return alarm && alarm->kind() == kind ? alarm : nullptr;
}

Qt::ItemFlags TableModelBase::extraColumnFlags(const QModelIndex &index, AlarmKind kind) const
{
    // The qualified call bypasses virtual dispatch. A subclass can therefore call this from its
    // own flags() without recursing endlessly.
    const Qt::ItemFlags flags = TableModelBase::flags(index);
    if (!isExtraColumn(index.column()) || flags == Qt::NoItemFlags)
        return flags;
    // Only the editable bit changes: on a switched-off row the base flags lack ItemIsEnabled, and
    // it stays absent.
    const Alarm *alarm = alarmAt(index);
    return alarm && alarm->kind() == kind ? flags | Qt::ItemIsEditable
                                          : flags & ~Qt::ItemIsEditable;
}

int TableModelBase::column(CommonColumn common) const
{
    const int extraColumns = static_cast<int>(m_extraColumnTitles.size());
    // With two extra columns, "Priority" (3) is table column 5 and "Log?" (7) is column 9, while
    // "Name" stays at 2.
    return common < firstExtraColumn ? int(common) : int(common) + extraColumns;
}

int TableModelBase::commonColumn(int column) const
{
    if (column < 0 || column >= columnCount() || isExtraColumn(column))
        return -1;
    // The reverse of column(): with two extra columns, table column 5 gives 3, and columns 3 and 4
    // have already returned -1.
    return column < firstExtraColumn ? column : column - m_extraColumnTitles.size();
}

QVariant TableModelBase::data(const QModelIndex &index, int role) const
{
    const Alarm *alarm = alarmAt(index);
    if (!alarm)
        return QVariant();
    const int column = commonColumn(index.column());
    // The two check-box columns and the extra columns fall to the default and have no text.
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (column) {
        case commonType:
            return alarm->typeName();
        case commonName:
            return alarm->name();
        case commonPriority:
            return alarm->priority();
        case commonAckType:
            return alarm->ackType();
        case commonArea:
            return alarm->area();
        case commonDescription:
            return alarm->description();
        default:
            return QVariant();
        }
    }
    if (role == Qt::CheckStateRole) {
        if (column == commonEnabled)
            return checkState(alarm->enabled());
        if (column == commonLog)
            return checkState(alarm->allowLog());
    }
    return QVariant();
}

// The flags are not consulted, so a caller that must respect a switched-off row has to check them
// itself. Extra columns return false and are for the subclass to handle.
bool TableModelBase::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Alarm *alarm = alarmAt(index);
    const int column = commonColumn(index.column());
    if (!alarm || column < 0)
        return false;
    if (role == Qt::EditRole) {
        switch (column) {
        case commonEnabled:
            alarm->setEnabled(value.toBool());
            break;
        case commonType:
            alarm->setTypeName(value.toString());
            break;
        case commonName:
            alarm->setName(value.toString());
            break;
        case commonPriority:
            if (const std::optional<std::int32_t> priority = priorityOf(value))
                alarm->setPriority(*priority);
            break;
        case commonAckType:
            alarm->setAckType(value.toString());
            break;
        case commonArea:
            alarm->setArea(value.toString());
            break;
        case commonDescription:
            alarm->setDescription(value.toString());
            break;
        case commonLog:
            alarm->setAllowLog(value.toBool());
            break;
        }
        emit dataChanged(index, index);
        return true;
    }
    if (role == Qt::CheckStateRole) {
        // Partially checked counts as off.
        const bool checked = value.toInt() == Qt::Checked;
        if (column == commonEnabled) {
            // The flags of the whole row follow the enabled state.
            emit layoutAboutToBeChanged();
            // No row moves, so persistent indexes need no update; the layout signals only make
            // views ask for the flags again.
            alarm->setEnabled(checked);
            emit layoutChanged();
            // Sent after layoutChanged, so receivers find the model settled, and with the state
            // read back from the alarm.
            emit alarmEnabled(alarm, alarm->enabled());
            return true;
        }
        if (column == commonLog) {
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
    // Tested before the alarm's own state: otherwise a switched-off row would disable its check
    // box and could not be switched on again.
    if (index.column() == column(commonEnabled))
        return defaults | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    // Read-only, but still enabled on a switched-off row.
    if (index.column() == column(commonType))
        return (defaults & ~Qt::ItemIsEditable) | Qt::ItemIsEnabled;
    // From here on a switched-off alarm disables its cells, "Log?" and the extra columns included.
    if (!alarm->enabled())
        return defaults & ~Qt::ItemIsEnabled;
    if (index.column() == column(commonLog))
        return defaults | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    // Extra columns also come out editable here; extraColumnFlags takes that back on rows of
    // another kind.
    return defaults | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

void TableModelBase::load(const PropertySet &propertySet)
{
    for (Alarm *alarm : m_alarms)
        alarm->read(propertySet);
    // One signal spans the whole table. Without rows there is no valid corner index to send.
    // alarmEnabled is not emitted, so its listeners do not learn of states changed by loading.
    if (!m_alarms.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TableModelBase::store(PropertySet &propertySet)
{
    // Switched-off alarms are written too.
    for (Alarm *alarm : m_alarms)
        alarm->write(propertySet);
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
