#pragma once

#include "host/app/core/models/AlarmOverviewEdit.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

#include <memory>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {
class EnabledColumnItemDelegate;
} // namespace plugins
} // namespace dialog
} // namespace variable

namespace host {
namespace app {

class AlarmOverviewFilter;
class AlarmOverviewModel;
class AlarmPageTable;
class VariableTableModel;

// Edits an overview cell with the page's own editor: the cell's variable is
// loaded into the page's table, and the page's delegate of that table's
// column opens its editor on the table's cell, with the page's ranges,
// choices and whole numbers. What the editor writes is not stored here: it
// is announced by edited(), for the window to write into every selected
// alarm where it applies. A value the cell already held is no edit.
class AlarmOverviewDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    AlarmOverviewDelegate(VariableTableModel *variables, AlarmOverviewFilter *shown,
                          QObject *parent = nullptr);
    ~AlarmOverviewDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

signals:
    // The value written into the cell at index, a row of the shown filter.
    void edited(const QModelIndex &index, const orv::host::app::AlarmCellValue &value) const;

protected:
    // The check boxes of Enabled and Log toggle as on the page.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    // Loads the variable of a shown row into a new table; the table's cell
    // of the index's column, invalid where the page does not let it change.
    QModelIndex pageCell(std::unique_ptr<AlarmPageTable> &table, const QModelIndex &index,
                         int role) const;
    // The page's delegate of a cell of m_table.
    QAbstractItemDelegate *pageDelegate(const QModelIndex &cell) const;
    // Announces a value the page's delegate wrote into the cell of index,
    // unless the cell held it already.
    void announce(const QModelIndex &index, const QModelIndex &cell, const QVariant &value,
                  int role) const;
    bool isCheckColumn(int column) const;

    VariableTableModel *m_variables;
    AlarmOverviewFilter *m_shown;
    variable::dialog::plugins::EnabledColumnItemDelegate *m_check;
    QAbstractItemDelegate *m_text;
    QAbstractItemDelegate *m_level;
    QAbstractItemDelegate *m_deadband;
    QAbstractItemDelegate *m_priority;
    QAbstractItemDelegate *m_ackType;
    // The choices of an alarm-on cell: the project's, made for each editor.
    mutable std::unique_ptr<QAbstractItemDelegate> m_choices;
    // The table of the cell being edited, and the cell.
    mutable std::unique_ptr<AlarmPageTable> m_table;
    mutable QPersistentModelIndex m_cell;
    mutable QAbstractItemDelegate *m_editing = nullptr;
};

} // namespace app
} // namespace host
} // namespace orv
