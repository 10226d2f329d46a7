#pragma once

class QAbstractSpinBox;

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// Whether the user changed a value editor since its delegate filled it. The
// value delegates write back only then, so that opening a cell and leaving it
// never replaces what the editor cannot show as it is: a value that is no
// number, one beyond the editor's range, more decimals than it shows.

// Called once the delegate has set the editor's value.
void markOpened(QAbstractSpinBox *editor);
// True when the user typed into the editor or its text differs from the one
// it opened with (stepped by keys or wheel).
bool changedByUser(const QAbstractSpinBox *editor);

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
