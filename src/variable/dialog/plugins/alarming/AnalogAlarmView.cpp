/*
 * Sets up the table of a numeric variable: initialize() supplies the model, and initializeWith()
 * calls back into setupDelegates() here, which installs the editors of the two extra columns
 * before the shared ones.
 */
#include "AnalogAlarmView.h"

#include "AnalogTableModel.h"
#include "DeadbandItemDelegate.h"
#include "LevelItemDelegate.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

AnalogAlarmView::AnalogAlarmView(QWidget *parent) : AlarmView(parent)
{
}

void AnalogAlarmView::initialize()
{
    initializeWith(new AnalogTableModel(this));
}

void AnalogAlarmView::setupDelegates()
{
    setItemDelegateForColumn(AnalogTableModel::levelColumn, new LevelItemDelegate(this));
    setItemDelegateForColumn(AnalogTableModel::deadbandColumn, new DeadbandItemDelegate(this));
    AlarmView::setupDelegates();
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
