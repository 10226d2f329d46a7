// Copy and paste of alarm settings and the spreadsheet round trip as a user
// does them in the main window: each change one undo step, a faulty table
// shown with its faults and nothing applied.

#include "AppTesting.h"
#include "host/app/AlarmCsv.h"
#include "host/app/ImportDialog.h"
#include "host/app/VariableActions.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QUndoStack>

using namespace apptest;

class AlarmSettingsWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    QAction *action(const QString &text) const
    {
        for (QAction *candidate : window->findChildren<QAction *>())
            if (candidate->text() == text)
                return candidate;
        return nullptr;
    }

    QPushButton *button(ImportDialog *dialog, QDialogButtonBox::ButtonRole role) const
    {
        for (QAbstractButton *candidate : dialog->buttons()->buttons())
            if (dialog->buttons()->buttonRole(candidate) == role)
                return qobject_cast<QPushButton *>(candidate);
        return nullptr;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        window = std::make_unique<MainWindow>(buildSetup());
        QVERIFY(window->openFile(writeSample(dir)));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    void pasteOntoTheSelectionIsOneStep()
    {
        const Project original = window->model()->project();
        QAction *paste = action(QStringLiteral("&Paste Alarm Settings"));
        QVERIFY(!paste->isEnabled());
        window->selectionActions()->selectRows({0});
        action(QStringLiteral("&Copy Alarm Settings"))->trigger();
        QVERIFY(paste->isEnabled());
        window->selectionActions()->selectRows({1, 2, 4});
        paste->trigger();

        const RefPropertySet &source = original.variables.at(0).properties;
        const RefPropertySet &speed = variableNamed(*window, "PumpSpeed").properties;
        QCOMPARE(speed.keys(), source.keys());
        QCOMPARE(speed.value("Alarming:HiHi:Limit"), source.value("Alarming:HiHi:Limit"));
        QCOMPARE(window->lastError(),
                 QStringLiteral("The alarm settings of TankLevel were not pasted onto "
                                "PumpRunning, BatchName: their data types have another alarm "
                                "table."));
        QVERIFY(variableNamed(*window, "PumpRunning") == original.variables.at(2));
        QCOMPARE(window->undoStack()->count(), 1);
        window->undoStack()->undo();
        QVERIFY(window->model()->project() == original);
    }

    void exportEditImportUndo()
    {
        const QString path = dir.filePath(QStringLiteral("alarms.csv"));
        QFile::remove(path);
        QVERIFY(window->selectionActions()->exportTo(path, false));
        const Project original = window->model()->project();
        QCOMPARE(readAll(path), AlarmCsv::exportAlarms(original));

        writeAll(path, readAll(path).replace(",Tank high,85,", ",Tank high,80,"));
        ImportDialog *dialog = window->selectionActions()->importFrom(path);
        QVERIFY(dialog);
        QCOMPARE(dialog->headline()->text(),
                 QStringLiteral("1 setting(s) change in 1 variable(s)."));
        QCOMPARE(dialog->details()->toPlainText(),
                 QStringLiteral("TankLevel\n  HI: limit 85 -> 80"));
        QVERIFY(button(dialog, QDialogButtonBox::RejectRole)->isDefault());
        QVERIFY(window->model()->project() == original);
        QTest::mouseClick(button(dialog, QDialogButtonBox::AcceptRole), Qt::LeftButton);
        QCOMPARE(variableNamed(*window, "TankLevel").properties.doubleValue("Alarming:Hi:Limit"),
                 std::optional<double>(80.0));
        QVERIFY(window->isWindowModified());
        window->undoStack()->undo();
        QVERIFY(window->model()->project() == original);
    }

    // A change made while the summary is shown is not undone by applying it.
    void importOverAChangedProjectIsRefused()
    {
        const QString path = dir.filePath(QStringLiteral("edited.csv"));
        writeAll(path, AlarmCsv::exportAlarms(window->model()->project())
                           .replace(",Tank high,85,", ",Tank high,80,"));
        ImportDialog *dialog = window->selectionActions()->importFrom(path);
        Variable edited = window->model()->project().variables.at(0);
        edited.properties.putString("Alarming:Lo:Name", "edited meanwhile");
        window->model()->setVariable(0, edited);
        const Project meanwhile = window->model()->project();
        QTest::mouseClick(button(dialog, QDialogButtonBox::AcceptRole), Qt::LeftButton);
        QVERIFY(window->model()->project() == meanwhile);
        QVERIFY(window->lastError().startsWith(QStringLiteral("Nothing imported")));
    }

    void exportOfTheSelection()
    {
        const QString path = dir.filePath(QStringLiteral("some.csv"));
        window->selectionActions()->selectRows({2, 3});
        QVERIFY(window->selectionActions()->exportTo(path, true));
        QCOMPARE(readAll(path), AlarmCsv::exportAlarms(window->model()->project(), {2, 3}));
        QCOMPARE(readAll(path).count('\n'), 1 + 2 + 2);
    }

    void faultyTableShowsItsFaults()
    {
        const QString path = dir.filePath(QStringLiteral("bad.csv"));
        writeAll(path, AlarmCsv::exportAlarms(window->model()->project())
                           .replace(",Tank high,85,", ",Tank high,high,"));
        const Project original = window->model()->project();
        ImportDialog *dialog = window->selectionActions()->importFrom(path);
        QCOMPARE(dialog->headline()->text(),
                 QStringLiteral("Nothing imported: the table has 1 fault(s)."));
        QVERIFY(dialog->details()->toPlainText().startsWith(QDir::toNativeSeparators(path) +
                                                            QStringLiteral(":3:")));
        QVERIFY(!button(dialog, QDialogButtonBox::AcceptRole));
        dialog->reject();
        QVERIFY(window->model()->project() == original);
        QCOMPARE(window->undoStack()->count(), 0);
    }

    void unwritableExportIsReported()
    {
        QVERIFY(!window->selectionActions()->exportTo(dir.path(), false));
        QVERIFY(window->lastError().startsWith(QDir::toNativeSeparators(dir.path())));
        QVERIFY2(window->lastError().contains(QStringLiteral("not saved: it is a folder")),
                 qPrintable(window->lastError()));
    }
};

QTEST_MAIN(AlarmSettingsWindowTest)
#include "AlarmSettingsWindowTest.moc"
