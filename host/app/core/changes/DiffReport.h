#pragma once

#include "host/app/core/changes/ProjectDiff.h"

#include <QByteArray>
#include <QString>

namespace orv {
namespace host {
namespace app {

// A comparison's differences for people and review tools: as lines, as a CSV
// table (the alarm spreadsheet's format: UTF-8 with a byte-order mark, a header
// row) and as an HTML page for mail. The columns are the variable, the
// alarm, the setting and the value in each project, headed by the names
// given for them.
namespace DiffReport {

enum class Format { Text, Csv, Html };

// The setting column's text: the setting, or that the variable was added or
// removed.
QString settingText(const ProjectDiff::Difference &difference);

QByteArray write(const QList<ProjectDiff::Difference> &differences, Format format,
                 const QString &beforeName, const QString &afterName);

} // namespace DiffReport

} // namespace app
} // namespace host
} // namespace orv
