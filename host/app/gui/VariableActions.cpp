/*
 * Carries out what the user does with the variables of the table: adding, deleting, pasting alarm
 * settings, profiles, export and import. The view shows filtered rows while the project and the
 * commands count source rows, so every action maps its rows first. Changes to the project are
 * pushed as commands on the undo stack, and refusals go out through the failed signal. Paste and
 * profile share applyToSelection, which prepares its command in a task; an import first shows a
 * summary and pushes its command when that is accepted.
 */
#include "host/app/gui/VariableActions.h"

#include "host/app/core/alarmcsv/AlarmCsv.h"
#include "host/app/core/alarmcsv/AlarmCsvFile.h"
#include "host/app/core/alarms/AlarmPaste.h"
#include "host/app/core/alarms/AlarmProfiles.h"
#include "host/app/core/document/ProjectDocument.h"
#include "host/app/core/models/VariableFilterModel.h"
#include "host/app/core/models/VariableTableModel.h"
#include "host/app/gui/ImportDialog.h"
#include "host/app/gui/ProjectCommands.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>
#include <memory>
#include <vector>

namespace orv {
namespace host {
namespace app {

VariableActions::VariableActions(QMainWindow *window, VariableTableModel *model,
                                 VariableFilterModel *filter, QTableView *view,
                                 QUndoStack *undoStack, TaskRunner runTask)
    : QObject(window), m_window(window), m_model(model), m_filter(filter), m_view(view),
      m_undoStack(undoStack), m_runTask(std::move(runTask))
{
}

QList<int> VariableActions::selectedRows() const
{
    // From the selection's ranges: QItemSelectionModel::selectedRows() asks
    // every row against every range, which a scattered selection of many
    // rows makes quadratic.
    QList<int> rows;
    // A row counts as selected only when one range spans it from the first column to the last;
    // single cells do not count.
    const int lastColumn = m_filter->columnCount() - 1;
    for (const QItemSelectionRange &range : m_view->selectionModel()->selection()) {
        if (range.left() != 0 || range.right() != lastColumn)
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(m_filter->mapToSource(m_filter->index(row, 0)).row());
    }
    // The filter may show rows in another order: shown rows 0 and 1 that map to source rows 7 and
    // 3 come back as 3, 7. Callers get ascending rows without repeats, as RemoveVariablesCommand
    // needs them.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void VariableActions::selectRows(const QList<int> &rows)
{
    // Shown rows next to each other make one range.
    std::vector<int> shown;
    for (int row : rows) {
        // A row the filter hides has no index here and is left out of the selection.
        const QModelIndex index = m_filter->mapFromSource(m_model->index(row, 0));
        if (index.isValid())
            shown.push_back(index.row());
    }
    // Taken before the sort, so the current row is the first one the caller named that is shown:
    // for rows shown at 5 and 2 it is 5, not 2.
    const int firstShown = shown.empty() ? -1 : shown.front();
    std::sort(shown.begin(), shown.end());
    QItemSelection selection;
    const int lastColumn = m_filter->columnCount() - 1;
    for (std::size_t i = 0; i < shown.size();) {
        std::size_t end = i + 1;
        // Less or equal lets repeats join the range too: 2, 3, 3, 7 gives the ranges 2 to 3 and 7
        // to 7.
        while (end < shown.size() && shown[end] <= shown[end - 1] + 1)
            ++end;
        selection.append(QItemSelectionRange(m_filter->index(shown[i], 0),
                                             m_filter->index(shown[end - 1], lastColumn)));
        i = end;
    }
    QItemSelectionModel *selected = m_view->selectionModel();
    selected->select(selection, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves only the current index; otherwise the selection just made could be replaced
    // by this one cell.
    if (firstShown >= 0)
        selected->setCurrentIndex(m_filter->index(firstShown, 0), QItemSelectionModel::NoUpdate);
}

void VariableActions::addVariable()
{
    const int row = m_model->rowCount();
    // The push runs the command's redo, so the variable is in the project before the next lines
    // select it and ask for its properties. The row count was read before, which makes this row
    // the last.
    m_undoStack->push(new InsertVariableCommand(m_model->document(), row, m_model->newVariable()));
    selectRows({row});
    emit propertiesWanted(row);
}

void VariableActions::deleteSelected()
{
    const QList<int> rows = selectedRows();
    // Without this check an empty selection would leave an undo step that does nothing.
    if (rows.isEmpty())
        return;
    m_undoStack->push(new RemoveVariablesCommand(m_model->document(), rows));
}

void VariableActions::copyAlarmSettings()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    // Keeps a copy of the variable, not its row, so a paste still works after the original was
    // edited, moved or deleted, and pastes the settings as they were when copied.
    m_copied = m_model->project().variables.at(m_filter->mapToSource(current).row());
    m_window->statusBar()->showMessage(tr("Copied the alarm settings of %1").arg(m_copied->name),
                                       5000);
    emit copiedChanged(true);
}

void VariableActions::pasteAlarmSettings()
{
    if (!m_copied)
        return;
    const QString name = m_copied->name;
    ApplyTexts texts;
    texts.progress = tr("Pasting the alarm settings of %1...").arg(name);
    // The texts capture the name by value, as they are called later, this one within the task. The
    // count fills %n in tr, and the name goes in for %1 afterwards.
    texts.command = [name](int count) {
        return tr("Paste alarm settings of %1 onto %n variable(s)", nullptr, count).arg(name);
    };
    texts.cancelled = tr("Paste cancelled: nothing was changed");
    texts.refusedFew = [name](const QString &names) {
        return tr("The alarm settings of %1 were not pasted onto %2: their data "
                  "types have another alarm table.")
            .arg(name, names);
    };
    texts.refusedMany = [name](int count, const QString &first) {
        return tr("The alarm settings of %1 were not pasted onto %n variable(s): their "
                  "data types have another alarm table. The first are %2; the list "
                  "names them all.",
                  nullptr, count)
            .arg(name, first);
    };
    const Variable source = *m_copied;
    applyToSelection(source, texts);
}

void VariableActions::applyToSelection(const Variable &source, const ApplyTexts &texts)
{
    // Made on another thread, command and all, for a paste onto many
    // variables: the window only pushes the result.
    AlarmPaste paste;
    std::unique_ptr<ChangeVariablesCommand> command;
    bool cancelled = false;
    {
        // The task gets a copy of the project and rows read beforehand, so it touches neither the
        // model's project nor the view's selection.
        const Project project = m_model->project();
        const QList<int> rows = selectedRows();
        // The task captures locals by reference, so m_runTask must not return before the task has
        // ended.
        const bool done = m_runTask(
            texts.progress,
            [&](const ProjectJson::Progress &progress) {
                paste = app::pasteAlarmSettings(source, project, rows, progress);
                // Returns false for a cancel alone. With nothing to change the task still counts
                // as done: no command is made, but the skipped names are reported below.
                if (paste.cancelled || paste.changes.isEmpty())
                    return !paste.cancelled;
                command = std::make_unique<ChangeVariablesCommand>(
                    m_model->document(), texts.command(paste.changes.size()), paste.changes);
                // The command holds its own copies by now; dropping these leaves it the only list
                // of the new variables.
                paste.changes.clear();
                return true;
            },
            &cancelled);
        // The worker's copy of the project goes before the window changes its own,
        // which would otherwise copy every variable.
        if (!done) {
            if (cancelled)
                m_window->statusBar()->showMessage(texts.cancelled, 5000);
            return;
        }
    }
    // The undo stack owns what is pushed, hence the release. A command exists only if at least one
    // variable changes, so a paste refused by all of them leaves no undo step.
    if (command)
        m_undoStack->push(command.release());
    // A box of thousands of names would outgrow the screen: the first few
    // and the count, every name in the box's list.
    constexpr int namesInText = 10;
    if (paste.skipped.isEmpty())
        return;
    // Ten skipped names all fit in the text. With eleven, the text has the count and the first
    // ten, and the second argument of failed carries all eleven.
    if (paste.skipped.size() <= namesInText) {
        emit failed(texts.refusedFew(paste.skipped.join(QStringLiteral(", "))));
        return;
    }
    emit failed(texts.refusedMany(paste.skipped.size(),
                                  paste.skipped.mid(0, namesInText).join(QStringLiteral(", "))),
                paste.skipped);
}

void VariableActions::saveAlarmProfile()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    const Variable &variable =
        m_model->project().variables.at(m_filter->mapToSource(current).row());
    bool ok = false;
    const QString name = QInputDialog::getText(
                             m_window, tr("Save Alarm Profile"),
                             tr("Save the alarm settings of %1 as the profile:").arg(variable.name),
                             QLineEdit::Normal, variable.name, &ok)
                             .trimmed();
    // A cancel and a name of nothing but spaces, which trimming empties, both end here without a
    // word.
    if (!ok || name.isEmpty())
        return;
    // A copy to edit: the project itself changes only when the command below is pushed, so a No in
    // the question leaves it untouched.
    QList<AlarmProfile> profiles = m_model->project().profiles;
    const int existing = profileRow(profiles, name);
    if (existing >= 0) {
        const auto answer = QMessageBox::question(
            m_window, tr("Save Alarm Profile"),
            tr("There is a profile %1 already. Replace its settings with those of %2?")
                .arg(name, variable.name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        // The replaced profile keeps its row. Its unknown members are carried over, and are read
        // from the project because the entry in the copy has just been overwritten.
        profiles[existing] = profileOf(variable, name);
        profiles[existing].unknownMembers = m_model->project().profiles.at(existing).unknownMembers;
    } else {
        profiles.insert(profileInsertRow(profiles, name), profileOf(variable, name));
    }
    m_undoStack->push(new ChangeProfilesCommand(
        m_model->document(), tr("Save alarm profile %1 from %2").arg(name, variable.name),
        profiles));
    m_window->statusBar()->showMessage(tr("Saved the alarm profile %1").arg(name), 5000);
}

void VariableActions::applyAlarmProfile(const QString &name)
{
    const int row = profileRow(m_model->project().profiles, name);
    // A name that has no profile, say one deleted since, is passed over silently.
    if (row < 0)
        return;
    ApplyTexts texts;
    texts.progress = tr("Applying the alarm profile %1...").arg(name);
    texts.command = [name](int count) {
        return tr("Apply alarm profile %1 to %n variable(s)", nullptr, count).arg(name);
    };
    texts.cancelled = tr("Profile not applied: nothing was changed");
    texts.refusedFew = [name](const QString &names) {
        return tr("The alarm profile %1 was not applied to %2: their data types have another "
                  "alarm table.")
            .arg(name, names);
    };
    texts.refusedMany = [name](int count, const QString &first) {
        return tr("The alarm profile %1 was not applied to %n variable(s): their data types "
                  "have another alarm table. The first are %2; the list names them all.",
                  nullptr, count)
            .arg(name, first);
    };
    // The profile is dressed as a variable, so it takes the same way as a paste, with the same
    // checks, cancel and report of skipped names.
    applyToSelection(profileVariable(m_model->project().profiles.at(row)), texts);
}

bool VariableActions::renameAlarmProfile(const QString &from, const QString &to)
{
    QList<AlarmProfile> profiles = m_model->project().profiles;
    const int row = profileRow(profiles, from);
    const QString name = to.trimmed();
    // An unknown profile or an unchanged name gives false with no message; the cases below give
    // false and tell the user why.
    if (row < 0 || name == from)
        return false;
    if (name.isEmpty() || profileRow(profiles, name) >= 0) {
        emit failed(name.isEmpty()
                        ? tr("A profile needs a name.")
                        : tr("There is a profile %1 already: choose another name.").arg(name));
        return false;
    }
    // Taken out before the new row is looked up, as that row must fit the shorter list: of three
    // profiles two are left, so 2 is the last row to insert at, where counting the old entry could
    // give 3.
    AlarmProfile renamed = profiles.takeAt(row);
    renamed.name = name;
    profiles.insert(profileInsertRow(profiles, name), renamed);
    m_undoStack->push(new ChangeProfilesCommand(
        m_model->document(), tr("Rename alarm profile %1 to %2").arg(from, name), profiles));
    return true;
}

void VariableActions::deleteAlarmProfile(const QString &name)
{
    QList<AlarmProfile> profiles = m_model->project().profiles;
    const int row = profileRow(profiles, name);
    if (row < 0)
        return;
    profiles.removeAt(row);
    m_undoStack->push(new ChangeProfilesCommand(m_model->document(),
                                                tr("Delete alarm profile %1").arg(name), profiles));
}

void VariableActions::chooseExport(bool selectionOnly)
{
    const QString folder = QFileInfo(m_window->windowFilePath()).absolutePath();
    const QString standard = tr("Tables (*.csv)");
    const QString german = tr("Tables for a spreadsheet in German: semicolons, decimal commas "
                              "(*.csv)");
    const QString workbook = tr("Workbooks (*.xlsx)");
    QString selected;
    // Proposes the project's folder and name: for a project "plant.v2.json" the file is
    // "plant.v2-alarms.csv", since only the last ending is dropped. The filter picked comes back
    // in selected.
    QString chosen = QFileDialog::getSaveFileName(
        m_window, tr("Export alarm settings"),
        QDir(folder).filePath(QFileInfo(m_window->windowFilePath()).completeBaseName() +
                              QStringLiteral("-alarms.csv")),
        QStringList{standard, german, workbook}.join(QStringLiteral(";;")), &selected);
    if (chosen.isEmpty())
        return;
    // The name says which it is: a workbook chosen is given its ending.
    if (selected == workbook && !AlarmCsvFile::isWorkbook(chosen))
        chosen += QStringLiteral(".xlsx");
    // The dialect follows the filter, not the name; a workbook goes with the standard one.
    exportTo(chosen, selectionOnly,
             selected == german ? CsvDialect::german() : CsvDialect::standard());
}

void VariableActions::chooseImport()
{
    const QString chosen = QFileDialog::getOpenFileName(
        m_window, tr("Import alarm settings"), QFileInfo(m_window->windowFilePath()).absolutePath(),
        tr("Tables and workbooks (*.csv *.xlsx)"));
    if (!chosen.isEmpty())
        importFrom(chosen);
}

bool VariableActions::exportTo(const QString &path, bool selectionOnly, const CsvDialect &dialect)
{
    QString error;
    const QList<int> rows = selectionOnly ? selectedRows() : QList<int>();
    // An export of everything passes an empty list of rows, so an empty selection has to stop
    // here: it would make the very same call.
    if (selectionOnly && rows.isEmpty())
        return false;
    if (!AlarmCsvFile::exportAlarms(path, m_model->project(), rows, error, dialect)) {
        emit failed(error);
        return false;
    }
    m_window->statusBar()->showMessage(
        tr("Exported the alarm settings to %1").arg(QDir::toNativeSeparators(path)), 5000);
    return true;
}

ImportDialog *VariableActions::importFrom(const QString &path)
{
    QByteArray bytes;
    QString error;
    if (!AlarmCsvFile::read(path, bytes, error)) {
        emit failed(error);
        return nullptr;
    }
    // importAlarms only works out the changes for the summary; the project stays as it is until
    // the dialog is accepted.
    auto *dialog = new ImportDialog(
        path, AlarmCsv::importAlarms(m_model->project(), bytes, QDir::toNativeSeparators(path)),
        m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The summary holds whole variables: applied over a project changed since
    // (say by a properties dialog opened from the alarm overview), it would
    // undo that change. The revision it was made at tells.
    ProjectDocument *document = m_model->document();
    const quint64 summarized = document->revision();
    connect(dialog, &QDialog::accepted, this, [this, dialog, path, document, summarized] {
        if (document->revision() != summarized) {
            emit failed(tr("Nothing imported: the project changed while the summary was "
                           "shown. Import %1 again.")
                            .arg(QDir::toNativeSeparators(path)));
            return;
        }
        // Only the row and the new variable go into the command; the old variable comes out of the
        // project when redo swaps the two.
        QList<QPair<int, Variable>> changes;
        for (const AlarmCsv::VariableChange &change : dialog->result().changes)
            changes.append({change.row, change.after});
        m_undoStack->push(new ChangeVariablesCommand(
            document, tr("Import alarm settings from %1").arg(QFileInfo(path).fileName()),
            changes));
    });
    // Does not wait for an answer: the handler above runs later, which is why it compares
    // revisions. The caller's pointer is good until the dialog closes.
    dialog->open();
    return dialog;
}

} // namespace app
} // namespace host
} // namespace orv
