#pragma once

class QAction;
class QObject;
class QUndoStack;

namespace orv {
namespace host {
namespace app {

// The Edit menu's Undo and Redo of a stack. Their texts name the step through
// one translatable pattern each ("&Undo %1"), so that a language can put its
// own words around the step's name; Redo answers Ctrl+Y beside the platform's
// keys, which on Linux lack it.
QAction *createUndoAction(QUndoStack *stack, QObject *parent);
QAction *createRedoAction(QUndoStack *stack, QObject *parent);

} // namespace app
} // namespace host
} // namespace orv
