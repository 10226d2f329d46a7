/*
 * Mirrors a RefMessageArea as a list: the constructor takes over the messages already posted, and
 * the area's signals then append and delete rows. Rows from addHostMessage stand in the same list
 * but carry no handle; the handle stored with each page row is what a removal looks up.
 */
#include "host/app/gui/MessageAreaView.h"

#include "host/reference/RefMessageArea.h"

#include <QStyle>

namespace orv {
namespace host {
namespace app {

namespace {
constexpr int handleRole = Qt::UserRole;
}

MessageAreaView::MessageAreaView(RefMessageArea &area, QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    connect(&area, &RefMessageArea::messageAdded, this, &MessageAreaView::addPageMessage);
    connect(&area, &RefMessageArea::messageRemoved, this, &MessageAreaView::removePageMessage);
    // Messages posted before the connections above sent this view no signal, so they are read once
    // here.
    for (auto message = area.messages().cbegin(); message != area.messages().cend(); ++message)
        addPageMessage(message.key(), message.value());
}

QListWidgetItem *MessageAreaView::addHostMessage(const QString &text)
{
    auto *item =
        new QListWidgetItem(style()->standardIcon(QStyle::SP_MessageBoxCritical), text, this);
    scrollToItem(item);
    return item;
}

QStringList MessageAreaView::texts() const
{
    QStringList all;
    for (int row = 0; row < count(); ++row)
        all.append(item(row)->text());
    return all;
}

void MessageAreaView::addPageMessage(int handle, const QString &text)
{
    auto *item =
        new QListWidgetItem(style()->standardIcon(QStyle::SP_MessageBoxWarning), text, this);
    item->setData(handleRole, handle);
    scrollToItem(item);
}

void MessageAreaView::removePageMessage(int handle)
{
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(handleRole) == handle) {
            // takeItem gives the item up, so it has to be deleted here.
            delete takeItem(row);
            return;
        }
    }
}

} // namespace app
} // namespace host
} // namespace orv
