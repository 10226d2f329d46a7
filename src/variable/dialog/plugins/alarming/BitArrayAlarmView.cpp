#include "BitArrayAlarmView.h"

#include "BitArrayTableModel.h"
#include "EnumItemDelegate.h"
#include "HexItemDelegate.h"

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

BitArrayAlarmView::BitArrayAlarmView(QWidget *parent) : AlarmView(parent)
{
}

void BitArrayAlarmView::initialize()
{
    initializeWith(new BitArrayTableModel(this));
}

void BitArrayAlarmView::setupDelegates()
{
    // Asked once: the host's choices are fixed while the page lives.
    setItemDelegateForColumn(
        3, new EnumItemDelegate(enumeratedChoices("Alarming:BitArray:AlarmOn"), this));
    setItemDelegateForColumn(4, new HexItemDelegate(this));
    setItemDelegateForColumn(5, new HexItemDelegate(this));
    AlarmView::setupDelegates();
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
