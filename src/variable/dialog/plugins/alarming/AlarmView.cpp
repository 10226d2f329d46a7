#include "AlarmView.h"

#include "AckTypeItemDelegate.h"
#include "AlarmKeys.h"
#include "BoundaryText.h"
#include "HostAccess.h"
#include "PriorityItemDelegate.h"
#include "TableModelBase.h"
#include "_EnabledColumnItemDelegate.h"

#include "support/DLLWString.h"
#include "support/DLLWStringVector.h"
#include "variable/dialog/HostContext.h"
#include "variable/dialog/PropertyCatalog.h"
#include "variable/dialog/PropertyCategory.h"
#include "variable/dialog/VariablePropertyEnum.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

#include <cstddef>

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
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.data(Qt::DisplayRole).toString();
        QAbstractItemDelegate *delegate = itemDelegateForColumn(index.column());
        if (!delegate)
            delegate = itemDelegate();
        if (!text.isEmpty()) {
            QStyleOptionViewItem option;
            option.initFrom(viewport());
            option.font = font();
            option.rect = visualRect(index);
            if (delegate->sizeHint(option, index).width() > option.rect.width()) {
                QToolTip::showText(help->globalPos(), text, viewport(), option.rect);
                return true;
            }
        }
    }
    return QTableView::viewportEvent(event);
}

void AlarmView::initializeWith(TableModelBase *model)
{
    setModel(model);
    setupDelegates();
    horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
}

QStringList AlarmView::enumeratedChoices(const char *key)
{
    QStringList choices;
    if (!currentHostContext)
        return choices;
    const PropertyCategory *category =
        currentHostContext->propertyCatalog().category(alarmingCategoryName);
    if (!category)
        return choices;
    const tesk::DLLWString wideKey(key);
    const auto *property =
        dynamic_cast<const VariablePropertyEnum *>(category->property(wideKey.c_str()));
    if (!property)
        return choices;
    const tesk::DLLWStringVector &texts = property->choices();
    for (std::size_t i = 0; i < texts.size(); ++i)
        choices.append(fromWide(texts[i]));
    return choices;
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
