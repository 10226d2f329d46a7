#include "BitArrayAlarmView.h"

#include "AlarmKeys.h"
#include "BitArrayTableModel.h"
#include "EnumItemDelegate.h"
#include "HexItemDelegate.h"

#include <QFontMetrics>
#include <QHeaderView>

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
    // Sized to the default masks, whose letters are narrow, a mask of wide
    // digits such as 0x00000000 would be cut: fit the widest eight digits.
    // The cell's margins are what the default mask's width holds beyond its text.
    const QFontMetrics metrics(font());
    int widestText = 0;
    for (const QChar digit : QStringLiteral("0123456789abcdef"))
        widestText =
            qMax(widestText, metrics.horizontalAdvance(QStringLiteral("0x") + QString(8, digit)));
    for (const int column : {BitArrayTableModel::invertColumn, BitArrayTableModel::maskColumn}) {
        const QString shown = model()->index(0, column).data().toString();
        const int margins = sizeHintForColumn(column) - metrics.horizontalAdvance(shown);
        horizontalHeader()->resizeSection(
            column, qMax(horizontalHeader()->sectionSize(column), widestText + margins));
    }
}

void BitArrayAlarmView::setupDelegates()
{
    // Asked once: the host's choices are fixed while the page lives.
    setItemDelegateForColumn(BitArrayTableModel::alarmOnColumn,
                             new EnumItemDelegate(enumeratedChoices(bitArrayAlarmOnKey), this));
    setItemDelegateForColumn(BitArrayTableModel::invertColumn, new HexItemDelegate(this));
    setItemDelegateForColumn(BitArrayTableModel::maskColumn, new HexItemDelegate(this));
    AlarmView::setupDelegates();
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
