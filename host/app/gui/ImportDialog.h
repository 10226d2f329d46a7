#pragma once

#include "host/app/core/alarmcsv/AlarmCsv.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;

namespace orv {
namespace host {
namespace app {

// What an alarm spreadsheet would change, before anything is applied: every fault
// of a faulty table (only Close then), or the summary of a clean one, with
// Apply and Cancel (Cancel the default).
class ImportDialog : public QDialog {
    Q_OBJECT

public:
    ImportDialog(const QString &fileName, const AlarmCsv::Import &import,
                 QWidget *parent = nullptr);

    const AlarmCsv::Import &result() const { return m_import; }

private:
    AlarmCsv::Import m_import;
    QLabel *m_headlineLabel;
    QPlainTextEdit *m_detailsText;
    QDialogButtonBox *m_buttonBox;
};

} // namespace app
} // namespace host
} // namespace orv
