#pragma once

// The alarm overview's parts as a user finds them: the table of alarms and
// the filters above it, each by its object name, and the models behind the
// table. A missing one ends the test program with its name.

#include "MainWindowParts.h"
#include "host/app/core/models/AlarmOverviewFilter.h"
#include "host/app/core/models/AlarmOverviewModel.h"
#include "host/app/gui/AlarmOverviewWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

namespace apptest {

inline QTableView *overviewTable(const AlarmOverviewWindow &overview)
{
    return namedChild<QTableView>(&overview, "alarmTable");
}

// The table shows the alarms through this filter: its rows are not the
// model's.
inline AlarmOverviewFilter *overviewFilter(const AlarmOverviewWindow &overview)
{
    return expected<AlarmOverviewFilter>(overviewTable(overview)->model(), "the table's model");
}

inline AlarmOverviewModel *overviewModel(const AlarmOverviewWindow &overview)
{
    return expected<AlarmOverviewModel>(overviewFilter(overview)->sourceModel(),
                                        "the filter's source");
}

inline QLineEdit *textFilter(const AlarmOverviewWindow &overview)
{
    return namedChild<QLineEdit>(&overview, "textFilter");
}

inline QLineEdit *areaFilter(const AlarmOverviewWindow &overview)
{
    return namedChild<QLineEdit>(&overview, "areaFilter");
}

inline QComboBox *kindFilter(const AlarmOverviewWindow &overview)
{
    return namedChild<QComboBox>(&overview, "kindFilter");
}

inline QCheckBox *enabledOnlyBox(const AlarmOverviewWindow &overview)
{
    return namedChild<QCheckBox>(&overview, "enabledOnly");
}

inline QCheckBox *problemsBox(const AlarmOverviewWindow &overview)
{
    return namedChild<QCheckBox>(&overview, "problemsOnly");
}

} // namespace apptest
