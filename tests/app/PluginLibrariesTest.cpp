// Plug-in libraries that cannot serve a page are reported by file name, and
// the dialog still shows the pages of the others.

#include "AppTesting.h"
#include "host/app/MessageAreaView.h"

#include <QTabWidget>

using namespace apptest;

class PluginLibrariesTest : public QObject {
    Q_OBJECT

private slots:
    void badLibrariesAreReportedByName()
    {
        QTemporaryDir folder;
        const QString page = AppPaths::buildTree().pluginFolder + QStringLiteral("/libalarming.so");
        QVERIFY(QFile::copy(page, folder.filePath(QStringLiteral("libalarming.so"))));
        QVERIFY(QFile::copy(QStringLiteral(ALARMING_NO_ENTRY_PLUGIN),
                            folder.filePath(QStringLiteral("libnoentry.so"))));
        writeAll(folder.filePath(QStringLiteral("libbroken.so")), "not a library");
        writeAll(folder.filePath(QStringLiteral("README.txt")), "not a library either");

        const PluginLibraries plugins(folder.path());
        QCOMPARE(plugins.libraries().size(), 1);
        QCOMPARE(plugins.libraries().first().fileName, QStringLiteral("libalarming.so"));
        QCOMPARE(plugins.errors().size(), 2);
        QVERIFY2(plugins.errors().at(0).contains(QStringLiteral("libbroken.so")),
                 qPrintable(plugins.errors().at(0)));
        QCOMPARE(plugins.errors().at(1),
                 QStringLiteral("The plug-in libnoentry.so has no GetInterface function."));

        DialogSetup setup = buildSetup();
        setup.plugins = &plugins;
        Variable variable;
        variable.name = QStringLiteral("V");
        VariableDialog dialog(variable, setup);
        QCOMPARE(dialog.tabs()->count(), 2);
        QCOMPARE(dialog.tabs()->tabText(1), QStringLiteral("Alarming"));
        QCOMPARE(dialog.messageView()->texts(), plugins.errors());
    }

    void missingFolderIsReported()
    {
        QTemporaryDir parent;
        const QString absent = parent.filePath(QStringLiteral("absent"));
        const PluginLibraries plugins(absent);
        QVERIFY(plugins.libraries().isEmpty());
        QCOMPARE(plugins.errors().size(), 1);
        QVERIFY(plugins.errors().first().contains(absent));
    }
};

QTEST_MAIN(PluginLibrariesTest)
#include "PluginLibrariesTest.moc"
