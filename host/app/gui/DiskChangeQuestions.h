#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace orv {
namespace host {
namespace app {

// What the project window asks and says when another program changed or
// removed the project's file.
namespace DiskChangeQuestions {

enum class BeforeSave { Overwrite, Reload, Cancel };

// Asked before saving over a file that changed since it was read or saved:
// modal, Cancel the default, so that a hasty Enter loses nothing.
BeforeSave askBeforeSaving(QWidget *parent, const QString &path);

// Told when the watch sees a change: window-modal, open() by the caller.
// Its Reload button has the role QMessageBox::AcceptRole; with unsaved edits
// the default keeps them.
QMessageBox *changedNotice(QWidget *parent, const QString &path, bool unsavedEdits);
QMessageBox *removedNotice(QWidget *parent, const QString &path);

} // namespace DiskChangeQuestions

} // namespace app
} // namespace host
} // namespace orv
