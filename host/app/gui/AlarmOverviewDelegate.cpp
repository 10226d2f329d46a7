/*
 * Edits overview cells through the page's delegates, working on a temporary page table.
 * createEditor() loads the row's variable into m_table and remembers the delegate and the cell,
 * which setEditorData() and setModelData() then use instead of the overview's index. Check boxes
 * have no editor: editorEvent() loads a table for the one click or key. Both ways hand the
 * delegate a WrittenValue to write into, and announce() emits what it caught, so nothing here
 * changes the project.
 */
#include "host/app/gui/AlarmOverviewDelegate.h"

#include "host/app/core/alarms/HostContextInUse.h"
#include "host/app/core/models/AlarmOverviewFilter.h"
#include "host/app/core/models/AlarmOverviewModel.h"
#include "host/app/core/models/AlarmPageTable.h"
#include "host/app/core/models/VariableTableModel.h"
#include "support/DLLWString.h"
#include "variable/dialog/plugins/alarming/AckTypeItemDelegate.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"
#include "variable/dialog/plugins/alarming/AnalogTableModel.h"
#include "variable/dialog/plugins/alarming/BitArrayTableModel.h"
#include "variable/dialog/plugins/alarming/DeadbandItemDelegate.h"
#include "variable/dialog/plugins/alarming/EnumItemDelegate.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"
#include "variable/dialog/plugins/alarming/LevelItemDelegate.h"
#include "variable/dialog/plugins/alarming/PriorityItemDelegate.h"
#include "variable/dialog/plugins/alarming/TableModelBase.h"
#include "variable/dialog/plugins/alarming/_EnabledColumnItemDelegate.h"

#include <QAbstractTableModel>
#include <QEvent>

#include <optional>

namespace orv {
namespace host {
namespace app {

namespace {
using namespace variable::dialog::plugins;

// Takes the place of the page's table for its delegates' writes: it keeps
// what they write instead of writing it, and answers their questions about
// a cell from the cell's own table.
class WrittenValue : public QAbstractTableModel {
public:
    // No rows or columns of its own: the indexes passed to data() and flags() belong to the page's
    // table.
    int rowCount(const QModelIndex & = QModelIndex()) const override { return 0; }
    int columnCount(const QModelIndex & = QModelIndex()) const override { return 0; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return index.model() ? index.model()->data(index, role) : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.model() ? index.model()->flags(index) : Qt::NoItemFlags;
    }
    // Accepts every write, and the last one wins. The index is not kept, as the caller knows the
    // cell.
    bool setData(const QModelIndex &, const QVariant &value, int role) override
    {
        written = value;
        writtenRole = role;
        return true;
    }

    // Empty until something is written, which tells "no write" from the write of an invalid
    // QVariant.
    std::optional<QVariant> written;
    int writtenRole = Qt::EditRole;
};
} // namespace

AlarmOverviewDelegate::AlarmOverviewDelegate(VariableTableModel *variables,
                                             AlarmOverviewFilter *shown, QObject *parent)
    : QStyledItemDelegate(parent), m_variables(variables), m_shown(shown),
      m_check(new EnabledColumnItemDelegate(this)), m_text(new QStyledItemDelegate(this)),
      m_level(new LevelItemDelegate(this)), m_deadband(new DeadbandItemDelegate(this)),
      m_priority(new PriorityItemDelegate(this)), m_ackType(new AckTypeItemDelegate(this))
{
}

// Defined here because the header only declares AlarmPageTable, and the unique_ptr needs the whole
// type to delete it.
AlarmOverviewDelegate::~AlarmOverviewDelegate() = default;

bool AlarmOverviewDelegate::isCheckColumn(int column) const
{
    return column == AlarmOverviewModel::EnabledColumn || column == AlarmOverviewModel::LogColumn;
}

void AlarmOverviewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    // The box where the page has it, where a click toggles it.
    if (isCheckColumn(index.column()))
        m_check->paint(painter, option, index);
    else
        QStyledItemDelegate::paint(painter, option, index);
}

// Measured by the same delegate that paints the cell, so that the size fits what is drawn.
QSize AlarmOverviewDelegate::sizeHint(const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    return isCheckColumn(index.column()) ? m_check->sizeHint(option, index)
                                         : QStyledItemDelegate::sizeHint(option, index);
}

// The cell returned belongs to the table put into the out parameter, so the caller must keep that
// table as long as it uses the cell. A valid row replaces the table even when the cell then turns
// out not to be writable.
QModelIndex AlarmOverviewDelegate::pageCell(std::unique_ptr<AlarmPageTable> &table,
                                            const QModelIndex &index, int role) const
{
    const auto *overview = static_cast<const AlarmOverviewModel *>(m_shown->sourceModel());
    // A shown row is mapped to the overview's row first; that row then gives both the variable to
    // load and the alarm's row within the variable's table.
    const int row = m_shown->mapToSource(index).row();
    if (row < 0)
        return QModelIndex();
    const Project &project = m_variables->project();
    table = std::make_unique<AlarmPageTable>(project.catalog);
    table->load(project.variables.at(overview->variableRow(row)));
    const QModelIndex cell = table->cell(overview->alarmRow(row), index.column());
    return table->isWritable(cell, role) ? cell : QModelIndex();
}

// Reads m_table, so pageCell() must have filled it with the table of this cell.
QAbstractItemDelegate *AlarmOverviewDelegate::pageDelegate(const QModelIndex &cell) const
{
    const TableModelBase &table = *m_table->table();
    const int column = cell.column();
    if (column == table.column(TableModelBase::commonPriority))
        return m_priority;
    if (column == table.column(TableModelBase::commonAckType))
        return m_ackType;
    // The table's type decides what a column means: level and deadband are looked for in an analog
    // table only, and the first extra column is alarm-on in the others.
    if (qobject_cast<const AnalogTableModel *>(&table)) {
        if (column == AnalogTableModel::levelColumn)
            return m_level;
        if (column == AnalogTableModel::deadbandColumn)
            return m_deadband;
    } else if (column == TableModelBase::firstExtraColumn) {
        // Alarm on: the host's choices for the table's key, as the page
        // asks for them.
        const char *key = qobject_cast<const BitArrayTableModel *>(&table) ? bitArrayAlarmOnKey
                                                                           : booleanAlarmOnKey;
        const HostContextInUse inUse(m_table->context());
        // Deletes the delegate made for the editor before. Without an answer from the host the
        // list of choices is empty.
        m_choices = std::make_unique<EnumItemDelegate>(
            alarmingChoices(tesk::DLLWString(key)).value_or(QStringList()));
        return m_choices.get();
    }
    return m_text;
}

QWidget *AlarmOverviewDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    // Cleared before anything is replaced: it may point to the delegate in m_choices, which
    // pageDelegate() can delete. If no editor opens, it stays null and the two methods below do
    // nothing.
    m_editing = nullptr;
    const QModelIndex cell = pageCell(m_table, index, Qt::EditRole);
    if (!cell.isValid())
        return nullptr;
    QAbstractItemDelegate *delegate = pageDelegate(cell);
    // The acknowledgement types are the host's, asked for by the alarm.
    const HostContextInUse inUse(m_table->context());
    QWidget *editor = delegate->createEditor(parent, option, cell);
    if (editor) {
        m_editing = delegate;
        // Kept as a persistent index, which turns invalid if its model drops the row or is
        // destroyed; the later calls check for that.
        m_cell = cell;
    }
    return editor;
}

void AlarmOverviewDelegate::setEditorData(QWidget *editor, const QModelIndex &) const
{
    if (m_editing && m_cell.isValid())
        m_editing->setEditorData(editor, m_cell);
}

void AlarmOverviewDelegate::setModelData(QWidget *editor, QAbstractItemModel *,
                                         const QModelIndex &index) const
{
    if (!m_editing || !m_cell.isValid())
        return;
    // Stands in for the overview's model, which is left unused, so the delegate's write is caught
    // instead of stored. A delegate that writes nothing announces nothing.
    WrittenValue written;
    m_editing->setModelData(editor, &written, m_cell);
    if (written.written)
        announce(index, m_cell, *written.written, written.writtenRole);
}

bool AlarmOverviewDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                        const QStyleOptionViewItem &option,
                                        const QModelIndex &index)
{
    if (!isCheckColumn(index.column()))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // Only a release or a key toggles a box; a press or a move asks no table.
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::KeyPress)
        return false;
    // A table of its own: an editor may be open on m_table's cell.
    std::unique_ptr<AlarmPageTable> table;
    // Asks for the check state's role, not the editor's, since a box is toggled in place.
    const QModelIndex cell = pageCell(table, index, Qt::CheckStateRole);
    if (!cell.isValid())
        return false;
    WrittenValue written;
    const bool toggled = m_check->editorEvent(event, &written, option, cell);
    if (written.written)
        announce(index, cell, *written.written, written.writtenRole);
    // Tells the view whether the delegate used the event, apart from whether a value was
    // announced.
    return toggled;
}

void AlarmOverviewDelegate::announce(const QModelIndex &index, const QModelIndex &cell,
                                     const QVariant &value, int role) const
{
    // Compared in the page's table under the role that was written, so a check state is held
    // against a check state and an edited value against the value the editor began with.
    if (cell.data(role) == value)
        return;
    const auto *overview = static_cast<const AlarmOverviewModel *>(m_shown->sourceModel());
    AlarmCellValue edit;
    edit.column = index.column();
    // The kind comes from the overview's row, while the index sent along stays one of the shown
    // filter.
    edit.kind = overview->alarmAt(m_shown->mapToSource(index).row()).kind;
    edit.value = value;
    edit.role = role;
    emit edited(index, edit);
}

} // namespace app
} // namespace host
} // namespace orv
