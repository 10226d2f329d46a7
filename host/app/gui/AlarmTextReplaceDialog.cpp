/*
 * Collects a search from the dialog's fields and runs it over the alarm texts through runTask(),
 * either only to count or to build one undo command. Both ways first take a copy of the project,
 * the target rows and the search in the calling thread, since the work must not touch widgets,
 * then hand these to replaceInAlarmTexts(). Count throws the changed variables away and keeps the
 * numbers; Replace All puts them into a ChangeVariablesCommand, which is pushed only after the
 * work has ended. A cancelled run leaves the project and the result label as they were.
 */
#include "host/app/gui/AlarmTextReplaceDialog.h"

#include "host/app/core/alarms/AlarmTextReplace.h"
#include "host/app/core/models/VariableTableModel.h"
#include "host/app/gui/ProjectCommands.h"
#include "host/app/gui/VariableActions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <memory>

namespace orv {
namespace host {
namespace app {

AlarmTextReplaceDialog::AlarmTextReplaceDialog(QWidget *parent, VariableTableModel *model,
                                               VariableActions *actions, QUndoStack *undoStack)
    : QDialog(parent), m_model(model), m_actions(actions), m_undoStack(undoStack),
      m_find(new QLineEdit), m_replacement(new QLineEdit),
      m_wholeWords(new QCheckBox(tr("&Whole words"))),
      m_matchCase(new QCheckBox(tr("Match &case"))),
      m_selection(new QRadioButton(tr("&Selected variables"))),
      m_project(new QRadioButton(tr("Whole &project"))), m_result(new QLabel)
{
    setWindowTitle(tr("Replace in alarm texts"));
    // Names by which tests find the parts, as a user finds them on the screen.
    m_find->setObjectName(QStringLiteral("findText"));
    m_replacement->setObjectName(QStringLiteral("replacementText"));
    m_wholeWords->setObjectName(QStringLiteral("wholeWords"));
    m_matchCase->setObjectName(QStringLiteral("matchCase"));
    m_selection->setObjectName(QStringLiteral("inSelection"));
    m_project->setObjectName(QStringLiteral("inProject"));
    m_result->setObjectName(QStringLiteral("replaceResult"));
    m_project->setChecked(true);
    // Looked up once, when the dialog is made; the rows themselves are asked for anew at each run.
    m_selection->setEnabled(!m_actions->selectedRows().isEmpty());

    // Room for a phrase to find and its replacement, whatever the labels' language.
    for (QLineEdit *edit : {m_find, m_replacement})
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 32);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(tr("&Find in names, areas and descriptions:"), m_find);
    form->addRow(tr("&Replace with:"), m_replacement);
    form->addRow(m_wholeWords);
    form->addRow(m_matchCase);
    form->addRow(m_project);
    form->addRow(m_selection);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton *countButton = buttons->addButton(tr("C&ount"), QDialogButtonBox::ActionRole);
    QPushButton *replaceButton =
        buttons->addButton(tr("Replace &All"), QDialogButtonBox::ActionRole);
    countButton->setObjectName(QStringLiteral("countButton"));
    replaceButton->setObjectName(QStringLiteral("replaceAllButton"));
    // Keeps Enter in a text field from starting a count or a replacement.
    countButton->setAutoDefault(false);
    replaceButton->setAutoDefault(false);
    connect(countButton, &QPushButton::clicked, this, &AlarmTextReplaceDialog::count);
    connect(replaceButton, &QPushButton::clicked, this, &AlarmTextReplaceDialog::replaceAll);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A count is of the search it was made for.
    for (QLineEdit *edit : {m_find, m_replacement})
        connect(edit, &QLineEdit::textChanged, m_result, &QLabel::clear);
    // The list's type is written out, as none can be deduced from check boxes and radio buttons
    // together.
    for (QAbstractButton *box : std::initializer_list<QAbstractButton *>{m_wholeWords, m_matchCase,
                                                                         m_selection, m_project})
        connect(box, &QAbstractButton::toggled, m_result, &QLabel::clear);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_result);
    layout->addWidget(buttons);
}

AlarmTextSearch AlarmTextReplaceDialog::search() const
{
    AlarmTextSearch search;
    search.find = m_find->text();
    search.replacement = m_replacement->text();
    search.wholeWords = m_wholeWords->isChecked();
    search.matchCase = m_matchCase->isChecked();
    return search;
}

// An empty list stands for the whole project. The rows are those selected at the time of the call,
// not when the dialog was opened.
QList<int> AlarmTextReplaceDialog::rows() const
{
    return m_selection->isChecked() ? m_actions->selectedRows() : QList<int>();
}

void AlarmTextReplaceDialog::count()
{
    AlarmTextReplacement found;
    int variables = 0;
    {
        // A copy of its own for the work, which runs while the window keeps answering; it is gone
        // at the end of the block.
        const Project project = m_model->project();
        const QList<int> targets = rows();
        const AlarmTextSearch wanted = search();
        if (!m_actions->runTask(
                tr("Counting..."),
                [&](const ProjectJson::Progress &progress) {
                    found = replaceInAlarmTexts(project, targets, wanted, progress);
                    // Only counted: the changed variables are freed here, not by the window.
                    variables = found.changes.size();
                    found.changes.clear();
                    return !found.cancelled;
                },
                nullptr))
            return;
    }
    m_result->setText(tr("%n match(es)", nullptr, found.matches) + QStringLiteral(" ") +
                      tr("in %n variable(s)", nullptr, variables));
}

void AlarmTextReplaceDialog::replaceAll()
{
    AlarmTextReplacement found;
    std::unique_ptr<ChangeVariablesCommand> command;
    {
        // The block ends before the push, so that the copy of the project is gone when the command
        // changes the real one.
        const Project project = m_model->project();
        const QList<int> targets = rows();
        const AlarmTextSearch wanted = search();
        // The command is made beside the window too; it only pushes it.
        if (!m_actions->runTask(
                tr("Replacing..."),
                [&](const ProjectJson::Progress &progress) {
                    found = replaceInAlarmTexts(project, targets, wanted, progress);
                    // Without changes this answers true but makes no command: nothing goes on the
                    // undo stack, and the label still tells the number of matches.
                    if (found.cancelled || found.changes.isEmpty())
                        return !found.cancelled;
                    // Both texts go in with one arg() call, so a "%2" typed by the user stays as
                    // it is: finding %2 and replacing it with x gives Replace "%2" with "x", where
                    // two calls in a row would give Replace "x" with "x".
                    command = std::make_unique<ChangeVariablesCommand>(
                        m_model->document(),
                        tr("Replace \"%1\" with \"%2\" in %n variable(s)", nullptr,
                           found.changes.size())
                            .arg(wanted.find, wanted.replacement),
                        found.changes);
                    // Cleared only once the command is made from them; the number of matches is
                    // kept for the label.
                    found.changes.clear();
                    return true;
                },
                nullptr))
            return;
    }
    // The stack takes ownership and runs the command's redo() at once, which must happen here and
    // not in the work.
    if (command)
        m_undoStack->push(command.release());
    m_result->setText(tr("Replaced %n match(es)", nullptr, found.matches));
}

} // namespace app
} // namespace host
} // namespace orv
