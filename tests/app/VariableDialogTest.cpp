// The variable-properties dialog as a user drives it: the page of the build's
// plug-in in its tab, edits applied to the project or cancelled, the data
// type switching the page's table, the message area, help.

#include "MainWindowParts.h"
#include "host/app/DataTypes.h"
#include "host/app/GeneralPage.h"
#include "host/app/HelpWindow.h"
#include "host/app/MessageAreaView.h"
#include "host/app/ProjectCheck.h"
#include "host/app/ProjectFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

using namespace apptest;

namespace {
// Drives the properties dialog with clicks, keys and cell editors, then checks what reached the
// project, the message area and the undo stack. Before each test row init() opens the sample in a
// fresh main window, and open() brings up the dialog of a variable found by name. Edits stay in
// the dialog until Apply or OK, so the tests press one of these before they look for an edit in
// the project. Tests that expect no change compare the project with a copy taken before the dialog
// opened. Warnings of the page appear while editing, without Apply.
const QString levelWarning = QStringLiteral("Alarm levels should be HI_HI > HI > LO > LO_LO.");
// The analog table: rows HI_HI, HI, LO, LO_LO, bad status, rate of change;
// columns Enabled, Type, Name, Level/Change, ...
constexpr int hiRow = 1;
constexpr int rocRow = 5;
constexpr int enabledColumn = 0;
constexpr int levelColumn = 3;

// Sends a real mouse click, to which a disabled button does not react.
void click(QDialogButtonBox *buttons, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

// The key goes to the table, which passes it to the current cell, so the cell is made current
// first. Each call flips the check box: two calls bring it back.
void toggleCell(QTableView *table, int row, int column)
{
    table->setCurrentIndex(table->model()->index(row, column));
    QTest::keyClick(table, Qt::Key_Space);
}

// Replaces the text of a cell as a user would and returns once the editor has closed, so the
// caller can read the page's messages at once. A failed check here ends this helper, not the
// calling test.
void typeIntoCell(QTableView *table, int row, int column, const QString &text)
{
    const QModelIndex index = table->model()->index(row, column);
    table->setCurrentIndex(index);
    table->edit(index);
    QWidget *editor = table->indexWidget(index);
    QVERIFY(editor);
    // Selects the old text so that the typed one replaces it: 85 becomes 99 and not 8599.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The page's delegate commits through a queued call.
    QTRY_VERIFY(!table->indexWidget(index));
}

// The name must be one of the box's entries: for an unknown one findText() gives -1, which clears
// the choice.
void chooseDataType(VariableDialog *dialog, const QString &name)
{
    QComboBox *box = dataTypeBox(dialog);
    box->setCurrentIndex(box->findText(name));
}
} // namespace

// Qt Test runs the slots in the order they are declared, with init() and cleanup() around each
// data row. A slot ending in _data supplies the rows for the slot of the same name.
class VariableDialogTest : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of the class and removed with it, so files written by one test are still
    // there for the next.
    QTemporaryDir dir;
    // Made anew for each row. The help tests replace it once more, because they need a different
    // setup.
    std::unique_ptr<MainWindow> window;

    // Looks the row up at each call, so it also finds a variable after its data type or settings
    // have changed.
    VariableDialog *open(const QString &name)
    {
        return window->openProperties(rowOf(*window, name));
    }

private slots:
    void init()
    {
        window = std::make_unique<MainWindow>(buildSetup());
        QVERIFY(window->openFile(writeSample(dir)));
        // With a plug-in that failed to load, the tests would fail later for reasons harder to
        // read.
        QVERIFY(buildPlugins().errors().isEmpty());
    }

    void cleanup() { window.reset(); }

    // The view is the index of the page's table: 0 for numbers, whether double or integer, 1 for
    // Boolean, 2 for bit arrays and 3 for strings.
    void everyVariableShowsItsTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("view");
        QTest::newRow("double") << "TankLevel" << 0;
        QTest::newRow("16-bit integer") << "PumpSpeed" << 0;
        QTest::newRow("Boolean") << "PumpRunning" << 1;
        QTest::newRow("bit array") << "DriveStatus" << 2;
        QTest::newRow("string") << "BatchName" << 3;
    }

    void everyVariableShowsItsTable()
    {
        QFETCH(QString, name);
        QFETCH(int, view);
        VariableDialog *dialog = open(name);
        QCOMPARE(dialog->tabs()->count(), 2);
        QCOMPARE(dialog->tabs()->tabText(1), QStringLiteral("Alarming"));
        PageTab *tab = alarmingTab(dialog);
        // The box is checked because each of these sample variables has the Alarming category.
        QVERIFY(tab->includeBox()->isChecked());
        QCOMPARE(alarmStack(tab)->currentIndex(), view);
        // The sample is consistent: the page has nothing to warn about.
        QCOMPARE(messageView(dialog)->texts(), QStringList());
    }

    void editApplySaveReopen()
    {
        VariableDialog *dialog = open(QStringLiteral("TankLevel"));
        dialog->tabs()->setCurrentIndex(1);
        QTableView *table = shownAlarmTable(alarmingTab(dialog));
        // Rate of change is off in the sample, so one toggle turns it on.
        toggleCell(table, rocRow, enabledColumn);
        typeIntoCell(table, hiRow, levelColumn, QStringLiteral("99"));
        // HI above HI_HI (95): the page warns in the host's message area.
        QVERIFY(messageView(dialog)->texts().contains(levelWarning));

        // Apply writes to the project and leaves the dialog open, so the same dialog can be closed
        // with OK further down.
        click(dialogButtons(dialog), QDialogButtonBox::Apply);
        QVERIFY(window->isWindowModified());
        const RefPropertySet &applied = variableNamed(*window, "TankLevel").properties;
        // Comparing optionals also fails when the property is missing, not only when its value is
        // wrong.
        QCOMPARE(applied.boolValue("Alarming:ROC:Enabled"), std::optional<bool>(true));
        QCOMPARE(applied.doubleValue("Alarming:Hi:Limit"), std::optional<double>(99.0));
        const QModelIndex alarms = variableModel(*window)->index(rowOf(*window, "TankLevel"),
                                                                 VariableTableModel::AlarmsColumn);
        QCOMPARE(alarms.data().toString(),
                 QStringLiteral("HI_HI, HI, LO, LO_LO, Bad Status, Rate of Change"));

        click(dialogButtons(dialog), QDialogButtonBox::Ok);
        const QString saved = dir.filePath(QStringLiteral("saved.json"));
        QVERIFY(window->saveFile(saved));
        QVERIFY(!window->isWindowModified());

        MainWindow reopened(buildSetup());
        QVERIFY(reopened.openFile(saved));
        // Compares the whole project, so that saving and loading may not lose anything besides the
        // two edited settings either.
        QVERIFY(reopened.project() == window->project());
        const RefPropertySet &loaded = variableNamed(reopened, "TankLevel").properties;
        QCOMPARE(loaded.doubleValue("Alarming:Hi:Limit"), std::optional<double>(99.0));
        QCOMPARE(loaded.boolValue("Alarming:ROC:Enabled"), std::optional<bool>(true));
    }

    void levelWarningIsWithdrawn()
    {
        VariableDialog *dialog = open(QStringLiteral("TankLevel"));
        QTableView *table = shownAlarmTable(alarmingTab(dialog));
        typeIntoCell(table, hiRow, levelColumn, QStringLiteral("99"));
        // The list must match exactly: the warning appears once, and nothing else with it. HI at
        // 99 is above HI_HI at 95, and 80 puts the order right again.
        QCOMPARE(messageView(dialog)->texts(), QStringList{levelWarning});
        typeIntoCell(table, hiRow, levelColumn, QStringLiteral("80"));
        QCOMPARE(messageView(dialog)->texts(), QStringList());
    }

    void cancelChangesNothing()
    {
        // A copy, so that later changes to the window's project cannot reach it.
        const Project before = window->project();
        VariableDialog *dialog = open(QStringLiteral("TankLevel"));
        nameEdit(dialog)->setText(QStringLiteral("Renamed"));
        QTableView *table = shownAlarmTable(alarmingTab(dialog));
        // The cells are edited before the data type: choosing Boolean puts another table in view,
        // and clearing the include box disables the page.
        toggleCell(table, rocRow, enabledColumn);
        typeIntoCell(table, hiRow, levelColumn, QStringLiteral("50"));
        chooseDataType(dialog, QStringLiteral("Boolean"));
        alarmingTab(dialog)->includeBox()->setChecked(false);

        click(dialogButtons(dialog), QDialogButtonBox::Cancel);
        QVERIFY(window->project() == before);
        QVERIFY(!window->isWindowModified());
    }

    // A dialog closed with OK after no edit, or after edits taken back,
    // leaves the project unchanged: no undo step, nothing to save.
    void unchangedDialogChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("toggleTwice");
        QTest::addColumn<bool>("applyFirst");
        QTest::newRow("double, no edit") << "TankLevel" << false << false;
        QTest::newRow("double, an alarm on and off") << "TankLevel" << true << false;
        QTest::newRow("double, Apply then OK") << "TankLevel" << false << true;
        QTest::newRow("Boolean, no edit") << "PumpRunning" << false << false;
        QTest::newRow("bit array, no edit") << "DriveStatus" << false << false;
        QTest::newRow("string, no edit") << "BatchName" << false << false;
    }

    void unchangedDialogChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, toggleTwice);
        QFETCH(bool, applyFirst);
        const Project before = window->project();
        VariableDialog *dialog = open(name);
        // The second toggle restores what the user sees. The comparison below also demands that
        // the properties are the same as before, with no trace of the detour.
        if (toggleTwice) {
            QTableView *table = shownAlarmTable(alarmingTab(dialog));
            toggleCell(table, rocRow, enabledColumn);
            toggleCell(table, rocRow, enabledColumn);
        }
        if (applyFirst)
            click(dialogButtons(dialog), QDialogButtonBox::Apply);
        click(dialogButtons(dialog), QDialogButtonBox::Ok);
        QVERIFY(window->project() == before);
        QVERIFY(!window->isWindowModified());
        // Each row starts with a new window, so the count covers this dialog alone. An empty step
        // would let the user undo nothing.
        QCOMPARE(undoStack(*window)->count(), 0);
    }

    // What the page writes for a variable of each table is its own state:
    // the project's check finds nothing in it.
    void whatThePageStoresChecksClean_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"TankLevel", "PumpSpeed", "PumpRunning", "DriveStatus", "BatchName"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void whatThePageStoresChecksClean()
    {
        QFETCH(QString, name);
        // Checked before the edit as well, so that a finding afterwards can only come from what
        // the page stored.
        QCOMPARE(checkProject(window->project()), QStringList());
        VariableDialog *dialog = open(name);
        // The page's one check box, "Generate event on value change": an edit
        // that every table has.
        const auto boxes = alarmingTab(dialog)->pageWidget()->findChildren<QCheckBox *>();
        // The search starts at the page's own widget, which leaves out the host's include box.
        QCOMPARE(boxes.size(), 1);
        // Flips the box whatever its state, so every row makes a real change.
        boxes.first()->click();
        click(dialogButtons(dialog), QDialogButtonBox::Ok);
        // Proves that something was stored. Otherwise the check below would only look at the
        // untouched sample again.
        QVERIFY(window->isWindowModified());
        QCOMPARE(checkProject(window->project()), QStringList());
    }

    // An edit keeps the variable's members that this program does not know.
    void editKeepsUnknownMembers()
    {
        const QString path = dir.filePath(QStringLiteral("extra.json"));
        // Adds a member right after the name, in the text of the file, since the program has no
        // setting for it.
        writeAll(path,
                 SampleProject::builtIn().replace("\"name\": \"TankLevel\",",
                                                  "\"name\": \"TankLevel\", \"colour\": \"red\","));
        QVERIFY(window->openFile(path));
        VariableDialog *dialog = open(QStringLiteral("TankLevel"));
        // 86 stays below HI_HI at 95, so the edit raises no level warning.
        typeIntoCell(shownAlarmTable(alarmingTab(dialog)), hiRow, levelColumn,
                     QStringLiteral("86"));
        click(dialogButtons(dialog), QDialogButtonBox::Ok);
        const Variable &edited = variableNamed(*window, "TankLevel");
        QCOMPARE(edited.properties.doubleValue("Alarming:Hi:Limit"), std::optional<double>(86.0));
        // The unknown value is kept as JSON text, hence the quotation marks inside the string.
        QCOMPARE(edited.unknownMembers, (JsonMembers{{"colour", "\"red\""}}));
    }

    // The rows go round all four tables: 0 to 1, 1 to 2, 2 to 3 and 3 back to 0.
    void dataTypeSwitchesTheTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dataType");
        QTest::addColumn<int>("view");
        QTest::newRow("double to Boolean") << "TankLevel"
                                           << "Boolean" << 1;
        QTest::newRow("Boolean to bit array") << "PumpRunning"
                                              << "BitArray" << 2;
        QTest::newRow("bit array to string") << "DriveStatus"
                                             << "String" << 3;
        QTest::newRow("string to float") << "BatchName"
                                         << "Float" << 0;
    }

    void dataTypeSwitchesTheTable()
    {
        QFETCH(QString, name);
        QFETCH(QString, dataType);
        QFETCH(int, view);
        VariableDialog *dialog = open(name);
        chooseDataType(dialog, dataType);
        // The table changes as soon as the type is chosen, before OK.
        QCOMPARE(alarmStack(alarmingTab(dialog))->currentIndex(), view);

        click(dialogButtons(dialog), QDialogButtonBox::Ok);
        QCOMPARE(dataTypeName(variableNamed(*window, name).dataType), dataType);
        // The main window's list must show the new type too, not only the project.
        const QModelIndex cell =
            variableModel(*window)->index(rowOf(*window, name), VariableTableModel::DataTypeColumn);
        QCOMPARE(cell.data().toString(), dataType);
    }

    void excludingDropsTheCategoryAndKeepsTheSettings()
    {
        VariableDialog *dialog = open(QStringLiteral("TankLevel"));
        alarmingTab(dialog)->includeBox()->setChecked(false);
        click(dialogButtons(dialog), QDialogButtonBox::Ok);
        const RefPropertySet &excluded = variableNamed(*window, "TankLevel").properties;
        // The category name decides whether the variable takes part in alarming. Without it no
        // alarm counts as enabled, even though the settings remain.
        QVERIFY(!excluded.hasCategoryName("Alarming"));
        QCOMPARE(VariableTableModel::enabledAlarms(excluded), QStringList());

        dialog = open(QStringLiteral("TankLevel"));
        // The page of an excluded variable is disabled, while the include box stays usable to
        // bring it back.
        QVERIFY(!alarmingTab(dialog)->pageWidget()->isEnabled());
        alarmingTab(dialog)->includeBox()->setChecked(true);
        click(dialogButtons(dialog), QDialogButtonBox::Ok);
        const RefPropertySet &included = variableNamed(*window, "TankLevel").properties;
        QVERIFY(included.hasCategoryName("Alarming"));
        // The limit was not typed in again, so 95 shows that excluding the variable had kept it.
        QCOMPARE(included.doubleValue("Alarming:HiHi:Limit"), std::optional<double>(95.0));
    }

    void invalidNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // Two spaces: a name of blanks alone counts as no name.
        QTest::newRow("empty") << "  "
                               << "The variable needs a name.";
        QTest::newRow("taken") << "PumpSpeed"
                               << "Another variable is already named \"PumpSpeed\".";
    }

    void invalidNameIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const Project before = window->project();
        VariableDialog *dialog = open(QStringLiteral("TankLevel"));
        nameEdit(dialog)->setText(name);
        click(dialogButtons(dialog), QDialogButtonBox::Ok);
        // A refused OK must leave the dialog open, so that the user can correct the name.
        QVERIFY(dialog->isVisible());
        QCOMPARE(messageView(dialog)->texts(), QStringList{message});
        QVERIFY(window->project() == before);

        // Put right, the same dialog applies and the note goes.
        nameEdit(dialog)->setText(QStringLiteral("Tank2"));
        // Apply and not OK, because the message area is read from the still open dialog.
        click(dialogButtons(dialog), QDialogButtonBox::Apply);
        QCOMPARE(messageView(dialog)->texts(), QStringList());
        QVERIFY(rowOf(*window, QStringLiteral("Tank2")) >= 0);
    }

    void helpOpens_data()
    {
        QTest::addColumn<bool>("mode");
        QTest::addColumn<QString>("page");
        QTest::newRow("normal") << false << "/quillet/alarms_page.html";
        QTest::newRow("mode flag") << true << "/brask/alarms_page.html";
    }

    void helpOpens()
    {
        QFETCH(bool, mode);
        QFETCH(QString, page);
        // The flag is part of the setup a window is built with, so the window made by init()
        // cannot be used.
        window = std::make_unique<MainWindow>(buildSetup(mode));
        QVERIFY(window->openFile(writeSample(dir)));
        VariableDialog *dialog = open(QStringLiteral("TankLevel"));
        QPushButton *help = dialogButtons(dialog)->button(QDialogButtonBox::Help);
        // The first tab has no help. The button is enabled when the page's tab is chosen.
        QVERIFY(!help->isEnabled());

        dialog->tabs()->setCurrentIndex(1);
        QVERIFY(help->isEnabled());
        QTest::mouseClick(help, Qt::LeftButton);
        QVERIFY(helpWindow(dialog)->isVisible());
        // Only the end of the path is compared, as the folder before it depends on the build. The
        // leading slash makes the folder name match whole.
        QVERIFY2(helpBrowser(dialog)->source().toLocalFile().endsWith(page),
                 qPrintable(helpBrowser(dialog)->source().toString()));
        QCOMPARE(messageView(dialog)->texts(), QStringList());
    }

    void missingHelpIsReported()
    {
        QTemporaryDir emptyHelp;
        DialogSetup setup = buildSetup();
        // Only the help folder differs from the usual setup, so the page loads and asks for its
        // help as before.
        setup.helpFolder = emptyHelp.path();
        window = std::make_unique<MainWindow>(setup);
        QVERIFY(window->openFile(writeSample(dir)));
        VariableDialog *dialog = open(QStringLiteral("TankLevel"));
        dialog->tabs()->setCurrentIndex(1);
        click(dialogButtons(dialog), QDialogButtonBox::Help);
        // The help window must stay hidden, and the user is told in the message area instead.
        QVERIFY(!helpWindow(dialog)->isVisible());
        QCOMPARE(messageView(dialog)->texts(),
                 QStringList{"The help file \"quillet.chm\" is not installed."});
    }
};

QTEST_MAIN(VariableDialogTest)
#include "VariableDialogTest.moc"
