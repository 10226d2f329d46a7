// Plug-in libraries that cannot serve a page are reported by file name, and
// the dialog still shows the pages of the others.

#include "AppTesting.h"
#include "host/app/gui/MessageAreaView.h"

#include <QTabWidget>

using namespace apptest;

// Fills temporary folders with copies of the real page library, a library without the entry
// function, broken files or nothing, and loads each folder through PluginLibraries. The tests then
// compare the libraries kept and the errors reported, and two of them open a properties dialog to
// see which tabs result. The dialog gets the plug-ins by pointer through its setup, so they are
// created first and outlive it.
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
        // Files that do not end in .so are passed over silently: of the four files here one loads,
        // two give an error, and this one gives neither.
        writeAll(folder.filePath(QStringLiteral("README.txt")), "not a library either");

        const PluginLibraries plugins(folder.path());
        QCOMPARE(plugins.libraries().size(), 1);
        QCOMPARE(plugins.libraries().first().fileName, QStringLiteral("libalarming.so"));
        QCOMPARE(plugins.errors().size(), 2);
        // The errors come in the order of the file names, libbroken.so before libnoentry.so, so
        // the positions can be compared directly.
        QVERIFY2(plugins.errors().at(0).contains(QStringLiteral("libbroken.so")),
                 qPrintable(plugins.errors().at(0)));
        QCOMPARE(plugins.errors().at(1),
                 QStringLiteral("The plug-in libnoentry.so has no GetInterface function."));

        DialogSetup setup = buildSetup();
        setup.plugins = &plugins;
        Variable variable;
        variable.name = QStringLiteral("V");
        VariableDialog dialog(variable, setup);
        // The first tab is the dialog's own general page; the one library that loaded adds the
        // second.
        QCOMPARE(dialog.tabs()->count(), 2);
        QCOMPARE(dialog.tabs()->tabText(1), QStringLiteral("Alarming"));
        // The load errors also appear in the dialog's message area, word for word and in the same
        // order.
        QCOMPARE(messageView(&dialog)->texts(), plugins.errors());
    }

    void pageIdIsLoadedOnce()
    {
        QTemporaryDir folder;
        const QString page = AppPaths::buildTree().pluginFolder + QStringLiteral("/libalarming.so");
        for (const char *copy : {"libalarming.so", "libalarming-copy.so"})
            QVERIFY(QFile::copy(page, folder.filePath(QString::fromLatin1(copy))));

        const PluginLibraries plugins(folder.path());
        QCOMPARE(plugins.libraries().size(), 1);
        // The first file by name wins. A hyphen sorts before a dot, so libalarming-copy.so comes
        // before libalarming.so and keeps the page, and the plainly named file is the one skipped.
        QCOMPARE(plugins.libraries().first().fileName, QStringLiteral("libalarming-copy.so"));
        QCOMPARE(plugins.errors(),
                 QStringList{"The plug-ins libalarming-copy.so and libalarming.so both offer the "
                             "page \"Alarming\": libalarming.so is skipped."});

        DialogSetup setup = buildSetup();
        setup.plugins = &plugins;
        Variable variable;
        variable.name = QStringLiteral("V");
        VariableDialog dialog(variable, setup);
        // Still the general page and one plug-in page: the duplicate must not add a second
        // Alarming tab.
        QCOMPARE(dialog.tabs()->count(), 2);
    }

    void folderWithoutPluginsIsReported_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("reason");
        // The list drives the setup: an empty list leaves the folder uncreated, a list with one
        // empty name creates it without files, and a real name also puts that file into it.
        QTest::newRow("missing") << QStringList() << "does not exist";
        QTest::newRow("empty") << QStringList{""} << "holds no plug-in library";
        QTest::newRow("no library") << QStringList{"README.txt"} << "holds no plug-in library";
    }

    void folderWithoutPluginsIsReported()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, reason);
        QTemporaryDir parent;
        const QString path = parent.filePath(QStringLiteral("plugins"));
        if (!files.isEmpty())
            QVERIFY(QDir().mkpath(path));
        for (const QString &file : files)
            if (!file.isEmpty())
                writeAll(QDir(path).filePath(file), "text");
        const PluginLibraries plugins(path);
        QVERIFY(plugins.libraries().isEmpty());
        QCOMPARE(plugins.errors().size(), 1);
        // The message must name the folder searched as well as the reason, since the path is what
        // a user has to correct.
        QVERIFY2(plugins.errors().first().contains(path), qPrintable(plugins.errors().first()));
        QVERIFY2(plugins.errors().first().contains(reason), qPrintable(plugins.errors().first()));
    }
};

QTEST_MAIN(PluginLibrariesTest)
#include "PluginLibrariesTest.moc"
