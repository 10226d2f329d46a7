#include "host/app/core/models/AlarmOverviewFilter.h"

#include "host/app/core/models/AlarmOverviewModel.h"
#include "host/app/core/models/AlarmOverviewShares.h"
#include "host/app/core/models/SortRanks.h"
#include "variable/dialog/plugins/alarming/Alarm.h"

#include <algorithm>

namespace orv {
namespace host {
namespace app {

namespace {
// An answer of decideAll's that a change of its row has made void.
constexpr char undecided = 2;
// Changed rows up to this many are decided anew at once, read on the
// window's thread (a few milliseconds).
constexpr std::size_t askedAtOnce = 512;
} // namespace

AlarmOverviewFilter::AlarmOverviewFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(AlarmOverviewModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void AlarmOverviewFilter::setSourceModel(QAbstractItemModel *source)
{
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    // Before the base class's own handlers, which ask the changed rows anew.
    if (source) {
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(source, signal, this, [this] {
                m_accepted.clear();
                dropRanks();
            });
        connect(source, &QAbstractItemModel::dataChanged, this, &AlarmOverviewFilter::rowsChanged);
        // All rows are new and none is read: they wait for the read-ahead
        // instead of being read one by one as the base class asks.
        connect(source, &QAbstractItemModel::modelReset, this, [this] {
            dropRanks();
            decideAll();
        });
        const auto *model = static_cast<const AlarmOverviewModel *>(source);
        connect(model, &AlarmOverviewModel::readAheadProgressed, this,
                &AlarmOverviewFilter::readsCame);
        // In an event of its own: the announcement of the advice has taken
        // its time already.
        connect(model, &AlarmOverviewModel::adviceShown, this, &AlarmOverviewFilter::adviceCame,
                Qt::QueuedConnection);
    }
    m_accepted.clear();
    dropRanks();
    m_waitsForReads = false;
    m_waitsForAdvice = false;
    QSortFilterProxyModel::setSourceModel(source);
}

void AlarmOverviewFilter::rowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const auto *model = static_cast<const AlarmOverviewModel *>(sourceModel());
    // Asked one by one, each of many changed rows would be read here (seconds
    // for an edit of every alarm): they keep their answers and their places
    // until the read-ahead has read them again, and are then decided and
    // sorted anew with all the others.
    const auto end = static_cast<std::size_t>(bottomRight.row()) + 1;
    const bool kept = end - static_cast<std::size_t>(topLeft.row()) > askedAtOnce &&
                      !model->allRead();
    // A change of the Problem column alone leaves the answers as they were
    // unless they look at problems; when they wait for the advice, they are
    // all made anew at once as it is shown (else the base class would
    // announce each run of rows shown anew). That column is never ranked.
    const bool problemsAlone = topLeft.column() == AlarmOverviewModel::ProblemColumn &&
                               bottomRight.column() == AlarmOverviewModel::ProblemColumn;
    if (!problemsAlone) {
        if (kept && !m_ranks.empty())
            m_ranksKept = true;
        else if (!m_ranksKept)
            dropRanks();
    }
    // The advice waited for is dropped on a change: made anew.
    if (m_waitsForAdvice)
        model->makeAdvice();
    if (problemsAlone && (!m_problemsOnly || m_waitsForAdvice))
        return;
    if (end > m_accepted.size()) {
        m_accepted.clear();
        return;
    }
    if (kept) {
        m_waitsForReads = true;
        return;
    }
    // A few are asked anew, one by one; the others keep their answers.
    std::fill(m_accepted.begin() + topLeft.row(),
              m_accepted.begin() + static_cast<std::ptrdiff_t>(end), undecided);
}

void AlarmOverviewFilter::readsCame()
{
    const bool resort = m_ranksKept &&
                        static_cast<const AlarmOverviewModel *>(sourceModel())->allRead();
    if (resort)
        dropRanks();
    if (m_waitsForReads)
        // The filter is the same: a row not read yet keeps what it was
        // decided (hidden when it was never read, its answer before a change
        // else).
        decideAll(std::move(m_accepted));
    else if (!resort)
        return;
    invalidate();
}

void AlarmOverviewFilter::dropRanks()
{
    m_ranks.clear();
    m_ranksKept = false;
}

void AlarmOverviewFilter::adviceCame()
{
    if (!m_waitsForAdvice)
        return;
    auto *source = static_cast<AlarmOverviewModel *>(sourceModel());
    const int rows = source->rowCount();
    if (m_accepted.size() != static_cast<std::size_t>(rows) || !source->adviceReady()) {
        decideAll(std::move(m_accepted));
        invalidate();
        return;
    }
    // The advice only adds problems: a row shown stays shown, and a row
    // hidden though read and let through by the other filters had no other
    // problem, so it is shown if advised on. The texts the page would cut
    // are not looked for again over every row.
    m_waitsForAdvice = false;
    onShares(rows, [&](int begin, int end) {
        for (int row = begin; row < end; ++row) {
            char &accepted = m_accepted[static_cast<std::size_t>(row)];
            if (accepted == 0 && (!m_waitsForReads || source->isRead(row)) &&
                source->hasAdvice(row) && acceptsBesideProblems(row))
                accepted = 1;
        }
    });
    invalidate();
}

template <class T>
void AlarmOverviewFilter::change(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    decideAll();
    // One relayout: invalidateFilter() would announce every run of rows
    // hidden or shown, each announcement walking every persistent index.
    invalidate();
}

void AlarmOverviewFilter::setText(const QString &value)
{
    change(m_text, value);
}
void AlarmOverviewFilter::setEnabledOnly(bool on)
{
    change(m_enabledOnly, on);
}
void AlarmOverviewFilter::setKind(int value)
{
    change(m_kind, value);
}
void AlarmOverviewFilter::setArea(const QString &value)
{
    change(m_area, value);
}
void AlarmOverviewFilter::setProblemsOnly(bool on)
{
    change(m_problemsOnly, on);
}

void AlarmOverviewFilter::decideAll(std::vector<char> before)
{
    m_accepted.clear();
    m_waitsForReads = false;
    m_waitsForAdvice = false;
    auto *source = static_cast<AlarmOverviewModel *>(sourceModel());
    // No filter reads no alarm: every row is shown.
    if (!source || acceptsAll())
        return;
    // Started here, before the threads look for it.
    if (m_problemsOnly)
        source->makeAdvice();
    m_waitsForReads = !source->allRead();
    m_waitsForAdvice = m_problemsOnly && !source->adviceReady();
    const int rows = source->rowCount();
    std::vector<char> accepted(static_cast<std::size_t>(rows));
    if (before.size() != accepted.size())
        before.clear();
    onShares(rows, [&](int begin, int end) {
        for (int row = begin; row < end; ++row) {
            char &answer = accepted[static_cast<std::size_t>(row)];
            if (!m_waitsForReads || source->isRead(row))
                answer = accepts(row);
            else if (!before.empty() && before[static_cast<std::size_t>(row)] != undecided)
                answer = before[static_cast<std::size_t>(row)];
        }
    });
    m_accepted = std::move(accepted);
}

bool AlarmOverviewFilter::acceptsAll() const
{
    return !m_enabledOnly && m_kind == 0 && !m_problemsOnly && m_area.isEmpty() && m_text.isEmpty();
}

bool AlarmOverviewFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    if (static_cast<std::size_t>(sourceRow) < m_accepted.size() &&
        m_accepted[static_cast<std::size_t>(sourceRow)] != undecided)
        return m_accepted[static_cast<std::size_t>(sourceRow)] != 0;
    return accepts(sourceRow);
}

bool AlarmOverviewFilter::accepts(int sourceRow) const
{
    // With no filter on, no alarm is read: the rows follow from the types.
    if (acceptsAll())
        return true;
    // The problems last: they look into the stored settings.
    return acceptsBesideProblems(sourceRow) &&
           (!m_problemsOnly ||
            static_cast<const AlarmOverviewModel *>(sourceModel())->hasProblem(sourceRow));
}

bool AlarmOverviewFilter::acceptsBesideProblems(int sourceRow) const
{
    // From the alarm itself, not through the cells' QVariants.
    const auto *source = static_cast<const AlarmOverviewModel *>(sourceModel());
    const AlarmSetting &alarm = source->alarmAt(sourceRow);
    if (m_enabledOnly && !alarm.enabled)
        return false;
    if (m_kind != 0 && alarm.kind != m_kind)
        return false;
    if (!m_area.isEmpty() && !alarm.area.contains(m_area, Qt::CaseInsensitive))
        return false;
    if (m_text.isEmpty())
        return true;
    for (const QString *text :
         {&source->variableNameAt(sourceRow), &alarm.name, &alarm.area, &alarm.description})
        if (text->contains(m_text, Qt::CaseInsensitive))
            return true;
    return false;
}

bool AlarmOverviewFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (ranked(left.column()))
        return m_ranks[static_cast<std::size_t>(left.row())] <
               m_ranks[static_cast<std::size_t>(right.row())];
    return SortKey(left.data(sortRole())) < SortKey(right.data(sortRole()));
}

bool AlarmOverviewFilter::ranked(int column) const
{
    // Asked at every comparison: the ranks are dropped whenever the rows change.
    if (column == m_rankedColumn && !m_ranks.empty())
        return true;
    const auto *source = static_cast<const AlarmOverviewModel *>(sourceModel());
    // An alarm not read would be read on every thread at once, and the
    // Problem column's cells start the advice when there is none.
    if (!source->allRead() || column == AlarmOverviewModel::ProblemColumn)
        return false;
    const int rows = source->rowCount();
    std::vector<SortKey> keys(static_cast<std::size_t>(rows));
    onShares(rows, [&](int begin, int end) {
        for (int row = begin; row < end; ++row)
            keys[static_cast<std::size_t>(row)] =
                SortKey(source->index(row, column).data(sortRole()));
    });
    m_ranks = sortRanks(keys.size(), [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    m_rankedColumn = column;
    return !m_ranks.empty();
}

AlarmOverviewFilter::SortKey::SortKey(const QVariant &value)
{
    const int type = value.userType();
    isNumber = type == QMetaType::Double || type == QMetaType::Bool || type == QMetaType::Int;
    if (isNumber)
        number = value.toDouble();
    else
        text = value.toString();
}

bool AlarmOverviewFilter::SortKey::operator<(const SortKey &other) const
{
    // Numbers before the empty cells of alarms without that value.
    if (isNumber != other.isNumber)
        return isNumber;
    if (isNumber)
        return number < other.number;
    return QString::compare(text, other.text, Qt::CaseInsensitive) < 0;
}

} // namespace app
} // namespace host
} // namespace orv
