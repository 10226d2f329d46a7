#include "DefaultAlarmView.h"

#include "DefaultTableModel.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

DefaultAlarmView::DefaultAlarmView(QWidget *parent) : AlarmView(parent)
{
}

void DefaultAlarmView::initialize()
{
    initializeWith(new DefaultTableModel(this));
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
