/*
 * Makes menu actions that follow an undo stack: the stack's signals keep each action's text and
 * enabled state current, and triggering the action calls back into the stack. The connections end
 * when either side is destroyed, so neither has to outlive the other.
 */
#include "host/app/UndoActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QUndoStack>

namespace orv {
namespace host {
namespace app {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(UndoActions)
};

// A step's name in a menu entry: an "&" in a variable's name is a letter, not
// the entry's mnemonic.
QString entryText(const QString &bare, const QString &named, const QString &step)
{
    // The stack reports an empty text when there is no step to name.
    if (step.isEmpty())
        return bare;
    // A step "Rename A&B" is passed on as "Rename A&&B", which the menu shows with one "&".
    return named.arg(QString(step).replace(QLatin1Char('&'), QStringLiteral("&&")));
}
} // namespace

QAction *createUndoAction(QUndoStack *stack, QObject *parent)
{
    auto *action = new QAction(parent);
    const auto name = [action](const QString &step) {
        action->setText(entryText(Text::tr("&Undo"), Text::tr("&Undo %1"), step));
    };
    // The signals report only later changes, so the present state is set by hand.
    name(stack->undoText());
    action->setEnabled(stack->canUndo());
    action->setShortcuts(QKeySequence::Undo);
    QObject::connect(stack, &QUndoStack::undoTextChanged, action, name);
    QObject::connect(stack, &QUndoStack::canUndoChanged, action, &QAction::setEnabled);
    QObject::connect(action, &QAction::triggered, stack, &QUndoStack::undo);
    return action;
}

QAction *createRedoAction(QUndoStack *stack, QObject *parent)
{
    auto *action = new QAction(parent);
    const auto name = [action](const QString &step) {
        action->setText(entryText(Text::tr("&Redo"), Text::tr("&Redo %1"), step));
    };
    name(stack->redoText());
    action->setEnabled(stack->canRedo());
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
    // Some platforms already list Ctrl+Y; the check avoids adding it twice.
    if (!keys.contains(ctrlY))
        keys.append(ctrlY);
    action->setShortcuts(keys);
    QObject::connect(stack, &QUndoStack::redoTextChanged, action, name);
    QObject::connect(stack, &QUndoStack::canRedoChanged, action, &QAction::setEnabled);
    QObject::connect(action, &QAction::triggered, stack, &QUndoStack::redo);
    return action;
}

} // namespace app
} // namespace host
} // namespace orv
