// Every window and dialog of the application, walked once in English and once
// in German: a text that reads the same in both is left untranslated, unless
// it is a name or a key. Each walk has its own copy of the page plug-in,
// loaded in its language, since the page translates some texts at load. The main window's every
// menu entry is triggered, so that windows and dialogs added later are walked too; a modal dialog
// is read and then rejected as it comes up.

#include "AppTesting.h"
#include "WidgetTexts.h"
#include "host/app/core/project/DataTypes.h"
#include "host/app/core/runtime/Translations.h"
#include "host/app/gui/HelpWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

using namespace apptest;

namespace {
// Texts that German spells as English does; each is also a word of German.
const QStringList sameInGerman = {
    QStringLiteral("OK"),      QStringLiteral("Name"),  QStringLiteral("Variable"),
    QStringLiteral("Status"),  QStringLiteral("Alarm"), QStringLiteral("Typ"),
    QStringLiteral("Problem"),
};
} // namespace

class GermanWalkTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QSet<QString> texts;
    // Names of the project and the page that are never translated.
    QSet<QString> names;

    void readTopWindows()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible())
                texts.unite(widgetTexts(top));
    }

    // Read and reject whatever modal dialog comes up while an action runs.
    void readModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        texts.unite(widgetTexts(modal));
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

    void closeOtherWindows(QWidget *main)
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != main && top->isVisible())
                top->close();
        QCoreApplication::processEvents();
    }

    static QList<QAction *> menuActions(const QList<QAction *> &actions)
    {
        QList<QAction *> all;
        for (QAction *action : actions) {
            if (action->menu())
                all += menuActions(action->menu()->actions());
            else if (!action->isSeparator())
                all.append(action);
        }
        return all;
    }

    void readProperties(MainWindow &window, int row)
    {
        VariableDialog *dialog = window.openProperties(row);
        for (int tab = 0; tab < dialog->tabs()->count(); ++tab) {
            dialog->tabs()->setCurrentIndex(tab);
            texts.unite(widgetTexts(dialog));
            if (qobject_cast<PageTab *>(dialog->tabs()->currentWidget())) {
                dialogButtons(dialog)->button(QDialogButtonBox::Help)->click();
                texts.unite(widgetTexts(helpWindow(dialog)));
            }
        }
        dialog->reject();
    }

    // Every window the application shows, in the language installed now.
    void walk(const PluginLibraries &plugins, QSet<QString> &result)
    {
        texts.clear();
        QTimer modalReader;
        connect(&modalReader, &QTimer::timeout, this, &GermanWalkTest::readModal);
        modalReader.start(10);

        for (bool modeFlag : {false, true}) {
            DialogSetup setup;
            setup.plugins = &plugins;
            setup.helpFolder = AppPaths::buildTree().helpFolder;
            setup.modeFlag = modeFlag;
            MainWindow window(setup);
            const QString project = writeSample(dir);
            window.openFile(project);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const auto &variables = window.project().variables;
            for (const Variable &variable : variables)
                names.insert(variable.name);
            for (int row = 0; row < variables.size(); ++row)
                readProperties(window, row);
            if (modeFlag)
                continue;
            readTopWindows();

            window.openFile(dir.filePath(QStringLiteral("absent.json")));
            QCoreApplication::processEvents();
            readTopWindows();
            closeOtherWindows(&window);

            // Each entry once as it is and once with unsaved changes, which
            // some answer with a question first. Quit is left to the close
            // below, which asks about the changes.
            for (bool modified : {false, true})
                for (QAction *action : menuActions(window.menuBar()->actions())) {
                    if (!action->isEnabled() || action->shortcut() == QKeySequence::Quit)
                        continue;
                    window.setWindowModified(modified);
                    action->trigger();
                    QCoreApplication::processEvents();
                    readTopWindows();
                    closeOtherWindows(&window);
                }
            window.setWindowModified(true);
            window.close();
            QCoreApplication::processEvents();
        }
        result = texts;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        for (const QString &name : dataTypeNames())
            names.insert(name);
        // The page's alarm names and the Boolean table's title stay as they are.
        for (const char *name : {"HI_HI", "HI", "LO", "LO_LO", "Boolean", "BitArray", "Alarm On"})
            names.insert(QString::fromLatin1(name));
    }

    void noEnglishLeft()
    {
        QTemporaryDir englishFolder;
        QVERIFY(QFile::copy(AppPaths::buildTree().pluginFolder + QStringLiteral("/libalarming.so"),
                            englishFolder.filePath(QStringLiteral("libalarming.so"))));
        const PluginLibraries englishPlugins(englishFolder.path());
        QCOMPARE(englishPlugins.libraries().size(), 1);
        QSet<QString> english;
        walk(englishPlugins, english);
        // The walk reached the questions about unsaved changes and Qt's file dialog.
        QVERIFY(
            english.contains(QStringLiteral("Save the changes to the project before closing?")));
        QVERIFY(english.contains(
            QStringLiteral("Save the changes to the project before opening another?")));
        QVERIFY(english.contains(QStringLiteral("Look in:")));

        // As the application does: the translations before the plug-ins load.
        QCOMPARE(
            installTranslations(QLocale(QLocale::German), AppPaths::buildTree().translationFolder),
            QStringList());
        QSet<QString> german;
        walk(buildPlugins(), german);
        QCOMPARE(buildPlugins().libraries().size(), 1);

        // Keys, paths, numbers and single symbols are not language.
        static const QRegularExpression notLanguage(
            QStringLiteral("^[^A-Za-z]*$|^[A-Za-z]+:[A-Za-z:]+$|[/\\\\]|\\.json"));
        QStringList left;
        for (const QString &text : german) {
            QString word = text;
            word.remove(QRegularExpression(QStringLiteral("(:|\\.\\.\\.)$")));
            if (english.contains(text) && !names.contains(text) && !sameInGerman.contains(word) &&
                !notLanguage.match(text).hasMatch())
                left.append(text);
        }
        left.sort();
        QVERIFY2(left.isEmpty(),
                 qPrintable(QStringLiteral("English left in the German windows:\n  ") +
                            left.join(QStringLiteral("\n  "))));
    }
};

QTEST_MAIN(GermanWalkTest)
#include "GermanWalkTest.moc"
