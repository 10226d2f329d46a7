/*
 * Shows what an import would change, or why it cannot be done, and asks whether to go ahead. The
 * table has been evaluated before the dialog opens. Apply merely accepts the dialog here, so the
 * constructor itself changes nothing in the project.
 */
#include "host/app/ImportDialog.h"

#include "host/app/ImportSummary.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {
namespace host {
namespace app {

ImportDialog::ImportDialog(const QString &fileName, const AlarmCsv::Import &import, QWidget *parent)
    : QDialog(parent), m_import(import), m_headlineLabel(new QLabel),
      m_detailsText(new QPlainTextEdit), m_buttonBox(new QDialogButtonBox)
{
    setWindowTitle(tr("Import alarm settings from %1").arg(QDir::toNativeSeparators(fileName)));
    m_headlineLabel->setObjectName(QStringLiteral("importHeadline"));
    m_detailsText->setObjectName(QStringLiteral("importDetails"));
    m_buttonBox->setObjectName(QStringLiteral("importButtons"));
    m_detailsText->setReadOnly(true);
    m_detailsText->setLineWrapMode(QPlainTextEdit::NoWrap);
    const bool faulty = !import.problems.isEmpty();
    if (faulty) {
        m_headlineLabel->setText(
            tr("Nothing imported: the table has %n fault(s).", nullptr, import.faultCount));
        m_detailsText->setPlainText(import.problems.join(QLatin1Char('\n')));
        // With faults there is nothing to accept, so the only button rejects.
        m_buttonBox->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    } else {
        m_headlineLabel->setText(ImportSummary::headline(import));
        const QString lines = ImportSummary::text(import);
        // Drops the summary's first line, since the headline has its own label: of three lines,
        // the second and third remain.
        m_detailsText->setPlainText(lines.section(QLatin1Char('\n'), 1).trimmed());
        QPushButton *apply = m_buttonBox->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
        apply->setEnabled(!import.changes.isEmpty());
        // A dialog's buttons are auto-default and would take over the Enter key when focused. With
        // this off and Cancel as default, Enter does not apply the import by accident.
        apply->setAutoDefault(false);
        QPushButton *cancel = m_buttonBox->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
        cancel->setDefault(true);
    }
    m_headlineLabel->setWordWrap(true);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_headlineLabel);
    layout->addWidget(m_detailsText, 1);
    layout->addWidget(m_buttonBox);
    resize(640, 360);
}

} // namespace app
} // namespace host
} // namespace orv
