/*
 * Runs the properties dialog of one variable: plug-in pages edit a working property set through a
 * host context that belongs to the dialog. The constructor prepares the context before any page
 * opens, since pages draw on it. A change of data type is written to the working set and then
 * announced to the pages as an event. Applying checks the name, lets the pages store into the
 * working set and emits the result as a new variable; it does not write to the project itself.
 */
#include "host/app/VariableDialog.h"

#include "host/app/GeneralPage.h"
#include "host/app/HelpWindow.h"
#include "host/app/MessageAreaView.h"
#include "host/app/PageTab.h"
#include "host/app/PluginLibraries.h"
#include "variable/dialog/DialogEvent.h"
#include "variable/dialog/Page.h"
#include "variable/dialog/QtPage.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace orv {
namespace host {
namespace app {

// The message area is built on context.messages(), so context has to be initialised before it.
VariableDialog::VariableDialog(const Variable &variable, const DialogSetup &setup, QWidget *parent)
    : QDialog(parent), working(variable.properties), takenNames(setup.takenNames),
      helpPages(setup.helpFolder), tabWidget(new QTabWidget),
      general(new GeneralPage(variable.name, variable.dataType)),
      messages(new MessageAreaView(context.messages())),
      buttonBox(new QDialogButtonBox(QDialogButtonBox::Help | QDialogButtonBox::Ok |
                                     QDialogButtonBox::Apply | QDialogButtonBox::Cancel)),
      help(new HelpWindow(this))
{
    setWindowTitle(tr("Properties of %1").arg(variable.name));
    general->setObjectName(QStringLiteral("general"));
    messages->setObjectName(QStringLiteral("messages"));
    buttonBox->setObjectName(QStringLiteral("buttons"));
    help->setObjectName(QStringLiteral("help"));
    setup.catalog.applyTo(context.catalog());
    context.services().setModeFlag(setup.modeFlag);
    context.setHelpHandler(
        [this](const QString &topic, const QString &file) { return showHelpPage(topic, file); });
    // The working set carries a type handle from this dialog's context while the pages edit;
    // apply() takes it out of the result.
    working.setDataType(context.services().typeHandle(variable.dataType));

    // Our own texts, so that they follow the host's translation.
    buttonBox->button(QDialogButtonBox::Help)->setText(tr("&Help"));
    buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttonBox->button(QDialogButtonBox::Apply)->setText(tr("&Apply"));
    buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    tabWidget->addTab(general, tr("General"));
    messages->setMinimumHeight(60);
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(tabWidget);
    splitter->addWidget(messages);
    // Extra height goes to the tabs. They cannot be collapsed, while the message area can.
    splitter->setStretchFactor(0, 1);
    splitter->setCollapsible(0, false);
    splitter->setSizes({480, 80});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttonBox);

    addPages(setup);

    connect(general, &GeneralPage::dataTypeChanged, this, &VariableDialog::changeDataType);
    connect(tabWidget, &QTabWidget::currentChanged, this, &VariableDialog::updateHelpButton);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &VariableDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &VariableDialog::reject);
    connect(buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &VariableDialog::apply);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &VariableDialog::showPageHelp);
    // The first tabs were added before currentChanged was connected, so the button's state is set
    // once by hand.
    updateHelpButton();
    resize(980, 620);
}

// Left to the base class, the tabs would be deleted only after the members, context among them,
// were gone.
VariableDialog::~VariableDialog()
{
    // The pages' widgets may reach the host context: they go first, while it lives.
    delete tabWidget;
}

// Without plug-ins the General page stands alone. A library that throws or offers no page costs
// only its own tab: the reason goes to the message area and the loop moves on.
void VariableDialog::addPages(const DialogSetup &setup)
{
    if (!setup.plugins)
        return;
    for (const QString &problem : setup.plugins->errors())
        messages->addHostMessage(problem);
    for (const PluginLibraries::Library &library : setup.plugins->libraries()) {
        variable::dialog::Page *page = nullptr;
        try {
            page = library.getInterface(variable::dialog::pageInterfaceId);
        } catch (const std::exception &error) {
            messages->addHostMessage(tr("The plug-in %1 failed to make its page: %2")
                                         .arg(library.fileName, QString::fromUtf8(error.what())));
            continue;
        }
        if (!page) {
            messages->addHostMessage(tr("The plug-in %1 offers no page.").arg(library.fileName));
            continue;
        }
        // A page of this interface id is built with Qt: its Page is its QtPage.
        auto *tab = new PageTab(static_cast<variable::dialog::QtPage *>(page), context, working);
        // Connected before open(), so that a failure while opening is reported too.
        connect(tab, &PageTab::failed, messages, &MessageAreaView::addHostMessage);
        tab->open();
        pages.append(tab);
        tabWidget->addTab(tab, tab->title());
    }
}

// The name is checked before any page stores, so a bad name leaves the working set untouched.
// takenNames must not hold the variable's own name, or applying it without renaming would be
// refused. The comparison is case-sensitive: "Tank" is free when "tank" is taken.
bool VariableDialog::apply()
{
    // Deleting the item also takes it out of the list, so repeated attempts do not pile up notes
    // about the name.
    delete inputNote;
    inputNote = nullptr;
    const QString name = general->name();
    QString problem;
    if (name.isEmpty())
        problem = tr("The variable needs a name.");
    else if (takenNames.contains(name))
        problem = tr("Another variable is already named \"%1\".").arg(name);
    if (!problem.isEmpty()) {
        inputNote = messages->addHostMessage(problem);
        tabWidget->setCurrentWidget(general);
        general->setFocus();
        return false;
    }
    // A page that fails to store leaves the variable as it was; its note says why.
    bool stored = true;
    // store() stands before the && so that it runs for each page even after one has failed, and
    // each can report its own problem.
    for (PageTab *tab : pages)
        stored = tab->store() && stored;
    if (!stored)
        return false;
    Variable result;
    result.name = name;
    result.dataType = general->dataType();
    result.properties = working;
    // Only the copy loses the handle; the working set keeps it, as the dialog may stay open for
    // further edits.
    result.properties.setDataType({});
    setWindowTitle(tr("Properties of %1").arg(name));
    emit applied(result);
    return true;
}

// A refused apply() keeps the dialog open, with the user's input still there to correct.
void VariableDialog::accept()
{
    if (apply())
        QDialog::accept();
}

void VariableDialog::changeDataType(std::int32_t code)
{
    // Set before the event goes out, so that pages reacting to it find the new type in the working
    // set.
    working.setDataType(context.services().typeHandle(code));
    RefDialogEvent event(variable::dialog::dataTypeChangedEvent, &working);
    try {
        context.events().deliver(event);
    } catch (const std::exception &error) {
        messages->addHostMessage(
            tr("A page failed on the new data type: %1").arg(QString::fromUtf8(error.what())));
    }
}

void VariableDialog::showPageHelp()
{
    auto *tab = qobject_cast<PageTab *>(tabWidget->currentWidget());
    if (!tab)
        return;
    // showHelpPage() fills this text when a page's request reaches the help handler. Clearing it
    // first keeps an earlier problem from being reported again.
    helpProblem.clear();
    if (!tab->help() && !helpProblem.isEmpty())
        messages->addHostMessage(helpProblem);
}

// The context's help handler, called when a page asks for help. The help window opens only for a
// page that was found; the status goes back to the caller either way.
std::int32_t VariableDialog::showHelpPage(const QString &topic, const QString &file)
{
    QString path;
    const HelpPages::Status status = helpPages.resolve(file, topic, path, helpProblem);
    if (status == HelpPages::Found)
        help->showPage(path);
    return status;
}

void VariableDialog::updateHelpButton()
{
    // The General page is the host's own and has no page help.
    buttonBox->button(QDialogButtonBox::Help)
        ->setEnabled(qobject_cast<PageTab *>(tabWidget->currentWidget()) != nullptr);
}

} // namespace app
} // namespace host
} // namespace orv
