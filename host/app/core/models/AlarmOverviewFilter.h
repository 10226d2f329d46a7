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

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    template <class T>
    void change(T &field, const T &value);
    bool accepts(int sourceRow) const;
    // Whether no filter is on: every row is shown, and no alarm read for it.
    bool acceptsAll() const;
    // Every row's answer, worked out on several threads while this one
    // waits, once every alarm is read (the alarms not read ahead yet are
    // read first, on several threads too): the texts' comparisons over
    // hundreds of thousands of alarms take too long on one.
    void decideAll();

    QString m_text;
    QString m_area;
    int m_kind = 0;
    bool m_enabledOnly = false;
    bool m_problemsOnly = false;
    // By source row, from decideAll(); empty when the rows are asked one by
    // one (any change of the source empties it).
    std::vector<char> m_accepted;
};

} // namespace app
} // namespace host
} // namespace orv
