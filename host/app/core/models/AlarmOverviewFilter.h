#pragma once

#include <QSortFilterProxyModel>

#include <vector>

namespace orv {
namespace host {
namespace app {

// What the alarm overview shows of all alarms: those holding a text (in the
// variable, name, area or description), only the enabled ones, one kind,
// one area, or only the alarms of levels out of order. Sorts numbers as
// numbers.
class AlarmOverviewFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit AlarmOverviewFilter(QObject *parent = nullptr);

    // Its source must be an AlarmOverviewModel.
    void setSourceModel(QAbstractItemModel *source) override;

    void setText(const QString &text);
    void setEnabledOnly(bool on);
    // The page's alarm kind; 0 for every kind.
    void setKind(int kind);
    void setArea(const QString &area);
    void setProblemsOnly(bool on);
    // Whether every source row is shown, in the source's order: each row is
    // its source row.
    bool showsSourceAsIs() const { return acceptsAll() && sortColumn() < 0; }
    // Whether the rows shown are those of the alarms read so far (after an
    // edit of many rows: those rows as they were decided and sorted before
    // it), or those with a problem other than advice while the advice is
    // being made. The rows are decided anew as the read-ahead goes on and
    // once the advice is made, until every row is decided (and sorted) as it
    // would be at once.
    bool waitsForReads() const { return m_waitsForReads || m_ranksKept; }
    // Whether only the order waits: every row is decided, but sorted as
    // before an edit of many rows until they are read again.
    bool onlyOrderWaits() const { return m_ranksKept && !m_waitsForReads; }
    bool waitsForAdvice() const { return m_waitsForAdvice; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    template <class T>
    void change(T &field, const T &value);
    bool accepts(int sourceRow) const;
    // Whether every filter but Problems only lets the row through.
    bool acceptsBesideProblems(int sourceRow) const;
    // Whether no filter is on: every row is shown, and no alarm read for it.
    bool acceptsAll() const;
    // Every row's answer, worked out on several threads while this one
    // waits (the texts' comparisons over hundreds of thousands of alarms
    // take too long on one). A row whose alarms are not read yet waits for
    // the read-ahead rather than the window for its read: with the answer
    // it has in before (the same filter's), hidden without one.
    void decideAll(std::vector<char> before = {});
    // Before the base class hears of changed rows.
    void rowsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    // The read-ahead has read more: what waited for it is decided anew.
    void readsCame();
    void dropRanks();
    // The rows the advice now shows are added.
    void adviceCame();
    // Whether m_ranks holds every row's place in the order of the column:
    // made when it is asked (on several threads) once every alarm is read,
    // and kept until the overview's alarms change. Qt's sort would otherwise
    // ask two cells of every comparison (seconds over 300 000 alarms).
    bool ranked(int column) const;

    // A cell's sort key: numbers as numbers, before the empty cells of
    // alarms without that value; texts without regard to case.
    struct SortKey {
        SortKey() = default;
        explicit SortKey(const QVariant &value);
        bool operator<(const SortKey &other) const;

        bool isNumber = false;
        double number = 0.0;
        QString text;
    };

    QString m_text;
    QString m_area;
    int m_kind = 0;
    bool m_enabledOnly = false;
    bool m_problemsOnly = false;
    // By source row, from decideAll(): 0 or 1, or undecided for a row
    // changed since, which is asked one by one; empty when every row is.
    std::vector<char> m_accepted;
    // By source row, for m_rankedColumn; empty when not made.
    mutable std::vector<int> m_ranks;
    mutable int m_rankedColumn = -1;
    // Whether m_ranks are those from before an edit of many rows, kept
    // until the read-ahead has read them again.
    bool m_ranksKept = false;
    bool m_waitsForReads = false;
    bool m_waitsForAdvice = false;
};

} // namespace app
} // namespace host
} // namespace orv
