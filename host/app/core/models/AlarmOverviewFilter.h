#pragma once

#include <QSortFilterProxyModel>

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

    void setText(const QString &text);
    void setEnabledOnly(bool on);
    // The page's alarm kind; 0 for every kind.
    void setKind(int kind);
    void setArea(const QString &area);
    void setProblemsOnly(bool on);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    template <class T>
    void change(T &field, const T &value);

    QString m_text;
    QString m_area;
    int m_kind = 0;
    bool m_enabledOnly = false;
    bool m_problemsOnly = false;
};

} // namespace app
} // namespace host
} // namespace orv
