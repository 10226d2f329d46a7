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
    : QDialog(parent), import(import), headlineLabel(new QLabel), detailsText(new QPlainTextEdit),
      buttonBox(new QDialogButtonBox)
{
    setWindowTitle(tr("Import alarm settings from %1").arg(QDir::toNativeSeparators(fileName)));
    detailsText->setReadOnly(true);
    detailsText->setLineWrapMode(QPlainTextEdit::NoWrap);
    const bool faulty = !import.problems.isEmpty();
    if (faulty) {
        headlineLabel->setText(
            tr("Nothing imported: the table has %n fault(s).", nullptr, import.problems.size()));
        detailsText->setPlainText(import.problems.join(QLatin1Char('\n')));
        buttonBox->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    } else {
        headlineLabel->setText(ImportSummary::headline(import));
        const QString lines = ImportSummary::text(import);
        detailsText->setPlainText(lines.section(QLatin1Char('\n'), 1).trimmed());
        QPushButton *apply = buttonBox->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
        apply->setEnabled(!import.changes.isEmpty());
        apply->setAutoDefault(false);
        QPushButton *cancel = buttonBox->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
        cancel->setDefault(true);
    }
    headlineLabel->setWordWrap(true);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(headlineLabel);
    layout->addWidget(detailsText, 1);
    layout->addWidget(buttonBox);
    resize(640, 360);
}

} // namespace app
} // namespace host
} // namespace orv
