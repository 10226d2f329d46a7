#pragma once

#include "host/app/core/project/HostCatalog.h"
#include "host/app/core/project/Variable.h"
#include "host/reference/RefHostContext.h"

#include <QModelIndex>
#include <QString>

#include <memory>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {
class TableModelBase;
} // namespace plugins
} // namespace dialog
} // namespace variable

namespace host {
namespace app {

// One variable's alarms in the page's own table model, for an overview cell:
// its editor opens on the table's cell, and a value is written through the
// table's setData and stored by the table's store, so the page's rules
// (ranges, whole numbers, the priority's bounds) hold for the overview too.
// The table learns the data type's range through a host context with the
// project's choices, which it reaches while load() runs; its alarms ask it
// for their choices where it is in use (HostContextInUse) as they are asked.
class AlarmPageTable {
public:
    explicit AlarmPageTable(const HostCatalog &catalog);
    ~AlarmPageTable();
    AlarmPageTable(const AlarmPageTable &) = delete;
    AlarmPageTable &operator=(const AlarmPageTable &) = delete;

    // Reads the variable into the page's table for its data type, from the
    // page's defaults.
    variable::dialog::plugins::TableModelBase &load(const Variable &variable);
    // Writes the table's alarms into the variable's properties.
    void store(Variable &variable);
    variable::dialog::plugins::TableModelBase *table() const { return m_table.get(); }

    // The loaded table's cell of an overview column on an alarm's row;
    // invalid where the table has none (a column the overview shows but
    // does not edit, a row past the table's).
    QModelIndex cell(int alarmRow, int overviewColumn) const;
    // Whether the page lets the user change the cell: check boxes by their
    // check state, the other cells in the edit role.
    bool isWritable(const QModelIndex &cell, int role) const;

    // The host the editors ask for the project's choice lists.
    RefHostContext &context() { return m_context; }

private:
    RefHostContext m_context;
    std::unique_ptr<variable::dialog::plugins::TableModelBase> m_table;
};

} // namespace app
} // namespace host
} // namespace orv
