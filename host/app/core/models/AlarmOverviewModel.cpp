/*
 * Presents the alarms of a project's variables as rows of one read-only table, several consecutive
 * rows per variable. rebuild() fixes the row layout from data types and categories alone; the
 * settings are read later into m_cache, either by a timer in short slices or by the first cell
 * that needs them. Rows are turned into variables by binary search in m_firstRows, which runs
 * parallel to m_included. A change of the variables drops the affected reads and all advice, then
 * starts the read-ahead again. Advice comes from a background job and reaches the Problem column
 * through adviceMade().
 */
#include "host/app/core/models/AlarmOverviewModel.h"

#include "host/app/core/alarms/CutTexts.h"
#include "host/app/core/alarms/ProjectCheck.h"
#include "host/app/core/models/AlarmOverviewEdit.h"
#include "host/app/core/models/AlarmOverviewShares.h"
#include "host/app/core/models/VariableTableModel.h"
#include "host/app/core/project/DataTypes.h"
#include "host/app/core/runtime/DiscardLater.h"
#include "host/app/core/text/NumberText.h"
#include "variable/dialog/plugins/alarming/Alarm.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"
#include "variable/dialog/plugins/alarming/AnalogTableModel.h"
#include "variable/dialog/plugins/alarming/BitArrayTableModel.h"
#include "variable/dialog/plugins/alarming/BooleanTableModel.h"
#include "variable/dialog/plugins/alarming/DefaultTableModel.h"
#include "variable/dialog/plugins/alarming/ShownNumber.h"

#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>
#include <atomic>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog::plugins;

int alarmCountOf(AlarmTable table)
{
    // The counts are those of the page's own tables, so that a row here has the same position as
    // in the table an edit is written through. Any value without a count of its own gets the
    // default table's.
    switch (table) {
    case AlarmTable::Analog:
        return AnalogTableModel::alarmRows;
    case AlarmTable::Boolean:
        return BooleanTableModel::alarmRows;
    case AlarmTable::BitArray:
        return BitArrayTableModel::alarmRows;
    case AlarmTable::Default:
        break;
    }
    return DefaultTableModel::alarmRows;
}

// A number as the page's cells show one, in the user's locale.
QString shownInLocale(double value)
{
    // Used for display only; sortKey() hands out the raw double, as a localized text would not
    // sort by value.
    return shownNumber(value, QLocale());
}
} // namespace

// The maker and the timer are children of this model and go with it. The first rebuild() needs no
// reset around it, since nothing can be attached to the model yet; the later ones are enclosed by
// their callers.
AlarmOverviewModel::AlarmOverviewModel(VariableTableModel *variables, QObject *parent)
    : QAbstractTableModel(parent), m_variables(variables),
      m_reader(std::make_unique<AlarmReader>()), m_adviceMaker(new AlarmOverviewAdvice(this)),
      m_readAheadTimer(new QTimer(this))
{
    connect(m_adviceMaker, &AlarmOverviewAdvice::ready, this, &AlarmOverviewModel::adviceMade);
    // Not 0: a timer always due would starve the event loop's other timers.
    m_readAheadTimer->setInterval(1);
    connect(m_readAheadTimer, &QTimer::timeout, this, &AlarmOverviewModel::readAhead);
    rebuild();
    // Any change of the project: its alarms are read anew.
    const auto reset = [this] {
        beginResetModel();
        rebuild();
        endResetModel();
    };
    // A change of values has a handler of its own, because it can often keep the rows. Inserting
    // or removing variables shifts the project rows that m_included, m_startOf and m_cache are
    // indexed by, so those always rebuild.
    connect(variables, &QAbstractItemModel::dataChanged, this,
            &AlarmOverviewModel::variablesChanged);
    connect(variables, &QAbstractItemModel::rowsInserted, this, reset);
    connect(variables, &QAbstractItemModel::rowsRemoved, this, reset);
    connect(variables, &QAbstractItemModel::modelReset, this, reset);
}

AlarmOverviewModel::~AlarmOverviewModel()
{
    // The reads of 100 000 variables take long to free: a closed window
    // would stand still.
    discardLater(std::move(m_cache));
    dropAdvice();
}

// Needs only the category and the data type, not the alarm settings. That is why the whole row
// layout can be known before a single alarm is read.
int AlarmOverviewModel::alarmRowCount(const Variable &variable) const
{
    return variable.properties.hasCategoryName(alarmingCategoryText)
               ? alarmCountOf(alarmTableOf(variable.dataType))
               : 0;
}

// Lays out the rows. With variables of 3, 0 and 2 alarms, m_included becomes {0, 2}, m_firstRows
// {0, 3, 5} and m_startOf {0, -1, 3}. Callers other than the constructor must enclose this in a
// model reset, as every row may move.
void AlarmOverviewModel::rebuild()
{
    const QList<Variable> &list = m_variables->project().variables;
    m_firstRows.clear();
    m_included.clear();
    m_startOf.assign(list.size(), -1);
    discardLater(std::move(m_cache));
    // One slot per project row, also for variables without alarms, so that a slot is found by the
    // variable's row without a search.
    m_cache.assign(list.size(), std::nullopt);
    dropAdvice();
    int rows = 0;
    for (int row = 0; row < list.size(); ++row) {
        const int count = alarmRowCount(list.at(row));
        // Variables without alarms must stay out of m_firstRows: its values then rise strictly,
        // and each start belongs to exactly one entry.
        if (count == 0)
            continue;
        m_included.push_back(row);
        m_firstRows.push_back(rows);
        m_startOf[row] = rows;
        rows += count;
    }
    // One entry more than m_included has: the total number of rows. It gives the last variable an
    // end, serves as rowCount(), and is there even for an empty project, so back() can be used at
    // any time.
    m_firstRows.push_back(rows);
    m_readAhead = 0;
    m_readAheadTimer->start();
}

void AlarmOverviewModel::readAhead()
{
    // A slice well within what the window may stand still.
    constexpr qint64 sliceMs = 15;
    // A filter waiting for the alarms shows those read by now this often:
    // each time it goes through every row.
    constexpr qint64 progressMs = 500;
    QElapsedTimer clock;
    clock.start();
    if (m_readAhead == 0)
        m_sinceProgress.start();
    // m_readAhead counts entries of m_included, not project rows. The clock is looked at between
    // variables, so one slow read can overrun the slice. Variables already read by a cell cost
    // only a look into the cache, which makes starting over from 0 cheap.
    while (m_readAhead < m_included.size() && clock.elapsed() < sliceMs)
        alarmsOf(m_included[m_readAhead++]);
    // The end is announced at once, whatever the time since the last announcement: the filter
    // sorts and decides its waiting rows on this signal, and no further one would follow.
    if (allRead()) {
        m_readAheadTimer->stop();
        emit readAheadProgressed();
    } else if (m_sinceProgress.elapsed() >= progressMs) {
        m_sinceProgress.start();
        emit readAheadProgressed();
    }
}

// Looks without reading, unlike alarmAt(). The filter relies on this to leave unread rows alone
// while it decides rows on several threads.
bool AlarmOverviewModel::isRead(int row) const
{
    return m_cache[static_cast<std::size_t>(variableRow(row))].has_value();
}

void AlarmOverviewModel::variablesChanged(const QModelIndex &topLeft,
                                          const QModelIndex &bottomRight)
{
    // A variable may have gained or lost its alarming category or changed to a data type with
    // another number of alarms. Rows would then shift, which dataChanged cannot express, so the
    // model is reset instead.
    if (!rowCountsKept(topLeft.row(), bottomRight.row())) {
        beginResetModel();
        rebuild();
        endResetModel();
        return;
    }
    // One change announced for the span of the changed rows.
    int first = -1;
    int last = -1;
    // The reads replaced go on a pool thread: freeing those of 100 000
    // variables takes longer than the window may stand still.
    std::vector<VariableAlarms> dropped;
    // Only the reads of the changed variables are dropped; the others stay valid. The span from
    // first to last has no gaps, since variables next to each other in the project have adjoining
    // rows and those without alarms have none.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const int start = m_startOf.at(row);
        if (start < 0)
            continue;
        std::optional<VariableAlarms> &read = m_cache[static_cast<std::size_t>(row)];
        if (read) {
            dropped.push_back(std::move(*read));
            read.reset();
        }
        first = first < 0 ? start : first;
        last = start + rowsOf(row) - 1;
    }
    discardLater(std::move(dropped));
    // Before the announcements: what hears them learns that not all is read.
    m_readAhead = 0;
    m_readAheadTimer->start();
    // A name may now be shared, or no longer, with any other alarm: the
    // Problem cells of the other rows change too. Each cell is announced
    // once; a proxy takes long over every row of a large project.
    dropAdvice();
    // No changed variable has alarms, but a changed name may still matter to the others. These
    // bounds make the span empty and let the first announcement below cover the Problem cells of
    // every row, while the second is skipped.
    if (first < 0) {
        first = rowCount();
        last = rowCount() - 1;
    } else {
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
    }
    // With rows 0 to 4 and a change of the variable at rows 3 and 4, those two are announced in
    // full above, and rows 0 to 2 here for the Problem column only.
    if (first > 0)
        emit dataChanged(index(0, ProblemColumn), index(first - 1, ProblemColumn));
    if (last + 1 < rowCount())
        emit dataChanged(index(last + 1, ProblemColumn), index(rowCount() - 1, ProblemColumn));
}

// The search finds start itself, as every start is in m_firstRows. The entry after it exists
// because of the total at the end: for start 3 in {0, 3, 5} the result is 5 - 3 = 2.
int AlarmOverviewModel::rowsOf(int variable) const
{
    const int start = m_startOf.at(static_cast<std::size_t>(variable));
    if (start < 0)
        return 0;
    const auto entry = std::lower_bound(m_firstRows.cbegin(), m_firstRows.cend(), start);
    return *(entry + 1) - start;
}

bool AlarmOverviewModel::rowCountsKept(int first, int last) const
{
    // A look into the categories of each of 100 000 variables takes longer
    // than the window may stand still: on several threads.
    const QList<Variable> &list = m_variables->project().variables;
    // Shared by the threads: the first difference found ends the loops of all of them. It only
    // ever goes from true to false, so the order in which they write does not matter.
    std::atomic<bool> kept{true};
    onShares(last - first + 1, [&](int begin, int end) {
        for (int row = first + begin; row < first + end && kept; ++row)
            if (alarmRowCount(list.at(row)) != rowsOf(row))
                kept = false;
    });
    return kept;
}

// Clears both the finished advice and a job under way. Without the cancel, a job started on the
// project as it was before the change would still deliver its cells, keyed by project rows that
// may have moved.
void AlarmOverviewModel::dropAdvice()
{
    // Freed on a pool thread: the advice of 100 000 variables is a large hash.
    if (m_advice) {
        discardLater(std::move(*m_advice));
        m_advice.reset();
    }
    m_adviceMaker->cancel();
}

// Does nothing while advice is there or being made, so any cell may ask for it. The filter calls
// this before it spreads its rows over threads, so that their questions find the job already
// running.
void AlarmOverviewModel::makeAdvice() const
{
    if (!m_advice && !m_adviceMaker->running())
        m_adviceMaker->start(m_variables->project());
}

// The advice is stored before anything is announced, because whoever hears of the change asks for
// the cells at once. adviceShown comes last, when the Problem cells have been announced.
void AlarmOverviewModel::adviceMade(const AdviceCells &cells)
{
    m_advice = cells;
    if (rowCount() > 0)
        emit dataChanged(index(0, ProblemColumn), index(rowCount() - 1, ProblemColumn));
    emit adviceShown();
}

// Never waits: without advice it starts the job and answers with an empty list, and adviceMade()
// announces the cells again later. The advice for the whole variable, under the empty key, comes
// before that for the alarm.
QStringList AlarmOverviewModel::adviceOf(int variable, const QString &alarmKey) const
{
    if (!m_advice) {
        makeAdvice();
        return {};
    }
    return m_advice->value(qMakePair(variable, QString())) +
           m_advice->value(qMakePair(variable, alarmKey));
}

// Must agree with the Problem column in display(), which lists the same three sources; a new kind
// of problem belongs in both. Levels out of order count against every level alarm of the variable,
// not just one of them.
bool AlarmOverviewModel::hasProblem(int row) const
{
    using namespace variable::dialog::plugins;
    const AlarmSetting &alarm = alarmAt(row);
    if (alarm.kind == kindLevel && !variableAlarmsAt(row).levelsInOrder)
        return true;
    return !textsCutAtBoundary(m_variables->project().variables.at(variableRow(row)).properties,
                               alarm)
                .isEmpty() ||
           hasAdvice(row);
}

bool AlarmOverviewModel::hasAdvice(int row) const
{
    return !adviceOf(variableRow(row), alarmAt(row).key).isEmpty();
}

// The first start beyond row is one entry too far, hence the - 1. With starts {0, 3, 5}, row 3
// finds the 5 at position 2 and so entry 1. The row must lie within rowCount().
int AlarmOverviewModel::variableRow(int row) const
{
    const auto after = std::upper_bound(m_firstRows.cbegin(), m_firstRows.cend(), row);
    return m_included.at(static_cast<std::size_t>(after - m_firstRows.cbegin() - 1));
}

int AlarmOverviewModel::alarmRow(int row) const
{
    const auto after = std::upper_bound(m_firstRows.cbegin(), m_firstRows.cend(), row);
    return row - *(after - 1);
}

// Takes the rows from first to last, both included. Only the first is searched for; from there the
// entries are walked. With starts {0, 3, 5} and variables {0, 2}, rows 2 to 4 give {0, 2}, {2, 0}
// and {2, 1}. Rows taken in order keep a variable's targets together, which editOverviewAlarms()
// needs to load it only once.
void AlarmOverviewModel::appendTargets(int first, int last, QList<AlarmTarget> &targets) const
{
    const auto after = std::upper_bound(m_firstRows.cbegin(), m_firstRows.cend(), first);
    std::size_t entry = static_cast<std::size_t>(after - m_firstRows.cbegin() - 1);
    for (int row = first; row <= last; ++entry) {
        const int end = std::min(last + 1, m_firstRows.at(entry + 1));
        for (; row < end; ++row)
            targets.append({m_included.at(entry), row - m_firstRows.at(entry)});
    }
}

// Reads the variable if that has not happened yet. The reader must deliver as many alarms as
// alarmRowCount() promised, in the same order, as the offset within the variable is used directly
// as an index.
const AlarmSetting &AlarmOverviewModel::alarmAt(int row) const
{
    const auto after = std::upper_bound(m_firstRows.cbegin(), m_firstRows.cend(), row);
    const std::size_t entry = static_cast<std::size_t>(after - m_firstRows.cbegin() - 1);
    return alarmsOf(m_included.at(entry)).alarms.at(row - m_firstRows.at(entry));
}

const VariableAlarms &AlarmOverviewModel::variableAlarmsAt(int row) const
{
    return alarmsOf(variableRow(row));
}

const QString &AlarmOverviewModel::variableNameAt(int row) const
{
    return m_variables->project().variables.at(variableRow(row)).name;
}

// Reads a variable with all its alarms at the first request and keeps the result. The reference
// holds until the variable changes or the rows are rebuilt. Cache and reader are used without a
// lock, so code on several threads must ask only for variables already read.
const VariableAlarms &AlarmOverviewModel::alarmsOf(int variable) const
{
    std::optional<VariableAlarms> &entry = m_cache[static_cast<std::size_t>(variable)];
    if (!entry)
        entry = m_reader->read(m_variables->project().variables.at(variable));
    return *entry;
}

// The index carries only row and column, no pointer, so each access looks up its alarm anew and
// nothing dangles when a read is dropped.
QModelIndex AlarmOverviewModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= m_firstRows.back() ||
        column >= ColumnCount)
        return QModelIndex();
    return createIndex(row, column);
}

int AlarmOverviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_firstRows.back();
}

int AlarmOverviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

Qt::ItemFlags AlarmOverviewModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The cells the page has an editor for. Whether the page lets the user
    // change one (a disabled alarm's settings it does not) its own table
    // decides as the cell is edited.
    switch (index.column()) {
    case EnabledColumn:
    case LogColumn:
        return flags | Qt::ItemIsUserCheckable;
    case NameColumn:
    case PriorityColumn:
    case AckTypeColumn:
    case AreaColumn:
    case DescriptionColumn:
        return flags | Qt::ItemIsEditable;
    case ValueColumn:
    case DetailColumn: {
        // The kind is known only from the alarm, so asking for the flags of these two columns can
        // cause a read; the other columns answer without one.
        const std::int32_t kind = alarmAt(index.row()).kind;
        const bool edited =
            kind == kindLevel || kind == kindRateOfChange ||
            (index.column() == ValueColumn && (kind == kindBoolean || kind == kindBitArray));
        return edited ? flags | Qt::ItemIsEditable : flags;
    }
    default:
        return flags;
    }
}

QVariant AlarmOverviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    // Searched once here rather than through variableRow() and alarmAt(), which would each search
    // again for every cell painted.
    const auto after = std::upper_bound(m_firstRows.cbegin(), m_firstRows.cend(), index.row());
    const std::size_t entry = static_cast<std::size_t>(after - m_firstRows.cbegin() - 1);
    const int variableIndex = m_included.at(entry);
    const Variable &variable = m_variables->project().variables.at(variableIndex);
    const VariableAlarms &alarms = alarmsOf(variableIndex);
    const AlarmSetting &alarm = alarms.alarms.at(index.row() - m_firstRows.at(entry));
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return display(variableIndex, variable, alarms, alarm, column);
    case SortRole:
        return sortKey(variableIndex, variable, alarms, alarm, column);
    case KindRole:
        return alarm.kind;
    case Qt::CheckStateRole:
        if (column == EnabledColumn)
            return alarm.enabled ? Qt::Checked : Qt::Unchecked;
        if (column == LogColumn)
            return alarm.allowLog ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::ToolTipRole:
        // Every text in full, for a column too narrow for it.
        return column == PriorityColumn ? QVariant()
                                        : display(variableIndex, variable, alarms, alarm, column);
    default:
        return QVariant();
    }
}

QVariant AlarmOverviewModel::display(int variableIndex, const Variable &variable,
                                     const VariableAlarms &alarms, const AlarmSetting &alarm,
                                     int column) const
{
    // The check box columns have no case and so no text; their state comes from the check state
    // role. An alarm without a value for a column gives an invalid QVariant, which the filter
    // sorts behind the numbers.
    switch (column) {
    case VariableColumn:
        return variable.name;
    case DataTypeColumn:
        return dataTypeName(variable.dataType);
    case AlarmColumn:
        return alarm.typeName;
    case NameColumn:
        return alarm.name;
    case ValueColumn:
        switch (alarm.kind) {
        case kindLevel:
            return shownInLocale(alarm.limit);
        case kindRateOfChange:
            return shownInLocale(alarm.change);
        case kindBoolean:
        case kindBitArray:
            return alarm.alarmOn;
        default:
            return QVariant();
        }
    case DetailColumn:
        switch (alarm.kind) {
        case kindLevel:
            return tr("%1 %").arg(shownInLocale(alarm.deadband));
        case kindRateOfChange:
            return QLocale().toString(alarm.time);
        case kindBitArray:
            return tr("invert %1, mask %2")
                .arg(NumberText::hexMask(alarm.invertMask), NumberText::hexMask(alarm.selectMask));
        default:
            return QVariant();
        }
    case PriorityColumn:
        return alarm.priority;
    case AckTypeColumn:
        return alarm.ackType;
    case AreaColumn:
        return alarm.area;
    case DescriptionColumn:
        return alarm.description;
    // Joins everything known against the alarm, so the cell is empty when there is nothing.
    // Showing it also starts the advice if there is none yet; until that is made, only the other
    // problems appear.
    case ProblemColumn: {
        QStringList problems;
        if (alarm.kind == kindLevel && !alarms.levelsInOrder)
            problems.append(levelOrderWarning());
        for (const QString &setting : textsCutAtBoundary(variable.properties, alarm))
            problems.append(cutTextProblem(setting));
        problems.append(adviceOf(variableIndex, alarm.key));
        return problems.join(QLatin1String("; "));
    }
    default:
        return QVariant();
    }
}

QVariant AlarmOverviewModel::sortKey(int variableIndex, const Variable &variable,
                                     const VariableAlarms &alarms, const AlarmSetting &alarm,
                                     int column) const
{
    // Gives raw values where the shown text would sort wrongly: as texts, 10 comes before 9. All
    // other cells sort by what they display.
    switch (column) {
    case EnabledColumn:
        return alarm.enabled;
    case LogColumn:
        return alarm.allowLog;
    case ValueColumn:
        if (alarm.kind == kindLevel)
            return alarm.limit;
        if (alarm.kind == kindRateOfChange)
            return alarm.change;
        break;
    case DetailColumn:
        if (alarm.kind == kindLevel)
            return alarm.deadband;
        // The filter's SortKey takes only double, bool and int as numbers; the cast makes sure
        // that the time is one of them.
        if (alarm.kind == kindRateOfChange)
            return static_cast<double>(alarm.time);
        break;
    default:
        break;
    }
    return display(variableIndex, variable, alarms, alarm, column);
}

QVariant AlarmOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class numbers the rows in the vertical header and answers the other roles.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case VariableColumn:
        return tr("Variable");
    case DataTypeColumn:
        return tr("Data type");
    case AlarmColumn:
        return tr("Alarm");
    case EnabledColumn:
        return tr("Enabled");
    case NameColumn:
        return tr("Name");
    case ValueColumn:
        return tr("Limit / change / alarm on");
    case DetailColumn:
        return tr("Deadband / time / masks");
    case PriorityColumn:
        return tr("Priority");
    case AckTypeColumn:
        return tr("Ack type");
    case AreaColumn:
        return tr("Area");
    case DescriptionColumn:
        return tr("Description");
    case LogColumn:
        return tr("Log");
    case ProblemColumn:
        return tr("Problem");
    default:
        return QVariant();
    }
}

} // namespace app
} // namespace host
} // namespace orv
