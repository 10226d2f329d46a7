#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace orv {
namespace host {
namespace app {

// Long work (opening or saving a large project) off the user-interface
// thread: the window keeps answering, shows the busy cursor and, when the
// work takes more than a moment, a window-modal progress dialog whose Cancel
// button makes progress answer false.
namespace BackgroundTask {

// Told how far the work is, from 0 to 1; answering false cancels it. The
// type of ProjectJson::Progress, so that the work hands it on.
using Progress = std::function<bool(double done)>;
using Work = std::function<bool(const Progress &progress)>;

// Runs work on another thread and returns what it returned, once it has
// finished; cancelled (when given) tells whether the user cancelled. work
// must not touch widgets.
bool run(QWidget *parent, const QString &label, const Work &work, bool *cancelled = nullptr);

} // namespace BackgroundTask

} // namespace app
} // namespace host
} // namespace orv
