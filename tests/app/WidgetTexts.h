/*
 * Gathers texts into one set, so a text that occurs in several places counts once and its origin
 * is lost. widgetTexts walks the window and its descendants and hands each string to addText,
 * which brings it to plain, trimmed form. Actions and item views take a detour through
 * addActionTexts and addHeaderTexts, which end in addText as well.
 */
#pragma once

// Every text a user can read in a window: titles, labels, buttons, group
// boxes, tabs, tool tips, placeholders, menus and their actions, status-bar
// messages, item views' headers and shown documents; each without its
// mnemonic ampersand. Widgets hidden in the window are left out (their
// window shows them elsewhere), menus are read whole.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QWidget>

namespace apptest {

inline void addText(QSet<QString> &texts, QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // A doubled ampersand stands for a real one, so it is parked as \x01 while the single ones are
    // removed. "Save && &Exit" becomes "Save \x01 &Exit", then "Save \x01 Exit", and at last "Save
    // & Exit".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.trimmed();
    if (!text.isEmpty())
        texts.insert(text);
}

inline void addActionTexts(QSet<QString> &texts, const QList<QAction *> &actions)
{
    for (const QAction *action : actions) {
        addText(texts, action->text());
        addText(texts, action->toolTip());
        addText(texts, action->statusTip());
        if (action->menu()) {
            addText(texts, action->menu()->title());
            // Recurses into submenus to any depth; an action without a menu ends the branch.
            addActionTexts(texts, action->menu()->actions());
        }
    }
}

inline void addHeaderTexts(QSet<QString> &texts, const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    // A view may have no model set yet, and then has no headers to read.
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column) {
        addText(texts, model->headerData(column, Qt::Horizontal).toString());
        addText(texts, model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
    }
}

inline QSet<QString> widgetTexts(QWidget *window)
{
    QSet<QString> texts;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren returns descendants but not the window itself, whose title and tool tip count
    // too.
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        const bool menu = qobject_cast<QMenu *>(widget) != nullptr;
        // isVisibleTo asks whether the widget would show if the window did, so this also works on
        // a window not yet shown. Menus are exempt because they stay hidden until opened.
        if (widget != window && !menu && !widget->isVisibleTo(window))
            continue;
        // A title is seen only on a widget that is a window of its own; on an embedded one it
        // would be a text nobody can read.
        if (widget->isWindow())
            addText(texts, widget->windowTitle());
        addText(texts, widget->toolTip());
        addText(texts, widget->statusTip());
        addText(texts, widget->whatsThis());
        addActionTexts(texts, widget->actions());
        if (auto *label = qobject_cast<QLabel *>(widget))
            addText(texts, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            addText(texts, button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            addText(texts, group->title());
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            addText(texts, edit->placeholderText());
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            addText(texts, combo->currentText());
        else if (auto *bar = qobject_cast<QStatusBar *>(widget))
            addText(texts, bar->currentMessage());
        else if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab) {
                addText(texts, tabs->tabText(tab));
                addText(texts, tabs->tabToolTip(tab));
            }
        // Starts a second chain, apart from the one above; a browser adds its document's text,
        // other item views their headers.
        if (auto *browser = qobject_cast<QTextBrowser *>(widget))
            addText(texts, browser->toPlainText());
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            addHeaderTexts(texts, view);
    }
    return texts;
}

} // namespace apptest
