#pragma once

#include "host/app/DialogSetup.h"
#include "host/app/HelpPages.h"
#include "host/app/Variable.h"
#include "host/reference/RefHostContext.h"

#include <QDialog>
#include <QList>

class QDialogButtonBox;
class QListWidgetItem;
class QTabWidget;

namespace orv {
namespace host {
namespace app {

class GeneralPage;
class HelpWindow;
class MessageAreaView;
class PageTab;

// The variable-properties dialog: the host's General page, then one page per
// plug-in library. It works on a copy of the variable's property set, so
// Cancel leaves the project as it was; OK and Apply hand the edited variable
// out through applied().
class VariableDialog : public QDialog {
    Q_OBJECT

public:
    VariableDialog(const Variable &variable, const DialogSetup &setup, QWidget *parent = nullptr);
    ~VariableDialog() override;

    // Stores every page and emits applied(); false, with a note in the
    // message area, when the General page's input is not valid. A dialog
    // whose pages store what they stored unedited hands the variable out as
    // it was: pages write keys of their own on every store (the alarms they
    // show off, say), which change nothing the user sees.
    bool apply();
    void accept() override;

    const QList<PageTab *> &pageTabs() const { return m_pageTabs; }
    QTabWidget *tabs() const { return m_tabs; }

signals:
    void applied(const orv::host::app::Variable &variable);

private:
    void addPages(const DialogSetup &setup);
    bool unchanged(const QString &name) const;
    void changeDataType(std::int32_t code);
    void showPageHelp();
    std::int32_t showHelpPage(const QString &topic, const QString &file);
    void updateHelpButton();

    RefHostContext m_context;
    RefPropertySet m_working;
    // The variable as the project holds it: as opened, then as last applied;
    // and what the pages stored for it before any edit since.
    Variable m_applied;
    RefPropertySet m_unedited;
    QStringList m_takenNames;
    HelpPages m_helpPages;
    QString m_helpProblem;
    QTabWidget *m_tabs;
    GeneralPage *m_general;
    QList<PageTab *> m_pageTabs;
    MessageAreaView *m_messages;
    QListWidgetItem *m_inputNote = nullptr;
    QDialogButtonBox *m_buttonBox;
    HelpWindow *m_help;
};

} // namespace app
} // namespace host
} // namespace orv
