/*
 * Carries out the user's commands on the variables in the main window's table. The view shows rows
 * of the filter model, while the commands and the project count source rows, so each selection is
 * mapped on its way in or out. Edits are pushed as commands onto the undo stack and not made on
 * the model directly. Copied alarm settings are kept here between copy and paste, and an import
 * waits for its summary dialog to be accepted before it pushes its changes.
 */
#include "host/app/VariableActions.h"

#include "host/app/AlarmCsv.h"
#include "host/app/AlarmCsvFile.h"
#include "host/app/AlarmSettingsCopy.h"
#include "host/app/ImportDialog.h"
#include "host/app/MainWindow.h"
#include "host/app/ProjectCommands.h"
#include "host/app/VariableFilterModel.h"
#include "host/app/VariableTableModel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace orv {
namespace host {
namespace app {

VariableActions::VariableActions(MainWindow *window, VariableTableModel *model,
                                 VariableFilterModel *filter, QTableView *view,
                                 QUndoStack *undoStack)
    : QObject(window), m_window(window), m_model(model), m_filter(filter), m_view(view),
      m_undoStack(undoStack)
{
}

// Sorting undoes the order of the view and of the user's clicks: shown rows that map to source
// rows 7 and 3 come back as 3, 7.
QList<int> VariableActions::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows())
        rows.append(m_filter->mapToSource(index).row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void VariableActions::selectRows(const QList<int> &rows)
{
    QItemSelection selection;
    QModelIndex first;
    for (int row : rows) {
        const QModelIndex shown = m_filter->mapFromSource(m_model->index(row, 0));
        // The filter hides this row, so there is nothing in the view to select.
        if (!shown.isValid())
            continue;
        if (!first.isValid())
            first = shown;
        selection.select(shown, shown);
    }
    QItemSelectionModel *selected = m_view->selectionModel();
    // Only cells of column 0 were collected; the Rows flag widens them to whole rows, which
    // selectedRows() needs to report them. An empty list clears the selection.
    selected->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the current cell alone, so the selection just made stays.
    if (first.isValid())
        selected->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
}

void VariableActions::addVariable()
{
    // The row count before the insertion is the index the new last row will have. It stays valid
    // for the calls below because the push carries out the insertion at once.
    const int row = m_model->rowCount();
    m_undoStack->push(new InsertVariableCommand(m_model, row, m_model->newVariable()));
    selectRows({row});
    m_window->openProperties(row);
}

void VariableActions::deleteSelected()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    m_undoStack->push(new RemoveVariablesCommand(m_model, rows));
}

// Copies from the current row, which need not be the only one selected.
void VariableActions::copyAlarmSettings()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    // The whole variable is kept, not its row, so a paste still works after the original was
    // edited, moved or deleted.
    m_copied = m_model->project().variables.at(m_filter->mapToSource(current).row());
    m_window->statusBar()->showMessage(tr("Copied the alarm settings of %1").arg(m_copied->name),
                                       5000);
    emit copiedChanged(true);
}

void VariableActions::pasteAlarmSettings()
{
    if (!m_copied)
        return;
    // The paste is worked out first, without touching the model, and sorts the selection into
    // changes and skipped names. Both can occur in one paste: the fitting variables are changed as
    // a single undo step, then the others are reported.
    const AlarmPaste paste = app::pasteAlarmSettings(*m_copied, m_model->project(), selectedRows());
    if (!paste.changes.isEmpty())
        m_undoStack->push(new ChangeVariablesCommand(
            m_model,
            tr("Paste alarm settings of %1 onto %n variable(s)", nullptr, paste.changes.size())
                .arg(m_copied->name),
            paste.changes));
    // A box of thousands of names would outgrow the screen: the first few
    // and the count, every name in the details.
    constexpr int namesInText = 10;
    if (paste.skipped.isEmpty())
        return;
    if (paste.skipped.size() <= namesInText) {
        // Both texts go into one arg() call, so a variable name that itself contains "%2" is not
        // taken for a placeholder.
        m_window->showError(tr("The alarm settings of %1 were not pasted onto %2: their data "
                               "types have another alarm table.")
                                .arg(m_copied->name, paste.skipped.join(QStringLiteral(", "))));
        return;
    }
    m_window->showError(
        tr("The alarm settings of %1 were not pasted onto %n variable(s): their "
           "data types have another alarm table. The first are %2; the details "
           "list them all.",
           nullptr, paste.skipped.size())
            .arg(m_copied->name, paste.skipped.mid(0, namesInText).join(QStringLiteral(", "))),
        paste.skipped.join(QLatin1Char('\n')));
}

// Suggests a name beside the project file: for plant.v2.json it is plant.v2-alarms.csv, as only
// the last suffix is dropped. A cancelled dialog gives an empty name and nothing is written.
void VariableActions::chooseExport(bool selectionOnly)
{
    const QString folder = QFileInfo(m_window->windowFilePath()).absolutePath();
    const QString chosen = QFileDialog::getSaveFileName(
        m_window, tr("Export alarm settings"),
        QDir(folder).filePath(QFileInfo(m_window->windowFilePath()).completeBaseName() +
                              QStringLiteral("-alarms.csv")),
        tr("Tables (*.csv)"));
    if (!chosen.isEmpty())
        exportTo(chosen, selectionOnly);
}

void VariableActions::chooseImport()
{
    const QString chosen = QFileDialog::getOpenFileName(
        m_window, tr("Import alarm settings"), QFileInfo(m_window->windowFilePath()).absolutePath(),
        tr("Tables (*.csv)"));
    if (!chosen.isEmpty())
        importFrom(chosen);
}

bool VariableActions::exportTo(const QString &path, bool selectionOnly)
{
    QString error;
    const QList<int> rows = selectionOnly ? selectedRows() : QList<int>();
    // An empty list is also what an export of the whole project passes on, so an empty selection
    // has to stop here.
    if (selectionOnly && rows.isEmpty())
        return false;
    if (!AlarmCsvFile::exportAlarms(path, m_model->project(), rows, error)) {
        m_window->showError(error);
        return false;
    }
    m_window->statusBar()->showMessage(
        tr("Exported the alarm settings to %1").arg(QDir::toNativeSeparators(path)), 5000);
    return true;
}

// Returns as soon as the summary is open, or null after showing an error when the file cannot be
// read. The dialog deletes itself on closing, so the caller must not keep the pointer beyond that.
ImportDialog *VariableActions::importFrom(const QString &path)
{
    QByteArray bytes;
    QString error;
    if (!AlarmCsvFile::read(path, bytes, error)) {
        m_window->showError(error);
        return nullptr;
    }
    auto *dialog = new ImportDialog(
        path, AlarmCsv::importAlarms(m_model->project(), bytes, QDir::toNativeSeparators(path)),
        m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The summary holds whole variables: applied over a project changed since
    // (say by a properties dialog opened from the alarm overview), it would
    // undo that change.
    auto changedSince = std::make_shared<bool>(false);
    const auto markChanged = [changedSince] { *changedSince = true; };
    // These two signals have the same type and fit one list; the two below differ and are
    // connected singly. With dialog as the context, the connections end with it.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, dialog, markChanged);
    connect(m_model, &QAbstractItemModel::dataChanged, dialog, markChanged);
    connect(m_model, &QAbstractItemModel::modelReset, dialog, markChanged);
    connect(dialog, &QDialog::accepted, this, [this, dialog, path, changedSince] {
        if (*changedSince) {
            m_window->showError(tr("Nothing imported: the project changed while the summary was "
                                   "shown. Import %1 again.")
                                    .arg(QDir::toNativeSeparators(path)));
            return;
        }
        QList<QPair<int, Variable>> changes;
        for (const AlarmCsv::VariableChange &change : dialog->result().changes)
            changes.append({change.row, change.after});
        // All imported rows form one command, so a single undo takes the whole import back.
        m_undoStack->push(new ChangeVariablesCommand(
            m_model, tr("Import alarm settings from %1").arg(QFileInfo(path).fileName()), changes));
    });
    dialog->open();
    return dialog;
}

} // namespace app
} // namespace host
} // namespace orv
