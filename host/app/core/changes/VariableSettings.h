#pragma once

#include "host/app/core/alarms/AlarmReader.h"
#include "host/app/core/project/Project.h"

#include <QList>
#include <QString>

namespace orv {
namespace host {
namespace app {

// One setting of a project, named as a user reads it: the variable's name
// (empty for the project's own settings), the alarm as the page names it
// (empty for the variable's own settings), the setting and its value as the
// page shows it.
struct NamedSetting {
    QString variable;
    QString alarm;
    QString setting;
    QString value;
};

// Every setting of a variable, in a fixed order: its data type, whether it
// includes the Alarming settings, the settings of its alarms in the page's
// row order (only when it includes them) and "event on value change", then
// the properties and members the page does not show, by key. Compare and the
// text form list projects by these.
QList<NamedSetting> variableSettings(const Variable &variable, AlarmReader &reader);
// An alarm profile's settings as variableSettings lists a variable's, its
// alarm table in place of the data type, under profileLabel(its name).
QList<NamedSetting> profileSettings(const AlarmProfile &profile, AlarmReader &reader);
// How reports name a profile: "alarm profile "High"".
QString profileLabel(const QString &name);
// The project's own settings: the catalog's choices and the members this
// program does not know, by key.
QList<NamedSetting> projectSettings(const Project &project);

// "TankLevel: HI_HI: limit", the empty parts left out.
QString settingPath(const NamedSetting &setting);
// A value for a report of one line a setting: line breaks and backslashes
// written as \n, \r and \\, so that every setting stays on its line.
QString lineValue(const QString &value);

} // namespace app
} // namespace host
} // namespace orv
