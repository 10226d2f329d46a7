#include "BooleanAlarmView.h"

#include "AlarmKeys.h"
#include "BooleanTableModel.h"
#include "EnumItemDelegate.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

BooleanAlarmView::BooleanAlarmView(QWidget *parent) : AlarmView(parent)
{
}

void BooleanAlarmView::initialize()
{
    initializeWith(new BooleanTableModel(this));
}

void BooleanAlarmView::setupDelegates()
{
    // Asked once: the host's choices are fixed while the page lives.
    setItemDelegateForColumn(BooleanTableModel::alarmOnColumn,
                             new EnumItemDelegate(enumeratedChoices(booleanAlarmOnKey), this));
    AlarmView::setupDelegates();
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
