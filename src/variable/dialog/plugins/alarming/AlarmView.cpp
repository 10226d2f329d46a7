/*
 * Connects an alarm table to its cell editors, its tool tips and the clipboard. A subclass passes
 * its model to initializeWith(), which attaches it and then runs the virtual setupDelegates(),
 * because the delegates' columns are asked of the model. Afterwards the delegates also supply the
 * tool tips' text and width and tell a paste which choices a cell offers. The copy and paste keys
 * pass through event() and then keyPressEvent(), and their outcome goes to the host's message
 * area, where the view remembers the handle of one message.
 */
#include "AlarmView.h"

#include "AckTypeItemDelegate.h"
#include "Alarm.h"
#include "AlarmKeys.h"
#include "BoundaryText.h"
#include "EnumItemDelegate.h"
#include "HostAccess.h"
#include "PriorityItemDelegate.h"
#include "RowAlarm.h"
#include "ShownTextItemDelegate.h"
#include "TableClipboard.h"
#include "TableModelBase.h"
#include "_EnabledColumnItemDelegate.h"

#include "support/DLLWString.h"
#include "variable/dialog/MessageArea.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

AlarmView::AlarmView(QWidget *parent) : QTableView(parent)
{
    // The rows are alarms with a type column of their own; numbers say nothing.
    verticalHeader()->hide();
}

void AlarmView::initialize()
{
    setupDelegates();
}

void AlarmView::setupDelegates()
{
    // A plain view has no model, and nothing to set up.
    const auto *table = qobject_cast<const TableModelBase *>(model());
    if (!table)
        return;
    // The model translates each shared column to its position in this table, because extra columns
    // shift the shared ones behind them: the analog table has two before its log column.
    setItemDelegateForColumn(table->column(TableModelBase::commonEnabled),
                             new EnabledColumnItemDelegate(this));
    setItemDelegateForColumn(table->column(TableModelBase::commonPriority),
                             new PriorityItemDelegate(this));
    setItemDelegateForColumn(table->column(TableModelBase::commonAckType),
                             new AckTypeItemDelegate(this));
    setItemDelegateForColumn(table->column(TableModelBase::commonLog),
                             new EnabledColumnItemDelegate(this));
}

bool AlarmView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // Over no cell the index is invalid and its column is -1, so the lookup finds no column
        // delegate and the view's general one is taken.
        const QModelIndex index = indexAt(help->pos());
        QAbstractItemDelegate *delegate = itemDelegateForColumn(index.column());
        if (!delegate)
            delegate = itemDelegate();
        // The text as the cell shows it, a number with its unit included.
        const auto *shown = qobject_cast<const ShownTextItemDelegate *>(delegate);
        QString text = shown ? shown->shownText(index, locale()) : QString();
        if (text.isEmpty())
            text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            QStyleOptionViewItem option;
            option.initFrom(viewport());
            option.font = font();
            option.rect = visualRect(index);
            // The hint is the width the cell's content asks for in this font. The comparison is
            // strict: a hint of 120 in a column of 120 pixels shows no tip, one of 121 does.
            if (delegate->sizeHint(option, index).width() > option.rect.width()) {
                QToolTip::showText(help->globalPos(), text, viewport(), option.rect);
                return true;
            }
        }
    }
    return QTableView::viewportEvent(event);
}

bool AlarmView::event(QEvent *event)
{
    // Accepting the override makes Qt deliver the same key as an ordinary key press, which
    // keyPressEvent() then handles; otherwise a matching shortcut could take it first.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) {
            key->accept();
            return true;
        }
    }
    return QTableView::event(event);
}

void AlarmView::keyPressEvent(QKeyEvent *event)
{
    // Copy must not reach the base class, whose own handling puts just the current cell's text on
    // the clipboard.
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
    } else {
        QTableView::keyPressEvent(event);
    }
}

void AlarmView::copySelection()
{
    if (!model() || !selectionModel())
        return;
    const std::optional<QString> text = copyCells(*model(), selectionModel()->selectedIndexes());
    // No value means that the selection is not one rectangle. An empty text is no error: it
    // withdraws the older message but leaves the clipboard's content alone.
    if (!text) {
        showClipboardMessage(
            QObject::tr("Only cells that form one rectangle can be copied: nothing was copied."));
        return;
    }
    showClipboardMessage(QString());
    if (!text->isEmpty())
        QApplication::clipboard()->setText(*text);
}

void AlarmView::paste()
{
    if (!model() || !currentIndex().isValid())
        return;
    const PasteResult result =
        pasteCells(*model(), currentIndex(), QApplication::clipboard()->text(),
                   [this](const QModelIndex &index) { return cellChoices(index); });
    // The value columns announce no change of their own (an editor's cell is
    // repainted as it closes): show every cell the paste may have written.
    viewport()->update();
    showClipboardMessage(result.refused == 0
                             ? QString()
                             : QObject::tr("%n pasted value(s) refused: their cells are unchanged.",
                                           nullptr, result.refused));
}

// Gives a list for a cell with enumerated choices and no value for a column whose delegate offers
// none. The acknowledge types come from the row's alarm rather than from the delegate; a row
// without an alarm gives an empty list, which is not the same as no value.
std::optional<QStringList> AlarmView::cellChoices(const QModelIndex &index) const
{
    QAbstractItemDelegate *delegate = itemDelegateForColumn(index.column());
    if (const auto *choices = qobject_cast<const EnumItemDelegate *>(delegate))
        return choices->choices();
    if (qobject_cast<const AckTypeItemDelegate *>(delegate)) {
        Alarm *alarm = rowAlarm(index);
        return alarm ? QStringList(alarm->ackTypes()) : QStringList();
    }
    return std::nullopt;
}

void AlarmView::showClipboardMessage(const QString &text)
{
    MessageArea *messages = hostMessageArea();
    if (!messages)
        return;
    // One message per view: each copy or paste replaces the one before.
    if (m_clipboardMessageId >= 0) {
        // The handle is cleared as soon as its message is removed, so that the return on an empty
        // text below leaves no stale handle to be removed again.
        messages->removeMessage(currentPage, m_clipboardMessageId);
        m_clipboardMessageId = -1;
    }
    if (text.isEmpty())
        return;
    const std::int32_t handle = messages->addMessage(currentPage, toDLLWString(text));
    m_clipboardMessageId = handle >= 0 ? handle : -1;
}

void AlarmView::initializeWith(TableModelBase *model)
{
    // The order matters: without a model setupDelegates() installs no shared editors, and the
    // widths are measured last because the delegates' size hints enter into them.
    setModel(model);
    setupDelegates();
    horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
}

QStringList AlarmView::enumeratedChoices(const char *key)
{
    return alarmingChoices(tesk::DLLWString(key)).value_or(QStringList());
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
