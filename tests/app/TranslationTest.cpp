// The German translations are built and installed before the page library
// loads, so that even the texts the page builds at load are German.

#include "AppTesting.h"
#include "host/app/Translations.h"
#include "variable/dialog/Page.h"
#include "variable/dialog/WideText.h"

#include <QAbstractButton>
#include <QMessageBox>

using namespace apptest;

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void missingLanguageIsReported()
    {
        const QString folder = AppPaths::buildTree().translationFolder;
        QCOMPARE(installTranslations(QLocale(QLocale::English), folder), QStringList());
        QCOMPARE(installTranslations(QLocale(QLocale::Finnish), folder),
                 (QStringList{"alarming", "alarming-host"}));
    }

    void germanPage()
    {
        QCOMPARE(
            installTranslations(QLocale(QLocale::German), AppPaths::buildTree().translationFolder),
            QStringList());
        QCOMPARE(buildPlugins().libraries().size(), 1);
        auto *page =
            buildPlugins().libraries().first().getInterface(orv::variable::dialog::pageInterfaceId);
        page->addRef();
        QCOMPARE(orv::variable::dialog::fromWide(page->title()), QStringLiteral("Alarmierung"));
        page->release();

        Variable variable;
        variable.name = QStringLiteral("V");
        variable.properties.addCategoryName("Alarming");
        VariableDialog dialog(variable, buildSetup());
        const auto *table = shownAlarmTable(alarmingTab(&dialog));
        QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Aktiv"));
        QCOMPARE(dialog.tabs()->tabText(0), QStringLiteral("Allgemein"));

        // Qt's own buttons, as the unsaved-changes question shows them.
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Save)->text(), QStringLiteral("Speichern"));
        QCOMPARE(box.button(QMessageBox::Discard)->text(), QStringLiteral("Verwerfen"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
