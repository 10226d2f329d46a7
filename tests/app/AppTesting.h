#pragma once

// Shared fixture of the host application's tests: the core's fixture, the
// build's page plug-in, and the page's widgets as the user sees them.

#include "tests/core/CoreTesting.h"

#include "host/app/core/models/VariableTableModel.h"
#include "host/app/core/runtime/AppPaths.h"
#include "host/app/core/runtime/PluginLibraries.h"
#include "host/app/gui/DialogSetup.h"
#include "host/app/gui/GeneralPage.h"
#include "host/app/gui/HelpWindow.h"
#include "host/app/gui/MainWindow.h"
#include "host/app/gui/MessageAreaView.h"
#include "host/app/gui/PageTab.h"
#include "host/app/gui/VariableDialog.h"
#include "host/reference/RefHostPageWidget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QtTest/QtTest>

#include <memory>

namespace apptest {

using namespace orv::host;
using namespace orv::host::app;

// Loaded once per test process, as the application does.
inline const PluginLibraries &buildPlugins()
{
    static const PluginLibraries plugins(AppPaths::buildTree().pluginFolder);
    return plugins;
}

inline DialogSetup buildSetup(bool modeFlag = false)
{
    DialogSetup setup;
    setup.plugins = &buildPlugins();
    setup.helpFolder = AppPaths::buildTree().helpFolder;
    setup.modeFlag = modeFlag;
    return setup;
}

// The project window on a fresh copy of the sample in dir (its path in
// samplePath when asked for), shown and exposed unless hidden is asked for.
// A failed step fails the calling test function.
enum class Shown { Yes, No };
inline void openSampleWindow(std::unique_ptr<MainWindow> &window, const QTemporaryDir &dir,
                             QString *samplePath = nullptr, Shown shown = Shown::Yes)
{
    window = std::make_unique<MainWindow>(buildSetup());
    const QString path = writeSample(dir);
    if (samplePath)
        *samplePath = path;
    QVERIFY(window->openFile(path));
    if (shown == Shown::No)
        return;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

inline int rowOf(const MainWindow &window, const QString &name)
{
    const auto &variables = window.project().variables;
    for (int row = 0; row < variables.size(); ++row)
        if (variables.at(row).name == name)
            return row;
    return -1;
}

inline const Variable &variableNamed(const MainWindow &window, const QString &name)
{
    return window.project().variables.at(rowOf(window, name));
}

// A widget by its object name, as a user finds it on the screen rather than
// through the program's own pointers; a missing one ends the test program
// with its name.
template <class T>
T *namedChild(const QObject *parent, const char *name)
{
    T *child = parent->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no %s named \"%s\"", T::staticMetaObject.className(), name);
    return child;
}

// The properties dialog's own widgets.
inline GeneralPage *generalPage(const VariableDialog *dialog)
{
    return namedChild<GeneralPage>(dialog, "general");
}

inline QLineEdit *nameEdit(const VariableDialog *dialog)
{
    return namedChild<QLineEdit>(dialog, "variableName");
}

inline QComboBox *dataTypeBox(const VariableDialog *dialog)
{
    return namedChild<QComboBox>(dialog, "dataType");
}

inline MessageAreaView *messageView(const VariableDialog *dialog)
{
    return namedChild<MessageAreaView>(dialog, "messages");
}

inline QDialogButtonBox *dialogButtons(const VariableDialog *dialog)
{
    return namedChild<QDialogButtonBox>(dialog, "buttons");
}

inline HelpWindow *helpWindow(const VariableDialog *dialog)
{
    return namedChild<HelpWindow>(dialog, "help");
}

inline QTextBrowser *helpBrowser(const VariableDialog *dialog)
{
    return namedChild<QTextBrowser>(helpWindow(dialog), "helpBrowser");
}

inline PageTab *alarmingTab(VariableDialog *dialog)
{
    for (PageTab *tab : dialog->pageTabs())
        if (tab->category() == QLatin1String("Alarming"))
            return tab;
    return nullptr;
}

inline QStackedWidget *alarmStack(PageTab *tab)
{
    return tab->pageWidget()->findChild<QStackedWidget *>();
}

inline QTableView *shownAlarmTable(PageTab *tab)
{
    return qobject_cast<QTableView *>(alarmStack(tab)->currentWidget());
}

} // namespace apptest
