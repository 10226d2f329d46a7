#pragma once

// Shared fixture of the host application's tests: the sample project in a
// temporary folder, the build's page plug-in, and the page's widgets as the
// user sees them.

#include "host/app/AppPaths.h"
#include "host/app/DialogSetup.h"
#include "host/app/MainWindow.h"
#include "host/app/PageTab.h"
#include "host/app/PluginLibraries.h"
#include "host/app/SampleProject.h"
#include "host/app/VariableDialog.h"
#include "host/app/VariableTableModel.h"
#include "host/reference/RefHostPageWidget.h"

#include <QFile>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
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

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

inline void writeAll(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

// A copy of the built-in sample in dir.
inline QString writeSample(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("sample.json"));
    writeAll(path, SampleProject::builtIn());
    return path;
}

inline int rowOf(const MainWindow &window, const QString &name)
{
    const auto &variables = window.model()->project().variables;
    for (int row = 0; row < variables.size(); ++row)
        if (variables.at(row).name == name)
            return row;
    return -1;
}

inline const Variable &variableNamed(const MainWindow &window, const QString &name)
{
    return window.model()->project().variables.at(rowOf(window, name));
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

Q_DECLARE_METATYPE(orv::host::RefPropertySet::Value)
