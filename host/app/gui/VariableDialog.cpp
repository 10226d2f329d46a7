/*
 * A dialog for editing one variable, with a General page, a tab for each plug-in page that could
 * be made, and a message area below. The pages work on m_working, while m_applied holds the state
 * last handed out and m_unedited the baseline that shows whether anything changed. The constructor
 * prepares the host context first, because the pages opened in addPages() are given it. OK and
 * Apply both go through apply(), which checks the name, lets the pages store, and only then
 * updates m_applied and emits it. Help runs from the button through the current page and back into
 * showHelpPage().
 */
#include "host/app/gui/VariableDialog.h"

#include "host/app/core/runtime/PluginLibraries.h"
#include "host/app/gui/GeneralPage.h"
#include "host/app/gui/HelpWindow.h"
#include "host/app/gui/MessageAreaView.h"
#include "host/app/gui/PageTab.h"
#include "host/app/gui/WindowFit.h"
#include "variable/dialog/DialogEvent.h"
#include "variable/dialog/Page.h"
#include "variable/dialog/QtPage.h"
#include "variable/dialog/plugins/alarming/AlarmKeys.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace orv {
namespace host {
namespace app {

namespace {
// The alarms page disables every alarm of every table it stores, also those
// the variable never had. An alarm without its ":Enabled" reads as disabled,
// so such a new "false" changes nothing the page shows: it is not kept, and
// the project's file does not grow by it.
void dropNewDisabledFlags(const RefPropertySet &before, RefPropertySet &after)
{
    using namespace variable::dialog::plugins;
    const std::string_view prefix = alarmKeyPrefix;
    const std::string_view suffix = enabledSuffix;
    // Keys are copied as strings and removed after the walk, so the set does not change under
    // forEach and no view outlives it.
    std::vector<std::string> added;
    after.forEach([&](std::string_view key, const RefPropertySet::ValueRef &value) {
        // The length test comes first because it keeps the substr calls within the key. It also
        // asks for at least one character between prefix and suffix: with a prefix of 10
        // characters and a suffix of 8, a key needs 19 or more. A false flag that was already in
        // the earlier set stays.
        if (value.type() == RefPropertySet::ValueType::Bool && !value.boolValue() &&
            key.size() > prefix.size() + suffix.size() && key.substr(0, prefix.size()) == prefix &&
            key.substr(key.size() - suffix.size()) == suffix && !before.contains(std::string(key)))
            added.emplace_back(key);
    });
    for (const std::string &key : added)
        after.remove(key);
}
} // namespace

VariableDialog::VariableDialog(const Variable &variable, const DialogSetup &setup, QWidget *parent)
    : QDialog(parent), m_working(variable.properties), m_applied(variable),
      m_isNameTaken(setup.isNameTaken), m_helpPages(setup.helpFolder), m_tabs(new QTabWidget),
      m_general(new GeneralPage(variable.name, variable.dataType)),
      m_messages(new MessageAreaView(m_context.messages())),
      m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Help | QDialogButtonBox::Ok |
                                       QDialogButtonBox::Apply | QDialogButtonBox::Cancel)),
      m_help(new HelpWindow(this))
{
    setWindowTitle(tr("Properties of %1").arg(variable.name));
    m_general->setObjectName(QStringLiteral("general"));
    m_messages->setObjectName(QStringLiteral("messages"));
    m_buttonBox->setObjectName(QStringLiteral("buttons"));
    m_help->setObjectName(QStringLiteral("help"));
    setup.catalog.applyTo(m_context.catalog());
    m_context.services().setModeFlag(setup.modeFlag);
    m_context.setHelpHandler(
        [this](const QString &topic, const QString &file) { return showHelpPage(topic, file); });
    // The pages get m_working in addPages(), so its type handle has to be set before that.
    m_working.setDataType(m_context.services().typeHandle(variable.dataType));

    // Our own texts, so that they follow the host's translation.
    m_buttonBox->button(QDialogButtonBox::Help)->setText(tr("&Help"));
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_buttonBox->button(QDialogButtonBox::Apply)->setText(tr("&Apply"));
    m_buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    m_tabs->addTab(m_general, tr("General"));
    m_messages->setMinimumHeight(60);
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_messages);
    // Extra height goes to the tabs. They cannot be dragged shut, but the message area can.
    splitter->setStretchFactor(0, 1);
    splitter->setCollapsible(0, false);
    splitter->setSizes({480, 80});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_buttonBox);

    addPages(setup);
    // The baseline for unchanged() is the working set with the pages' own output stored on top,
    // taken before the user can edit anything.
    m_unedited = m_working;
    for (PageTab *tab : m_pageTabs)
        tab->storeInto(m_unedited);

    connect(m_general, &GeneralPage::dataTypeChanged, this, &VariableDialog::changeDataType);
    connect(m_tabs, &QTabWidget::currentChanged, this, &VariableDialog::updateHelpButton);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &VariableDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &VariableDialog::reject);
    // Apply has neither the accept nor the reject role, so the box's accepted and rejected signals
    // do not report it and the button is connected itself.
    connect(m_buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &VariableDialog::apply);
    connect(m_buttonBox, &QDialogButtonBox::helpRequested, this, &VariableDialog::showPageHelp);
    // The first tab became current before currentChanged was connected, so the button's state is
    // set once by hand.
    updateHelpButton();
    // Qt keeps a dialog inside the screen; its size is ours to fit.
    resize(sizeOnScreen(this, QSize(980, 620)));
}

// Left to Qt, child widgets are deleted in the QWidget base destructor, which runs after this
// class's members are gone.
VariableDialog::~VariableDialog()
{
    // The pages' widgets may reach the host context: they go first, while it lives.
    delete m_tabs;
}

void VariableDialog::addPages(const DialogSetup &setup)
{
    if (!setup.plugins)
        return;
    for (const QString &problem : setup.plugins->errors())
        m_messages->addHostMessage(problem);
    for (const PluginLibraries::Library &library : setup.plugins->libraries()) {
        variable::dialog::Page *page = nullptr;
        // A plug-in that throws or returns null costs only its own tab: the problem is noted and
        // the loop goes on to the next library.
        try {
            page = library.getInterface(variable::dialog::pageInterfaceId);
        } catch (const std::exception &error) {
            m_messages->addHostMessage(tr("The plug-in %1 failed to make its page: %2")
                                           .arg(library.fileName, QString::fromUtf8(error.what())));
            continue;
        }
        if (!page) {
            m_messages->addHostMessage(tr("The plug-in %1 offers no page.").arg(library.fileName));
            continue;
        }
        // A page of this interface id is built with Qt: its Page is its QtPage.
        auto *tab =
            new PageTab(static_cast<variable::dialog::QtPage *>(page), m_context, m_working);
        // Connected before open(), so that a failure reported while opening already reaches the
        // message area.
        connect(tab, &PageTab::failed, m_messages, &MessageAreaView::addHostMessage);
        tab->open();
        m_pageTabs.append(tab);
        m_tabs->addTab(tab, tab->title());
    }
}

bool VariableDialog::apply()
{
    // The note from the previous attempt goes first, so repeated tries do not pile up notes about
    // the name.
    delete m_inputNote;
    m_inputNote = nullptr;
    const QString name = m_general->name();
    QString problem;
    if (name.isEmpty())
        problem = tr("The variable needs a name.");
    else if (m_isNameTaken && m_isNameTaken(name))
        problem = tr("Another variable is already named \"%1\".").arg(name);
    if (!problem.isEmpty()) {
        m_inputNote = m_messages->addHostMessage(problem);
        m_tabs->setCurrentWidget(m_general);
        m_general->setFocus();
        return false;
    }
    // A page that fails to store leaves the variable as it was; its note says why.
    bool stored = true;
    // store() stands left of the &&, so the remaining pages still store after one has failed, and
    // the user sees their problems in one go.
    for (PageTab *tab : m_pageTabs)
        stored = tab->store() && stored;
    if (!stored)
        return false;
    // Must run before m_applied is overwritten below, since its properties tell which flags are
    // new.
    dropNewDisabledFlags(m_applied.properties, m_working);
    if (!unchanged(name)) {
        // Members of the variable that this program does not know stay.
        m_applied.name = name;
        m_applied.dataType = m_general->dataType();
        m_applied.properties = m_working;
        // The type handle came from this dialog's own context, so the set handed out does not
        // carry it. m_working keeps its handle for further editing.
        m_applied.properties.setDataType({});
        m_unedited = m_working;
    }
    setWindowTitle(tr("Properties of %1").arg(name));
    // Sent after each successful apply, even when nothing changed; the receiver then gets the same
    // variable as last time.
    emit applied(m_applied);
    return true;
}

bool VariableDialog::unchanged(const QString &name) const
{
    return name == m_applied.name && m_general->dataType() == m_applied.dataType &&
           m_working == m_unedited;
}

void VariableDialog::accept()
{
    // On a bad name or a failed store the dialog stays open with the input intact.
    if (apply())
        QDialog::accept();
}

void VariableDialog::changeDataType(std::int32_t code)
{
    // The new handle is set before the event goes out, because the event points at m_working and a
    // page may read the type from it.
    m_working.setDataType(m_context.services().typeHandle(code));
    RefDialogEvent event(variable::dialog::dataTypeChangedEvent, &m_working);
    // An exception must not escape into Qt's signal delivery, so it ends here as a message.
    try {
        m_context.events().deliver(event);
    } catch (const std::exception &error) {
        m_messages->addHostMessage(
            tr("A page failed on the new data type: %1").arg(QString::fromUtf8(error.what())));
    }
}

void VariableDialog::showPageHelp()
{
    auto *tab = qobject_cast<PageTab *>(m_tabs->currentWidget());
    if (!tab)
        return;
    // Cleared first so that an old problem is not shown again. showHelpPage() fills it when the
    // page's help() calls back through the help handler.
    m_helpProblem.clear();
    if (!tab->help() && !m_helpProblem.isEmpty())
        m_messages->addHostMessage(m_helpProblem);
}

std::int32_t VariableDialog::showHelpPage(const QString &topic, const QString &file)
{
    QString path;
    // The status goes back to the caller as a number, and the help window opens only for Found.
    const HelpPages::Status status = m_helpPages.resolve(file, topic, path, m_helpProblem);
    if (status == HelpPages::Found)
        m_help->showPage(path);
    return status;
}

void VariableDialog::updateHelpButton()
{
    // The General page is the host's own and has no page help.
    m_buttonBox->button(QDialogButtonBox::Help)
        ->setEnabled(qobject_cast<PageTab *>(m_tabs->currentWidget()) != nullptr);
}

} // namespace app
} // namespace host
} // namespace orv
