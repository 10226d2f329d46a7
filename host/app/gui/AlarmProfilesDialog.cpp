/*
 * Shows the names of the project's alarm profiles in a list and passes renames and deletes to
 * VariableActions, never changing the project itself. The way back is the document's
 * profilesChanged signal: it runs refill(), which rebuilds the list and keeps the selection by
 * name. The selected name is the only link between list and project, so the two buttons are on
 * just while selectedName() is not empty.
 */
#include "host/app/gui/AlarmProfilesDialog.h"

#include "host/app/core/document/ProjectDocument.h"
#include "host/app/core/models/VariableTableModel.h"
#include "host/app/gui/VariableActions.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {
namespace host {
namespace app {

AlarmProfilesDialog::AlarmProfilesDialog(QWidget *parent, VariableTableModel *model,
                                         VariableActions *actions)
    : QDialog(parent), m_model(model), m_actions(actions), m_list(new QListWidget),
      m_rename(new QPushButton(tr("&Rename..."))), m_delete(new QPushButton(tr("&Delete")))
{
    setWindowTitle(tr("Alarm Profiles"));
    m_list->setObjectName(QStringLiteral("profileList"));
    m_rename->setObjectName(QStringLiteral("renameProfile"));
    m_delete->setObjectName(QStringLiteral("deleteProfile"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->addButton(m_rename, QDialogButtonBox::ActionRole);
    buttons->addButton(m_delete, QDialogButtonBox::ActionRole);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_rename, &QPushButton::clicked, this, &AlarmProfilesDialog::renameSelected);
    connect(m_delete, &QPushButton::clicked, this, &AlarmProfilesDialog::deleteSelected);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const bool chosen = !selectedName().isEmpty();
        m_rename->setEnabled(chosen);
        m_delete->setEnabled(chosen);
    });
    connect(m_model->document(), &ProjectDocument::profilesChanged, this,
            &AlarmProfilesDialog::refill);
    // Fills the list the first time; later refills come from the signal.
    refill();
}

void AlarmProfilesDialog::refill()
{
    // Read before clear(), which drops the selection; a profile that is gone afterwards leaves
    // nothing selected.
    const QString selected = selectedName();
    m_list->clear();
    for (const AlarmProfile &profile : m_model->project().profiles) {
        m_list->addItem(profile.name);
        if (profile.name == selected)
            m_list->setCurrentRow(m_list->count() - 1);
    }
    // Set again here, so that the buttons are right after a refill that selects nothing, whether
    // or not the list told of a changed selection.
    const bool chosen = !selectedName().isEmpty();
    m_rename->setEnabled(chosen);
    m_delete->setEnabled(chosen);
}

QString AlarmProfilesDialog::selectedName() const
{
    const QList<QListWidgetItem *> items = m_list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

void AlarmProfilesDialog::renameSelected()
{
    const QString from = selectedName();
    if (from.isEmpty())
        return;
    bool ok = false;
    const QString to = QInputDialog::getText(this, tr("Rename Alarm Profile"),
                                             tr("New name of the profile %1:").arg(from),
                                             QLineEdit::Normal, from, &ok);
    // refill() looks for the old name, which a rename takes away, so the profile is selected again
    // under its new one. The name is trimmed for the search: " High " is looked up as "High".
    if (ok && m_actions->renameAlarmProfile(from, to)) {
        const QList<QListWidgetItem *> found = m_list->findItems(to.trimmed(), Qt::MatchExactly);
        if (!found.isEmpty())
            m_list->setCurrentItem(found.first());
    }
}

void AlarmProfilesDialog::deleteSelected()
{
    const QString name = selectedName();
    if (!name.isEmpty())
        m_actions->deleteAlarmProfile(name);
}

} // namespace app
} // namespace host
} // namespace orv
