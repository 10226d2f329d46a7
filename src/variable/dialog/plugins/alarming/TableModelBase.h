#pragma once

#include "Alarm.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <cstddef>
#include <memory>
#include <vector>

namespace orv {
namespace variable {
namespace dialog {
class PropertySet;

namespace plugins {

// The item model of every alarm table: one row per alarm, one column per
// setting. The eight common columns are "Enabled", "Type", "Name", the
// subclass's extra columns, then "Priority", "Ack Type", "Area",
// "Description" and "Log?". Owns its alarms; the rows are set once by the
// subclass's constructor.
class TableModelBase : public QAbstractTableModel {
    Q_OBJECT

public:
    // The common settings, in the order of their columns; a table's own
    // column of one is column().
    enum CommonColumn {
        commonEnabled,
        commonType,
        commonName,
        commonPriority,
        commonAckType,
        commonArea,
        commonDescription,
        commonLog,
        commonColumnCount
    };
    // A subclass's extra columns start here, right after "Name".
    static constexpr int firstExtraColumn = commonPriority;

    ~TableModelBase() override;

    // The table column of a common setting.
    int column(CommonColumn common) const;

    // The alarm of each row, in row order (null before the rows are set), and
    // their number. The page and the delegates reach a row's alarm through these.
    Alarm *const *alarms() const { return m_alarms.empty() ? nullptr : m_alarms.data(); }
    int alarmCount() const { return static_cast<int>(m_alarms.size()); }

    // A table has no children: a valid parent has no rows and no columns.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Every row's alarm reads its settings, in row order; then the whole
    // table is announced as changed. Checks nothing.
    virtual void load(const PropertySet &propertySet);
    // Every row's alarm writes its settings, in row order. Checks nothing.
    virtual void store(PropertySet &propertySet);

signals:
    // The Enabled cell of alarm's row was toggled; enabled is its new state.
    void alarmEnabled(const Alarm *alarm, bool enabled);

protected:
    // What every row of every table starts with: off, priority 1,
    // acknowledgement type "Auto", no area and no description, logged.
    static constexpr bool defaultEnabled = false;
    static constexpr std::int32_t defaultPriority = 1;
    static constexpr bool defaultAllowLog = true;
    static QString defaultAckType() { return QStringLiteral("Auto"); }
    // The bad-status row every table ends with, with those defaults.
    static std::unique_ptr<Alarm> newBadStatusRow();

    TableModelBase(const QStringList &extraColumnTitles, QObject *parent);
    TableModelBase(const QString *extraColumnTitles, int count, QObject *parent);

    // Takes ownership of count alarms, in row order, replacing any rows held.
    void setAlarms(int count, Alarm *const *list);
    // The same for alarms made one after another into owners: when making
    // one runs out of memory, the array frees the ones made before it.
    template <std::size_t count>
    void setAlarms(std::unique_ptr<Alarm> (&owned)[count])
    {
        Alarm *list[count];
        for (std::size_t row = 0; row < count; ++row)
            list[row] = owned[row].get();
        setAlarms(static_cast<int>(count), list);
        for (std::unique_ptr<Alarm> &alarm : owned)
            alarm.release();
    }

    // The alarm of a cell of this table; null for any other index.
    Alarm *alarmAt(const QModelIndex &index) const;
    // Whether column is one of the subclass's extra columns.
    bool isExtraColumn(int column) const;

    // The Boolean and bit-array tables hold values in their extra columns on
    // the row of their own alarm kind only. The alarm of such a cell, null for
    // any other cell; and the cells' flags: editable on that row, never
    // elsewhere.
    Alarm *extraValueAlarm(const QModelIndex &index, AlarmKind kind) const;
    Qt::ItemFlags extraColumnFlags(const QModelIndex &index, AlarmKind kind) const;

private:
    // The common column (0 "Enabled" to 7 "Log?") of a table column; -1 for
    // an extra column or one outside the table.
    int commonColumn(int column) const;
    void deleteAlarms();

    std::vector<Alarm *> m_alarms;
    QStringList m_columnTitles;
    QStringList m_extraColumnTitles;
};

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
