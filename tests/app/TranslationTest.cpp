// The German translations are built and installed before the page library
// loads, so that even the texts the page builds at load are German.

#include "AlarmOverviewParts.h"
#include "host/app/AlarmCsv.h"
#include "host/app/BackgroundTask.h"
#include "host/app/Translations.h"
#include "variable/dialog/Page.h"
#include "variable/dialog/WideText.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

using namespace apptest;

// Installs translations into the running application and compares texts of the page, the dialogs,
// the windows, the menu and the import with the German ones. Order matters: germanPage() installs
// German before it first asks for the plug-ins, because texts made when the library loads are not
// translated afterwards. germanWindows() also changes the default locale, which numbers follow,
// and sets the C locale when it is done.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void missingLanguageIsReported()
    {
        const QString folder = AppPaths::buildTree().translationFolder;
        // The result lists the translations that could not be found. English is the language of
        // the texts in the code, so nothing is missing.
        QCOMPARE(installTranslations(QLocale(QLocale::English), folder), QStringList());
        QCOMPARE(installTranslations(QLocale(QLocale::Finnish), folder),
                 (QStringList{"alarming", "alarming-host"}));
    }

    void germanPage()
    {
        QCOMPARE(
            installTranslations(QLocale(QLocale::German), AppPaths::buildTree().translationFolder),
            QStringList());
        // The page below is taken from the first library, so there must be exactly one.
        QCOMPARE(buildPlugins().libraries().size(), 1);
        auto *page =
            buildPlugins().libraries().first().getInterface(orv::variable::dialog::pageInterfaceId);
        // The page is reference-counted: the test holds a reference while it reads the title and
        // must not use the page after release().
        page->addRef();
        QCOMPARE(orv::variable::dialog::fromWide(page->title()), QStringLiteral("Alarmierung"));
        page->release();

        Variable variable;
        variable.name = QStringLiteral("V");
        // This category includes the variable in alarming. Without it the page would be disabled.
        variable.properties.addCategoryName("Alarming");
        VariableDialog dialog(variable, buildSetup());
        // The header text comes from the plug-in's page and the tab text below from the host's
        // dialog, so both have to be translated.
        const auto *table = shownAlarmTable(alarmingTab(&dialog));
        QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Freigegeben"));
        QCOMPARE(dialog.tabs()->tabText(0), QStringLiteral("Allgemein"));

        // Qt's own buttons, as the unsaved-changes question shows them.
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Save)->text(), QStringLiteral("Speichern"));
        QCOMPARE(box.button(QMessageBox::Discard)->text(), QStringLiteral("Verwerfen"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }

    // The words people who run plants use, and German numbers and quotation
    // marks, in the windows as the application shows them for --lang de.
    void germanWindows()
    {
        // Installed here again, so that this function does not depend on germanPage() having run.
        QCOMPARE(
            installTranslations(QLocale(QLocale::German), AppPaths::buildTree().translationFolder),
            QStringList());
        // Translations change texts only. The decimal comma comes from the default locale, which
        // has to be set before the windows format their numbers.
        QLocale::setDefault(QLocale(QLocale::German));
        QTemporaryDir dir;
        QByteArray sample = SampleProject::builtIn();
        const QString path = dir.filePath(QStringLiteral("sample.json"));
        // A value with a fraction is needed to see the decimal sign: 85.5 has to appear as 85,5.
        writeAll(path, sample.replace("\"value\": 85.0", "\"value\": 85.5"));
        MainWindow window(buildSetup());
        QVERIFY(window.openFile(path));
        window.show();

        AlarmOverviewWindow *overview = window.showAlarmOverview();
        QCOMPARE(enabledOnlyBox(*overview)->text(), QStringLiteral("Nur &freigegebene"));
        QCOMPARE(
            overviewModel(*overview)->headerData(AlarmOverviewModel::EnabledColumn, Qt::Horizontal),
            QVariant(QStringLiteral("Freigegeben")));
        // findText() gives -1 for a missing entry and 0 for the first, so the kind must be listed
        // after the first entry.
        QVERIFY(kindFilter(*overview)->findText(QStringLiteral("Statusfehler")) > 0);
        const QAbstractItemModel *alarms = overviewTable(*overview)->model();
        QStringList values;
        // Collects the values of all rows, so the test does not rely on their order.
        for (int row = 0; row < alarms->rowCount(); ++row)
            values.append(alarms->index(row, AlarmOverviewModel::ValueColumn).data().toString());
        QVERIFY2(values.contains(QStringLiteral("85,5")), qPrintable(values.join(' ')));
        QCOMPARE(
            variableModel(window)->headerData(VariableTableModel::AlarmsColumn, Qt::Horizontal),
            QVariant(QStringLiteral("Freigegebene Alarme")));

        // The Edit menu names the step after a colon.
        VariableDialog *dialog = window.openProperties(rowOf(window, "DriveStatus"));
        // Renaming and pressing OK puts one step on the undo stack, and the menu entry checked
        // below is named after it.
        nameEdit(dialog)->setText(QStringLiteral("DriveWord"));
        dialogButtons(dialog)->button(QDialogButtonBox::Ok)->click();
        QMenu *edit = window.menuBar()->actions().at(1)->menu();
        QCOMPARE(edit->actions().at(0)->text(),
                 QStringLiteral("&R\u00fcckg\u00e4ngig: DriveStatus in DriveWord umbenennen"));

        // The import summary quotes as the messages do.
        const QByteArray table = AlarmCsv::exportAlarms(window.project());
        // The commas around the name make the replacement match a whole field, so one setting of
        // one variable differs from the project.
        const AlarmCsv::Import import = AlarmCsv::importAlarms(
            window.project(), QByteArray(table).replace(",Tank high,", ",Tank top,"),
            QStringLiteral("f.csv"));
        QCOMPARE(import.changes.size(), 1);
        QVERIFY2(import.changes.first().settings.contains(
                     QStringLiteral("HI: Name \u201eTank high\u201c -> \u201eTank top\u201c")),
                 qPrintable(import.changes.first().settings.join('\n')));

        // The progress of long work is titled with the program's name.
        QString title;
        // Set up before the work starts, because run() does not return until the work ends. The
        // timer fires while run() handles events, when the progress dialog is there to be found.
        QTimer::singleShot(0, &window, [&] {
            auto *progress = window.findChild<QProgressDialog *>();
            QVERIFY(progress);
            title = progress->windowTitle();
            progress->cancel();
        });
        bool cancelled = false;
        BackgroundTask::run(
            &window, QStringLiteral("Working"),
            [](const ProjectJson::Progress &progress) {
                // Works until progress() answers false, which happens once the dialog is
                // cancelled. The pause keeps the loop from using a whole processor.
                while (progress(0.5))
                    QThread::msleep(1);
                return false;
            },
            &cancelled);
        QVERIFY(cancelled);
        QCOMPARE(title, QStringLiteral("Alarming-Host"));
        // The default locale belongs to the whole process and would outlive this function.
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
