// A user at the page: switching alarms on, editing cells with their own
// editors, the level-order warning coming and going, then the host applying.
// Real widgets on the offscreen platform, driven by mouse and keyboard.

#include "AlarmTestSupport.h"

#include "host/reference/RefHostContext.h"
#include "host/reference/RefHostPageWidget.h"
#include "host/reference/RefMessageArea.h"
#include "host/reference/RefPropertySet.h"
#include "variable/dialog/plugins/alarming/AlarmView.h"
#include "variable/dialog/plugins/alarming/AlarmingPage.h"
#include "variable/dialog/plugins/alarming/DeadbandItemDelegate.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QStackedWidget>
#include <QtTest>

using orv::host::RefHostContext;
using orv::host::RefHostPageWidget;
using orv::host::RefPropertySet;
using orv::variable::dialog::plugins::AlarmingPage;
using orv::variable::dialog::plugins::AlarmView;

namespace {
// Compared word for word with what the message area holds, so a new wording in the page has to be
// repeated here.
const QString levelWarning = "Alarm levels should be HI_HI > HI > LO > LO_LO.";

// Every property of a set as "key=value", in key order.
QStringList contents(const RefPropertySet &set)
{
    // The keys come from the set itself, so each looked-up value exists and is dereferenced
    // without a check.
    QStringList entries;
    for (const std::string &key : set.keys())
        entries << QString::fromStdString(key) + "=" + RefPropertySet::valueText(*set.value(key));
    return entries;
}

// An enabled alarm as the host holds it, with what its table shows.
void putAlarm(RefPropertySet &set, const QString &prefix, const QString &ackType = "Auto")
{
    // No limit, deadband, mask or AlarmOn state is among these values. Tests that need one put it
    // under the same prefix afterwards, before they load the page.
    alarmtest::putCommon(set, prefix, {true, 7, "Tank", ackType, "Hall", "Note", true});
}

// The ways a user leaves an open editor without Escape. openingACellChangesNothing derives the
// value from the last words of its data row's tag.
enum EndOfEdit { pressEnter, pressTab, clickElsewhere };
} // namespace

// Lets a whole property set travel through a test data column and QFETCH by value. The macro has
// to stand outside any namespace and before the first addColumn that names the type.
Q_DECLARE_METATYPE(RefPropertySet)

class AlarmingPageEditingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every test function and every data row, so each row
    // gets its own host, page and empty property set.
    void init();
    void cleanup();
    void analogView();
    void booleanView();
    void bitArrayView();
    void escapeKeepsTheValue();
    void openingACellChangesNothing_data();
    void openingACellChangesNothing();
    void onlyTheLeftButtonToggles_data();
    void onlyTheLeftButtonToggles();
    void maskTypedAsTheEditorOpens();
    void copyAndPasteCells();
    void copyWithAGapIsRefused();
    void clipboardKeysBeforeTheHostsShortcuts();
    void pasteTakesWhatAnEditorCould_data();
    void pasteTakesWhatAnEditorCould();
    void pastedValuesAreRepainted_data();
    void pastedValuesAreRepainted();
    void deadbandReadsBackAsTyped_data();
    void deadbandReadsBackAsTyped();

private:
    // Shows the view the page picks for a variable of type code.
    AlarmView *loadVariable(std::int32_t code);
    // Refers to the view of the latest loadVariable call, so that call has to come first in a
    // test. The index is made anew each time and not kept.
    QModelIndex cell(int row, int column) const { return view->model()->index(row, column); }
    void clickBox(int row, int column);
    // Opens the cell's editor, replaces its text with typed keys, commits.
    void type(int row, int column, const QString &text);
    // Hexadecimal cells keep their "0x": erase the digits, type new ones.
    void typeDigits(int row, int column, const QString &digits);
    // Picks an entry by its visible text, with the arrow keys, and commits it with Return.
    void choose(int row, int column, const QString &choice);
    // Pastes text with Ctrl+V from the cell on.
    void paste(int row, int column, const QString &text);

    // The fixture owns the context and the widget and deletes both. The page is counted by
    // reference and gets released instead.
    RefHostContext *context = nullptr;
    RefHostPageWidget *widget = nullptr;
    AlarmingPage *page = nullptr;
    // Plays the host's stored properties: loadVariable reads the page from it and the tests store
    // back into the same object. Values a test wants loaded must be put here before loadVariable.
    RefPropertySet set;
    // Set by loadVariable to the table the page shows at that moment. It belongs to the page's
    // widget tree and goes with it.
    AlarmView *view = nullptr;
};

// Builds the page in the order a host would: context, page widget, page, reference, then the
// page's own widgets inside the host's widget.
void AlarmingPageEditingTest::init()
{
    context = new RefHostContext;
    widget = new RefHostPageWidget(context);
    page = new AlarmingPage;
    // Pairs with release in cleanup. The reference is taken before createWidget, so the page is
    // held from its first use on.
    page->addRef();
    page->createWidget(widget);
    // Mouse clicks are aimed at cell centres in the viewport and go as far right as column 9, so
    // the window has to be wide enough to show that column.
    widget->resize(1200, 400);
    widget->show();
    // The tests click at positions taken from the cells' rectangles, so the window has to be on
    // screen first. A failure here keeps the test function from running.
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    // One fixture object serves all tests, so the properties of the test before would otherwise
    // still be here.
    set = RefPropertySet();
}

void AlarmingPageEditingTest::cleanup()
{
    // The page goes first, while the widget and context it was built with still exist. The widget
    // follows, and the context last, because the widget was given a pointer to it.
    page->release();
    delete widget;
    delete context;
    // This global still points at the context just deleted. Clearing it keeps a dangling pointer
    // out of the next test.
    orv::variable::dialog::plugins::currentHostContext = nullptr;
}

// The type code decides which table the page shows, so the handle is put into the set before the
// load. The current page of the stack is then the table under test. A cast that fails leaves view
// null.
AlarmView *AlarmingPageEditingTest::loadVariable(std::int32_t code)
{
    set.setDataType(context->services().typeHandle(code));
    page->load(&set);
    auto *stack = widget->findChild<QStackedWidget *>();
    return view = qobject_cast<AlarmView *>(stack->currentWidget());
}

// A click inverts the box, so the result depends on its former state: a second click on the same
// cell switches it off again.
void AlarmingPageEditingTest::clickBox(int row, int column)
{
    // The box sits in the middle of the cell.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(cell(row, column)).center());
}

// The cell's alarm has to be switched on first, or no editor opens. A failed QVERIFY2 returns from
// this helper alone; the calling test is marked as failed but by default runs on.
void AlarmingPageEditingTest::type(int row, int column, const QString &text)
{
    view->edit(cell(row, column));
    QWidget *editor = view->indexWidget(cell(row, column));
    QVERIFY2(editor, "no editor opened");
    // Selects the old text, so that the first typed key replaces it and the new text is not
    // appended.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits and closes through a queued call.
    QTRY_VERIFY(!view->indexWidget(cell(row, column)));
}

// Differs from type() in how the old value goes: it is erased from the right and not selected as a
// whole, since the prefix cannot be typed over. With empty digits the editor is committed holding
// its bare prefix.
void AlarmingPageEditingTest::typeDigits(int row, int column, const QString &digits)
{
    view->edit(cell(row, column));
    QWidget *editor = view->indexWidget(cell(row, column));
    QVERIFY2(editor, "no editor opened");
    // Puts the cursor behind the last digit. A mask shows eight digits, so ten Backspaces erase
    // them all and the two left over run into the prefix.
    QTest::keyClick(editor, Qt::Key_End);
    for (int i = 0; i < 10; ++i) // more than the digits: the prefix stays
        QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, digits);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!view->indexWidget(cell(row, column)));
}

// Works on cells whose editor is a combo box; with another editor the cast gives null and the
// check below reports it. The alarm has to be enabled here too.
void AlarmingPageEditingTest::choose(int row, int column, const QString &choice)
{
    view->edit(cell(row, column));
    auto *combo = qobject_cast<QComboBox *>(view->indexWidget(cell(row, column)));
    QVERIFY2(combo, "no choice list opened");
    // findText gives -1 for a text that is not offered. Checking that first matters, because the
    // loops below would otherwise aim at an index that stands for no entry.
    const int target = combo->findText(choice);
    QVERIFY2(target >= 0, qPrintable(choice));
    // At most one of the two loops runs: Down if the entry lies below the current one, Up if
    // above, neither if it is already chosen.
    while (combo->currentIndex() < target)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > target)
        QTest::keyClick(combo, Qt::Key_Up);
    // Return ends the edit even when no arrow key was needed, so the editor closes in every case.
    QTest::keyClick(combo, Qt::Key_Return);
    QTRY_VERIFY(!view->indexWidget(cell(row, column)));
}

// Columns used here: 0 switches the alarm on, 2 is the name, 3 the limit, 4 the deadband, 5 the
// priority, 6 the acknowledgement type, 7 the area, 8 the description and 9 the log box. In row 5,
// rate of change, column 3 holds the change and column 4 the time.
void AlarmingPageEditingTest::analogView()
{
    loadVariable(4); // a signed 16-bit integer
    QCOMPARE(view->model()->columnCount(), 10);

    // Both alarms are needed for the order check that follows, and their cells open editors only
    // once they are on.
    clickBox(0, 0); // HI_HI on
    clickBox(1, 0); // HI on
    QCOMPARE(cell(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(context->messages().messages().isEmpty());

    // HI_HI still has its default limit, 90 as copyAndPasteCells reads it. A HI of 95 breaks the
    // order and 70 restores it.
    type(1, 3, "95"); // HI above HI_HI
    // The warning does not hold the value back: the cell keeps 95.
    QCOMPARE(cell(1, 3).data().toDouble(), 95.0);
    // The whole list is compared, so a second message or a doubled warning would fail as well.
    QCOMPARE(context->messages().messages().values(), QStringList{levelWarning});
    type(1, 3, "70");
    QVERIFY(context->messages().messages().isEmpty());

    type(0, 2, "Tank overflow");
    type(0, 4, "2.5"); // deadband, percent
    type(0, 5, "500"); // priority
    choose(0, 6, "Manual");
    type(0, 7, "Hall 3");
    type(0, 8, "Level too high");
    // The box starts out checked, so one click leaves AllowLog false, as checked after the store.
    clickBox(0, 9); // Log? off
    clickBox(5, 0); // rate of change on
    type(5, 3, "4.5");
    type(5, 4, "30");
    // Out of the integer type's range: the warning is back, and stays advice.
    type(0, 3, "40000");
    // 40000 is still above HI's 70, so the order is kept and the range alone brings the warning: a
    // signed 16-bit integer ends at 32767.
    QCOMPARE(context->messages().messages().values(), QStringList{levelWarning});

    // Everything typed above reaches the property set only with this call; until then the edits
    // live in the page.
    page->store(&set, true);
    QCOMPARE(set.boolValue("Alarming:HiHi:Enabled"), std::optional<bool>(true));
    QCOMPARE(set.stringValue("Alarming:HiHi:Name"), std::optional<std::string>("Tank overflow"));
    // Priority is read as a signed and ROCTime, further down, as an unsigned integer. The stored
    // type is part of what the host expects, so the getters are not interchangeable.
    QCOMPARE(set.intValue("Alarming:HiHi:Priority"), std::optional<std::int32_t>(500));
    QCOMPARE(set.stringValue("Alarming:HiHi:AckType"), std::optional<std::string>("Manual"));
    QCOMPARE(set.stringValue("Alarming:HiHi:Area"), std::optional<std::string>("Hall 3"));
    QCOMPARE(set.stringValue("Alarming:HiHi:Description"),
             std::optional<std::string>("Level too high"));
    QCOMPARE(set.boolValue("Alarming:HiHi:AllowLog"), std::optional<bool>(false));
    QCOMPARE(set.doubleValue("Alarming:HiHi:Limit"), std::optional<double>(40000.0));
    // Optionals are compared exactly, without the tolerance QCOMPARE has for plain doubles. The
    // expected value is therefore formed by the same product as the page's and not written as
    // 0.025.
    QCOMPARE(set.doubleValue("Alarming:HiHi:Deadband"), std::optional<double>(2.5 * 0.01));
    QCOMPARE(set.doubleValue("Alarming:Hi:Limit"), std::optional<double>(70.0));
    // LO was never switched on: its Enabled is written as false and, as the next check shows, its
    // limit is not written at all.
    QCOMPARE(set.boolValue("Alarming:Lo:Enabled"), std::optional<bool>(false));
    QVERIFY(!set.contains("Alarming:Lo:Limit"));
    QCOMPARE(set.doubleValue("Alarming:ROC:ROCChange"), std::optional<double>(4.5));
    QCOMPARE(set.uintValue("Alarming:ROC:ROCTime"), std::optional<std::uint32_t>(30));
    // The Boolean alarm does not appear in the analog table, yet the store switches it off too.
    QCOMPARE(set.boolValue("Alarming:Boolean:Enabled"), std::optional<bool>(false));
}

// This table has no deadband. Column 3 chooses the state that raises the alarm and the priority is
// in column 4, one to the left of the analog table's.
void AlarmingPageEditingTest::booleanView()
{
    loadVariable(10);
    QCOMPARE(view->model()->columnCount(), 9);
    // A disabled alarm's cells do not open editors.
    view->edit(cell(0, 3));
    // The same cell opens its editor a few lines further down, after the alarm is on, so it is the
    // disabled state that prevents it here.
    QVERIFY(!view->indexWidget(cell(0, 3)));

    clickBox(0, 0);
    choose(0, 3, "Low");
    type(0, 4, "12");
    clickBox(1, 0); // bad status on
    type(1, 2, "Pump status");

    page->store(&set, true);
    QCOMPARE(set.boolValue("Alarming:Boolean:Enabled"), std::optional<bool>(true));
    QCOMPARE(set.stringValue("Alarming:Boolean:AlarmOn"), std::optional<std::string>("Low"));
    QCOMPARE(set.intValue("Alarming:Boolean:Priority"), std::optional<std::int32_t>(12));
    QCOMPARE(set.boolValue("Alarming:Status:Enabled"), std::optional<bool>(true));
    QCOMPARE(set.stringValue("Alarming:Status:Name"), std::optional<std::string>("Pump status"));
    // An alarm of the analog table is written as off when a Boolean variable is stored.
    QCOMPARE(set.boolValue("Alarming:HiHi:Enabled"), std::optional<bool>(false));
}

// Column 3 chooses the state, column 4 is the invert mask, 5 the select mask and 6 the priority,
// which makes two columns more than the Boolean table.
void AlarmingPageEditingTest::bitArrayView()
{
    loadVariable(13);
    QCOMPARE(view->model()->columnCount(), 11);
    clickBox(0, 0);
    choose(0, 3, "All");
    typeDigits(0, 4, "1fz"); // the z is refused
    // The typed 1f is shown padded to eight digits, in lower case and behind the prefix.
    QCOMPARE(cell(0, 4).data().toString(), QString("0x0000001f"));
    typeDigits(0, 5, "ffff00001"); // a ninth digit is refused
    // The first eight digits, ffff0000, stay as they are. The extra 1 is dropped and does not push
    // the others to the left.
    QCOMPARE(cell(0, 5).data(Qt::EditRole).toUInt(), 0xffff0000u);
    // A bare prefix commits as 0.
    typeDigits(0, 5, "");
    QCOMPARE(cell(0, 5).data(Qt::EditRole).toUInt(), 0u);
    // Upper-case digits give the same number as lower-case ones. The mask was 0 before, so the
    // stored value below can only come from this edit.
    typeDigits(0, 5, "FFFF0000");
    type(0, 6, "1000");

    page->store(&set, true);
    QCOMPARE(set.stringValue("Alarming:BitArray:AlarmOn"), std::optional<std::string>("All"));
    QCOMPARE(set.uintValue("Alarming:BitArray:InvertMask"), std::optional<std::uint32_t>(0x1fu));
    QCOMPARE(set.uintValue("Alarming:BitArray:SelectMask"),
             std::optional<std::uint32_t>(0xffff0000u));
    QCOMPARE(set.intValue("Alarming:BitArray:Priority"), std::optional<std::int32_t>(1000));
}

// The set holds no name for this alarm, so the cell shows the default "Lo". That default has to be
// back after Escape, although other text was typed into the editor.
void AlarmingPageEditingTest::escapeKeepsTheValue()
{
    loadVariable(1);
    clickBox(2, 0);
    const QModelIndex name = cell(2, 2);
    view->edit(name);
    QWidget *editor = view->indexWidget(name);
    QVERIFY(editor);
    QTest::keyClicks(editor, "changed");
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!view->indexWidget(name));
    QCOMPARE(name.data().toString(), QString("Lo"));
}

// Builds 27 rows, nine cells times three ways to leave the editor. Most of the cells hold values
// that their editors cannot show as stored, such as NaN or a text missing from the choices, and a
// careless commit would overwrite them.
void AlarmingPageEditingTest::openingACellChangesNothing_data()
{
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<RefPropertySet>("stored");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    RefPropertySet analog;
    for (const char *prefix : {"Alarming:HiHi", "Alarming:Hi"}) {
        putAlarm(analog, prefix);
        analog.putDouble(std::string(prefix) + ":Limit", qQNaN());
        analog.putDouble(std::string(prefix) + ":Deadband", qQNaN());
    }
    // Differs from the choice "Auto" only in the case of its first letter, so a comparison that
    // ignores case would show up here. The limit and deadband of this row are ordinary numbers.
    putAlarm(analog, "Alarming:Lo", "auto"); // not among the host's choices
    analog.putDouble("Alarming:Lo:Limit", 25.0);
    analog.putDouble("Alarming:Lo:Deadband", 0.01);
    putAlarm(analog, "Alarming:ROC");
    analog.putDouble("Alarming:ROC:ROCChange", qQNaN());
    // Fits an unsigned 32-bit integer, which ends at 4294967295, but not a signed one, which ends
    // at 2147483647.
    analog.putUInt("Alarming:ROC:ROCTime", 4000000000u); // beyond the editor's range
    RefPropertySet boolean;
    putAlarm(boolean, "Alarming:Boolean");
    boolean.putString("Alarming:Boolean:AlarmOn", "Sideways");
    RefPropertySet bitArray;
    putAlarm(bitArray, "Alarming:BitArray");
    bitArray.putString("Alarming:BitArray:AlarmOn", "Some");
    bitArray.putUInt("Alarming:BitArray:InvertMask", 0x1fu);
    bitArray.putUInt("Alarming:BitArray:SelectMask", 0xffu);

    // The struct refers to the sets above and does not copy them. Each one is copied into the test
    // data when it is streamed into a row, so the rows outlive this function.
    const struct {
        const char *name;
        int typeCode;
        const RefPropertySet &stored;
        int row;
        int column;
    } cells[] = {
        {"limit no number", 1, analog, 1, 3},
        {"deadband no number", 1, analog, 1, 4},
        {"change no number", 1, analog, 5, 3},
        {"time beyond range", 1, analog, 5, 4},
        {"priority", 1, analog, 1, 5},
        {"unlisted ack type", 1, analog, 2, 6},
        {"unlisted Boolean state", 10, boolean, 0, 3},
        {"unlisted bit state", 13, bitArray, 0, 3},
        {"mask", 13, bitArray, 0, 4},
    };
    // The last words of a tag are read back by the test to choose how the edit ends. Renaming a
    // tag changes what its row does.
    for (const auto &c : cells) {
        QTest::addRow("%s, Enter", c.name) << c.typeCode << c.stored << c.row << c.column;
        QTest::addRow("%s, Tab", c.name) << c.typeCode << c.stored << c.row << c.column;
        QTest::addRow("%s, click elsewhere", c.name) << c.typeCode << c.stored << c.row << c.column;
    }
}

// A cell opened and left without an edit leaves every property as it was,
// however its editor shows the value.
void AlarmingPageEditingTest::openingACellChangesNothing()
{
    QFETCH(int, typeCode);
    QFETCH(RefPropertySet, stored);
    QFETCH(int, row);
    QFETCH(int, column);
    const QString tag = QTest::currentDataTag();
    // A tag that ends with neither "Enter" nor "Tab" falls through to the click.
    const EndOfEdit end = tag.endsWith("Enter") ? pressEnter
                          : tag.endsWith("Tab") ? pressTab
                                                : clickElsewhere;

    set = stored;
    loadVariable(typeCode);
    // What the page writes of these properties without any edit.
    page->store(&set, true);
    // Taken after a first store and not from the loaded set, because storing adds entries the set
    // lacked, such as Enabled=false for other alarms. Texts are compared because NaN is unequal to
    // itself, so a comparison of the numbers would fail even when nothing had changed.
    const QStringList before = contents(set);

    // Widgets get the keyboard focus only in an active window, and leaving an editor by Tab or by
    // a click elsewhere depends on focus moving.
    QVERIFY(QTest::qWaitForWindowActive(widget));
    view->setCurrentIndex(cell(row, column));
    view->edit(cell(row, column));
    QWidget *editor = view->indexWidget(cell(row, column));
    QVERIFY2(editor, "no editor opened");
    // No branch types anything into the editor. The click goes to column 1 of the same row, which
    // is not one of the check box columns and so toggles nothing.
    if (end == pressEnter)
        QTest::keyClick(editor, Qt::Key_Return);
    else if (end == pressTab)
        QTest::keyClick(editor, Qt::Key_Tab);
    else
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(cell(row, 1)).center());
    QTRY_VERIFY(!view->indexWidget(cell(row, column)));

    page->store(&set, true);
    QCOMPARE(contents(set), before);
    QVERIFY(context->messages().messages().isEmpty());
}

// Crosses three mouse buttons with the two check box columns, 0 and 9. The button is carried as an
// int and cast back in the test.
void AlarmingPageEditingTest::onlyTheLeftButtonToggles_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("toggled");

    QTest::newRow("left, Enabled") << int(Qt::LeftButton) << 0 << true;
    QTest::newRow("left, Log?") << int(Qt::LeftButton) << 9 << true;
    QTest::newRow("right, Enabled") << int(Qt::RightButton) << 0 << false;
    QTest::newRow("right, Log?") << int(Qt::RightButton) << 9 << false;
    QTest::newRow("middle, Enabled") << int(Qt::MiddleButton) << 0 << false;
    QTest::newRow("middle, Log?") << int(Qt::MiddleButton) << 9 << false;
}

// The alarm starts out enabled and logged, so a click that toggles leaves false and one that is
// ignored leaves true. Hence the expected value is the negation of the column.
void AlarmingPageEditingTest::onlyTheLeftButtonToggles()
{
    QFETCH(int, button);
    QFETCH(int, column);
    QFETCH(bool, toggled);
    putAlarm(set, "Alarming:Hi");
    set.putDouble("Alarming:Hi:Limit", 75.0);
    set.putDouble("Alarming:Hi:Deadband", 0.01);
    loadVariable(1);

    QTest::mouseClick(view->viewport(), Qt::MouseButton(button), {},
                      view->visualRect(cell(1, column)).center());
    page->store(&set, true);
    const char *key = column == 0 ? "Alarming:Hi:Enabled" : "Alarming:Hi:AllowLog";
    QCOMPARE(set.boolValue(key), std::optional<bool>(!toggled));
}

// Digits typed into a mask editor that has just opened replace the digits
// shown, behind the "0x" that stays.
void AlarmingPageEditingTest::maskTypedAsTheEditorOpens()
{
    // An empty set is loaded, so both masks start from the page's defaults.
    loadVariable(13);
    clickBox(0, 0);
    for (int column : {4, 5}) {
        view->edit(cell(0, column));
        QWidget *editor = view->indexWidget(cell(0, column));
        QVERIFY2(editor, "no editor opened");
        // Nothing is selected or erased first, unlike in typeDigits. If the old digits stayed, the
        // select mask, whose default fills all eight, would refuse these two.
        QTest::keyClicks(editor, "1f");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!view->indexWidget(cell(0, column)));
    }
    page->store(&set, true);
    QCOMPARE(set.uintValue("Alarming:BitArray:InvertMask"), std::optional<std::uint32_t>(0x1fu));
    QCOMPARE(set.uintValue("Alarming:BitArray:SelectMask"), std::optional<std::uint32_t>(0x1fu));
}

// Ctrl+C copies the selected cells for a spreadsheet; Ctrl+V pastes from the
// current cell on, and the host's message area tells how many values the
// cells refused, until the next paste.
void AlarmingPageEditingTest::copyAndPasteCells()
{
    loadVariable(1);
    clickBox(0, 0);
    clickBox(1, 0);
    type(0, 2, "Tank");
    type(0, 4, "2.5");
    // The keys are sent to the table itself; the cell editors used above are closed by now.
    view->setFocus();
    view->selectionModel()->select(QItemSelection(cell(0, 2), cell(0, 5)),
                                   QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // Cells are separated by tabs and the row ends with a line feed. The limit and priority are
    // defaults, and the deadband is copied in percent, as typed, not as the stored fraction.
    QCOMPARE(QApplication::clipboard()->text(), QString("Tank\t90\t2.5\t1\n"));

    // Pasted into HI: its limit now equals HI_HI's.
    view->setCurrentIndex(cell(1, 2));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cell(1, 2).data().toString(), QString("Tank"));
    // The order asks for strictly greater limits, so 90 against 90 already breaks it.
    QCOMPARE(context->messages().messages().values(), QStringList{levelWarning});

    // For name, limit, deadband and priority in turn: "Pump" and 3 are taken, "hoch" is no number
    // and 5000 is refused as a priority, which makes two refusals. The good values of a row are
    // kept even if others fail.
    QApplication::clipboard()->setText("Pump\thoch\t3\t5000\n");
    view->setCurrentIndex(cell(1, 2));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    const QString refused = "2 pasted value(s) refused: their cells are unchanged.";
    // Searched for, not compared with the whole list, because the level warning may stand beside
    // it.
    QVERIFY(context->messages().messages().values().contains(refused));

    // The paste goes to cell (1, 2) again, which is still the current one. One accepted value is
    // enough to take the refusal message away.
    QApplication::clipboard()->setText("Pump 2\n");
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!context->messages().messages().values().contains(refused));

    page->store(&set, true);
    QCOMPARE(set.stringValue("Alarming:Hi:Name"), std::optional<std::string>("Pump 2"));
    QCOMPARE(set.doubleValue("Alarming:Hi:Limit"), std::optional<double>(90.0));
    // From the 3 percent of the second paste. Limit and priority still carry what the first paste
    // brought, 90 and 1, as the second paste's values for them were refused.
    QCOMPARE(set.doubleValue("Alarming:Hi:Deadband"), std::optional<double>(0.03));
    QCOMPARE(set.intValue("Alarming:Hi:Priority"), std::optional<std::int32_t>(1));
}

// The current cell is where pasted text starts, and the table needs the focus to get the key.
void AlarmingPageEditingTest::paste(int row, int column, const QString &text)
{
    QApplication::clipboard()->setText(text);
    view->setFocus();
    view->setCurrentIndex(cell(row, column));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
}

// A selection with a gap (Ctrl+click) is not copied, as spreadsheets do: a
// paste of it would have to clear the cells between. The user learns why.
void AlarmingPageEditingTest::copyWithAGapIsRefused()
{
    for (const char *prefix : {"Alarming:HiHi", "Alarming:Hi", "Alarming:Lo", "Alarming:LoLo"})
        putAlarm(set, prefix);
    loadVariable(1);
    page->store(&set, true);
    const QStringList before = contents(set);
    // A marker: if the refused copy wrote anything, even an empty text, the check further down
    // would not find it.
    QApplication::clipboard()->setText("kept");
    view->setFocus();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell(0, 2)).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view->visualRect(cell(1, 8)).center());
    // Makes sure the Ctrl+click added a second cell. With one cell selected, the copy would be
    // allowed and the test would prove nothing.
    QCOMPARE(view->selectionModel()->selectedIndexes().size(), 2);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
    const QString refused = "Only cells that form one rectangle can be copied: nothing was copied.";
    QCOMPARE(context->messages().messages().values(), QStringList{refused});

    // Pasting an empty clipboard must neither clear the name in row 2 nor change any other
    // property.
    QApplication::clipboard()->clear();
    view->setCurrentIndex(cell(2, 2));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    page->store(&set, true);
    QCOMPARE(contents(set), before);
    // The next copy of one rectangle is taken, and the message goes.
    view->selectionModel()->select(QItemSelection(cell(0, 2), cell(1, 2)),
                                   QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // Two rows of one column: no tab, and a line feed after each row.
    QCOMPARE(QApplication::clipboard()->text(), QString("Tank\nTank\n"));
    QCOMPARE(context->messages().messages().values(), QStringList());
}

// A host whose own Copy and Paste actions have Ctrl+C and Ctrl+V: while the
// table has the focus the keys are the table's; elsewhere the host's.
void AlarmingPageEditingTest::clipboardKeysBeforeTheHostsShortcuts()
{
    // Qt asks the focused widget whether it wants a key before a matching shortcut fires. The
    // table has to claim the keys there, or these window-wide actions would swallow them.
    QAction hostCopy(widget);
    hostCopy.setShortcut(QKeySequence::Copy);
    QAction hostPaste(widget);
    hostPaste.setShortcut(QKeySequence::Paste);
    widget->addAction(&hostCopy);
    widget->addAction(&hostPaste);
    QSignalSpy hostCopied(&hostCopy, &QAction::triggered);
    QSignalSpy hostPasted(&hostPaste, &QAction::triggered);
    loadVariable(1);
    clickBox(0, 0);
    clickBox(1, 0);

    view->setFocus();
    view->selectionModel()->select(cell(0, 2), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // The default name, since nothing was loaded for this alarm.
    QCOMPARE(QApplication::clipboard()->text(), QString("HiHi\n"));
    view->setCurrentIndex(cell(1, 2));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cell(1, 2).data().toString(), QString("HiHi"));
    // Neither action may fire, although the keys did their work in the table.
    QCOMPARE(hostCopied.count() + hostPasted.count(), 0);

    // With the focus on the page's check box, the same key reaches the host's action. This also
    // proves that the action was able to fire all along.
    auto *box = widget->findChild<QCheckBox *>();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(hostPasted.count(), 1);
}

// The column "stored" is the text of the property after the store: the pasted value where it is
// taken, the former or default one where it is refused.
void AlarmingPageEditingTest::pasteTakesWhatAnEditorCould_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("refused");

    QTest::newRow("ack type offered") << 1 << 0 << 6 << "Manual"
                                      << "Alarming:HiHi:AckType"
                                      << "Manual" << false;
    QTest::newRow("ack type not offered") << 1 << 0 << 6 << "Bogus"
                                          << "Alarming:HiHi:AckType"
                                          << "Auto" << true;
    // The only row for HI, whose alarm the test stores with the type "Legacy". A value already
    // stored counts as a choice, although the host does not offer it.
    QTest::newRow("ack type not offered but stored") << 1 << 1 << 6 << "Legacy"
                                                     << "Alarming:Hi:AckType"
                                                     << "Legacy" << false;
    QTest::newRow("alarm on not offered") << 10 << 0 << 3 << "Sideways"
                                          << "Alarming:Boolean:AlarmOn"
                                          << "High" << true;
    QTest::newRow("alarm on offered") << 10 << 0 << 3 << "Low"
                                      << "Alarming:Boolean:AlarmOn"
                                      << "Low" << false;
    QTest::newRow("bit-array alarm on not offered") << 13 << 0 << 3 << "Some"
                                                    << "Alarming:BitArray:AlarmOn"
                                                    << "Any" << true;
    // With type code 6 the limit takes whole numbers only. 12.7 is refused, neither cut to 12 nor
    // rounded to 13, and 90 stays.
    QTest::newRow("fraction for a whole limit") << 6 << 0 << 3 << "12.7"
                                                << "Alarming:HiHi:Limit"
                                                << "90" << true;
    QTest::newRow("whole limit") << 6 << 0 << 3 << "12"
                                 << "Alarming:HiHi:Limit"
                                 << "12" << false;
    // The stored double is the one nearest to 12.7; its text with 17 significant digits is what is
    // compared here.
    QTest::newRow("fraction for a double limit") << 1 << 0 << 3 << "12.7"
                                                 << "Alarming:HiHi:Limit"
                                                 << "12.699999999999999" << false;
}

// A pasted value goes through the rules of the cell's editor: its choices,
// whole numbers where it takes only those. What no editor could write is
// refused, counted, and leaves the stored value.
void AlarmingPageEditingTest::pasteTakesWhatAnEditorCould()
{
    QFETCH(int, code);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(bool, refused);
    // Keeps the first two parts of the key: "Alarming:HiHi:AckType" gives "Alarming:HiHi", the
    // alarm that has to be enabled for the paste.
    const QString prefix = key.section(':', 0, 1);
    putAlarm(set, prefix, prefix == "Alarming:Hi" ? "Legacy" : "Auto");
    // The 90 is what the row with the refused fraction expects to find again.
    set.putDouble("Alarming:HiHi:Limit", 90);
    set.putDouble("Alarming:HiHi:Deadband", 0.01);
    loadVariable(code);

    paste(row, column, text);
    page->store(&set, true);
    QCOMPARE(RefPropertySet::valueText(*set.value(key.toStdString())), stored);
    const QString message = "1 pasted value(s) refused: their cells are unchanged.";
    // Checks both directions: the message has to be there for a refused value and absent for an
    // accepted one.
    QCOMPARE(context->messages().messages().values().contains(message), refused);
}

// Covers cells of all three tables with properties of their own: levels, deadband, time, state and
// mask.
void AlarmingPageEditingTest::pastedValuesAreRepainted_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");

    QTest::newRow("level") << 1 << 0 << 3 << "80";
    QTest::newRow("deadband") << 1 << 0 << 4 << "3";
    QTest::newRow("time") << 1 << 5 << 4 << "30";
    QTest::newRow("alarm on") << 10 << 0 << 3 << "Low";
    QTest::newRow("mask") << 13 << 0 << 5 << "0x1f";
}

// Ctrl+V shows the new values at once, also in the columns whose model
// announces no change of its own.
void AlarmingPageEditingTest::pastedValuesAreRepainted()
{
    QFETCH(int, code);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    // Enables one alarm for every row of the data at once; the loaded type decides which of them
    // is shown.
    for (const char *prefix :
         {"Alarming:HiHi", "Alarming:ROC", "Alarming:Boolean", "Alarming:BitArray"})
        putAlarm(set, prefix);
    loadVariable(code);
    view->setFocus();
    view->setCurrentIndex(cell(row, column));

    // Adds up the regions painted in the viewport. Its filter returns false, so the events go on
    // to the table and it paints as usual.
    struct PaintSpy : QObject {
        QRegion painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } spy;
    // Paints still pending from the load are worked off before the filter is installed. Otherwise
    // they could cover the cell and hide a missing repaint.
    QCoreApplication::processEvents();
    view->viewport()->installEventFilter(&spy);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    // No message means that the value was accepted, so there is a change to be painted.
    QCOMPARE(context->messages().messages().values(), QStringList());
    const QRect shown = view->visualRect(cell(row, column));
    // An update is painted later from the event loop, so the check waits up to a second for the
    // whole cell to be covered.
    QTRY_VERIFY_WITH_TIMEOUT(spy.painted.contains(shown), 1000);
}

void AlarmingPageEditingTest::deadbandReadsBackAsTyped_data()
{
    // For example, 7 percent is stored as 0.07, and 0.07 times 100 gives 7.000000000000001 in
    // doubles.
    QTest::addColumn<QString>("typed");
    // Each of these comes back from its fraction with noise in the last digit.
    for (const char *percent : {"7", "14", "28", "29", "55", "56", "57", "58", "0.3"})
        QTest::newRow(percent) << QString::fromLatin1(percent);
}

// A deadband typed in percent is stored as a fraction and read back times
// 100; the page shows it as typed, and a store of the unchanged page writes
// the very fraction it read.
void AlarmingPageEditingTest::deadbandReadsBackAsTyped()
{
    QFETCH(QString, typed);
    putAlarm(set, "Alarming:HiHi");
    loadVariable(1);
    type(0, 4, typed);
    page->store(&set, true);
    const std::optional<double> fraction = set.doubleValue("Alarming:HiHi:Deadband");
    // An exact comparison, so the page has to form the fraction by this very product.
    QCOMPARE(fraction, std::optional<double>(typed.toDouble() * 0.01));

    // Loads the set the page has just written, so the text below comes from the stored fraction
    // and not from the typed number.
    page->load(&set);
    const auto *delegate =
        qobject_cast<const orv::variable::dialog::plugins::DeadbandItemDelegate *>(
            view->itemDelegateForColumn(4));
    QVERIFY(delegate);
    // The C locale fixes the decimal point, so "0.3 %" is expected whatever the system's language.
    QCOMPARE(delegate->shownText(cell(0, 4), QLocale::c()), typed + " %");
    page->store(&set, true);
    // If the page rounded the value for display and stored the rounded one, the last digit could
    // differ here.
    QCOMPARE(set.doubleValue("Alarming:HiHi:Deadband"), fraction);
}

// Makes the QApplication that real widgets need. The moc include after it is required because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(AlarmingPageEditingTest)
#include "AlarmingPageEditingTest.moc"
