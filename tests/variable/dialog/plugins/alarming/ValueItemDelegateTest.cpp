// The spin-box editors of the analog table ("Level/Change", "Deadband/Time",
// "Priority"), opened through the view: which editor each row gets, with what
// range, decimals and suffix, and what a commit writes into the model.

#include "AlarmTestSupport.h"

#include "variable/dialog/plugins/alarming/AnalogAlarmView.h"
#include "variable/dialog/plugins/alarming/TableModelBase.h"

#include <QDoubleSpinBox>
#include <QIdentityProxyModel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace alarmtest;
using namespace orv::variable::dialog::plugins;

namespace {

// Rows and columns are addressed by fixed position, so these numbers must follow any reordering in
// the table model. Rows 0 and 1 hold limits, row 4 is the bad-status row, and row 5 holds a change
// in the level column and a time in the deadband column.
constexpr int hiHiRow = 0;
constexpr int hiRow = 1;
constexpr int statusRow = 4;
constexpr int rocRow = 5;
constexpr int levelColumn = 3;
constexpr int deadbandColumn = 4;
constexpr int priorityColumn = 5;

constexpr int doubleType = 1;
constexpr int noType = -1;
const double infinity = std::numeric_limits<double>::infinity();

// An analog table on screen, loaded for a variable of one data type.
struct AnalogTable {
    // The view is initialized before the load, because the data type goes in through its model.
    explicit AnalogTable(int dataTypeCode)
    {
        view = new AnalogAlarmView;
        view->initialize();
        if (dataTypeCode != noType) {
            RefPropertySet properties;
            properties.setDataType(host.context.services().typeHandle(dataTypeCode));
            model()->load(properties);
        }
        (new QVBoxLayout(&window))->addWidget(view);
        window.resize(1000, 300);
        window.show();
    }

    TableModelBase *model() const { return qobject_cast<TableModelBase *>(view->model()); }
    QModelIndex cell(int row, int column) const { return model()->index(row, column); }
    void enable(int row) { model()->setData(cell(row, 0), int(Qt::Checked), Qt::CheckStateRole); }
    QWidget *open(const QModelIndex &index)
    {
        // The view opens its editor as the cell's index widget, so the result is null when no
        // editor was opened. Callers check it before use.
        view->edit(index);
        return view->indexWidget(index);
    }

    // Declared first, so the host is in place before the window and view are built and goes away
    // only after they are destroyed.
    InstalledHost host;
    QWidget window;
    // Not deleted here: adding it to the layout makes the window its parent, and the window
    // deletes it.
    AnalogAlarmView *view;
};

} // namespace

class ValueItemDelegateTest : public QObject {
    Q_OBJECT

private slots:
    void editorOfCell_data();
    void editorOfCell();
    void noEditorOnBadStatusRow_data();
    void noEditorOnBadStatusRow();
    void commit_data();
    void commit();
    void timeBeyondTheEditorOpensAtItsTop();
};

// The range columns are doubles for both editor kinds, so one table serves both. The decimals are
// compared only for a double spin box; the 0 in the integer rows is not checked.
void ValueItemDelegateTest::editorOfCell_data()
{
    QTest::addColumn<int>("dataTypeCode");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("editorClass");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("suffix");

    const QString doubleBox = QStringLiteral("QDoubleSpinBox");
    const QString intBox = QStringLiteral("QSpinBox");
    QTest::newRow("limit, double")
        << doubleType << hiHiRow << levelColumn << doubleBox << -infinity << infinity << 2 << "";
    QTest::newRow("limit, single")
        << 0 << hiRow << levelColumn << doubleBox << -infinity << infinity << 2 << "";
    // For limits the decimals follow the variable's type: codes 1 and 0 above expect 2, the
    // integer codes 2 and 9 expect 0.
    QTest::newRow("limit, 8-bit integer")
        << 2 << hiHiRow << levelColumn << doubleBox << -infinity << infinity << 0 << "";
    QTest::newRow("limit, 64-bit unsigned")
        << 9 << hiRow << levelColumn << doubleBox << -infinity << infinity << 0 << "";
    // Same type code 2 as the 8-bit limit, yet 2 decimals: on this row the variable being an
    // integer does not take the fraction away.
    QTest::newRow("change, integer variable")
        << 2 << rocRow << levelColumn << doubleBox << -infinity << infinity << 2 << "";
    QTest::newRow("deadband") << 2 << hiRow << deadbandColumn << doubleBox << 0.0 << 100.0 << 2
                              << " %";
    // The top is the largest 32-bit int, which a double holds exactly, so comparing it as a double
    // loses nothing.
    QTest::newRow("time") << doubleType << rocRow << deadbandColumn << intBox << 0.0 << 2147483647.0
                          << 0 << "";
    QTest::newRow("priority") << doubleType << statusRow << priorityColumn << intBox << 0.0
                              << 1000.0 << 0 << "";
}

void ValueItemDelegateTest::editorOfCell()
{
    QFETCH(int, dataTypeCode);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, editorClass);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, decimals);
    QFETCH(QString, suffix);

    AnalogTable table(dataTypeCode);
    QVERIFY(QTest::qWaitForWindowExposed(&table.window));
    table.enable(row);
    QWidget *editor = table.open(table.cell(row, column));
    QVERIFY(editor);
    // Compares the exact class name, since the cast below would also accept a subclass.
    QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), editorClass);
    if (auto *box = qobject_cast<QDoubleSpinBox *>(editor)) {
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), maximum);
        QCOMPARE(box->decimals(), decimals);
        QCOMPARE(box->singleStep(), 1.0);
        QCOMPARE(box->suffix(), suffix);
    } else {
        auto *intBox = qobject_cast<QSpinBox *>(editor);
        QCOMPARE(double(intBox->minimum()), minimum);
        QCOMPARE(double(intBox->maximum()), maximum);
        QCOMPARE(intBox->suffix(), suffix);
    }
}

void ValueItemDelegateTest::noEditorOnBadStatusRow_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("Level/Change") << levelColumn;
    QTest::newRow("Deadband/Time") << deadbandColumn;
}

// Asked directly: the model keeps these cells from being edited as well, so
// the view would not ask.
void ValueItemDelegateTest::noEditorOnBadStatusRow()
{
    QFETCH(int, column);

    AnalogTable table(doubleType);
    table.enable(statusRow);
    QAbstractItemDelegate *delegate = table.view->itemDelegateForColumn(column);
    QVERIFY(delegate);
    // The index belongs to the table's own model, so the delegate sees the real bad-status row
    // even when it is handed another model to write to below.
    const QModelIndex cell = table.cell(statusRow, column);
    QVERIFY(!delegate->createEditor(table.view->viewport(), QStyleOptionViewItem(), cell));

    // Nor does a stray editor write anything there, of either kind; the same
    // editor on a level row does.
    struct WriteCounter : QIdentityProxyModel {
        // Counts the attempt and stores nothing. The count therefore shows what the delegate tried
        // to write, whatever the table model would have accepted.
        bool setData(const QModelIndex &, const QVariant &, int) override
        {
            ++writes;
            return false;
        }
        int writes = 0;
    } counter;
    QDoubleSpinBox strayDouble;
    strayDouble.setValue(7.0);
    QSpinBox strayInt;
    strayInt.setValue(7);
    delegate->setModelData(&strayDouble, &counter, cell);
    delegate->setModelData(&strayInt, &counter, cell);
    QCOMPARE(counter.writes, 0);
    // Proves that the zero above is not just a counter that never counts. The count goes from 0 to
    // 1 for the limit column and for the deadband column alike.
    delegate->setModelData(&strayDouble, &counter, table.cell(hiRow, column));
    QCOMPARE(counter.writes, 1);
}

void ValueItemDelegateTest::commit_data()
{
    // The value before is a QVariant so that each case can set the type it needs: double, int or
    // unsigned. An empty typed text means the editor is opened and left untouched.
    QTest::addColumn<int>("dataTypeCode");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("endKey");
    QTest::addColumn<double>("after");

    const int enter = Qt::Key_Return;
    const int escape = Qt::Key_Escape;
    // Opening and leaving a cell writes nothing: the value stays what it was,
    // even where the editor shows it rounded or brought into its range.
    QTest::newRow("limit with more decimals than shown")
        << doubleType << hiHiRow << levelColumn << QVariant(0.004) << "" << enter << 0.004;
    QTest::newRow("limit that is no number")
        << doubleType << hiHiRow << levelColumn << QVariant(qQNaN()) << "" << enter << qQNaN();
    // With two decimals 0.004 shows as 0.00, so typing 0 gives the number already on display. It
    // must still be written, which means that comparing the box's value before and after would not
    // be enough to detect the edit.
    QTest::newRow("limit typed over")
        << doubleType << hiHiRow << levelColumn << QVariant(0.004) << "0" << enter << 0.0;
    QTest::newRow("negative limit")
        << doubleType << hiRow << levelColumn << QVariant(75.0) << "-12.5" << enter << -12.5;
    // The box has no decimals for this type, so the fraction is dropped: 42.7 ends as 42, not
    // rounded to 43.
    QTest::newRow("whole limit of an integer variable")
        << 4 << hiRow << levelColumn << QVariant(75.0) << "42.7" << enter << 42.0;
    QTest::newRow("escape keeps the limit")
        << doubleType << hiRow << levelColumn << QVariant(75.0) << "10" << escape << 75.0;
    QTest::newRow("change") << doubleType << rocRow << levelColumn << QVariant(1.0) << "2.5"
                            << enter << 2.5;
    QTest::newRow("deadband in percent")
        << doubleType << hiRow << deadbandColumn << QVariant(1.0) << "50" << enter << 50.0;
    // 120 lies above the editor's top of 100, so writing back what the box shows would change it.
    QTest::newRow("deadband above 100 kept")
        << doubleType << hiRow << deadbandColumn << QVariant(120.0) << "" << enter << 120.0;
    QTest::newRow("deadband that is no number kept")
        << doubleType << hiRow << deadbandColumn << QVariant(qQNaN()) << "" << enter << qQNaN();
    QTest::newRow("time") << doubleType << rocRow << deadbandColumn << QVariant(1u) << "3600"
                          << enter << 3600.0;
    QTest::newRow("time beyond the editor kept")
        << doubleType << rocRow << deadbandColumn << QVariant(4000000000u) << "" << enter
        << 4000000000.0;
    QTest::newRow("change that is no number kept")
        << doubleType << rocRow << levelColumn << QVariant(qQNaN()) << "" << enter << qQNaN();
    QTest::newRow("priority kept")
        << doubleType << hiRow << priorityColumn << QVariant(7) << "" << enter << 7.0;
    QTest::newRow("priority") << doubleType << hiRow << priorityColumn << QVariant(1) << "1000"
                              << enter << 1000.0;
    // The keys 5, 0, 0 build up 500; the last 0 would make 5000, above the maximum, and is
    // refused. The result is therefore 500, not a value clamped to 1000.
    QTest::newRow("priority cannot exceed 1000")
        << doubleType << hiRow << priorityColumn << QVariant(999) << "5000" << enter << 500.0;
}

void ValueItemDelegateTest::commit()
{
    QFETCH(int, dataTypeCode);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QVariant, before);
    QFETCH(QString, typed);
    QFETCH(int, endKey);
    QFETCH(double, after);

    AnalogTable table(dataTypeCode);
    QVERIFY(QTest::qWaitForWindowExposed(&table.window));
    table.enable(row);
    const QModelIndex cell = table.cell(row, column);
    // The row is enabled first, then the starting value is set through the model, which must
    // accept even NaN and numbers outside the editor's range.
    QVERIFY(table.model()->setData(cell, before, Qt::EditRole));

    QWidget *editor = table.open(cell);
    QVERIFY(editor);
    // The view opens a spin box with its value selected, so typing replaces it.
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key(endKey));
    // The editor need not be gone when the key click returns, so wait for it to close before
    // reading the cell.
    QTRY_VERIFY(!table.view->indexWidget(cell));
    // exact() also tells NaN and the infinities apart.
    QCOMPARE(exact(cell.data(Qt::EditRole).toDouble()), exact(after));
}

// A time above the editor's range (the model holds it unsigned) opens at the
// editor's top rather than wrapped to a negative number and clamped to 0; a
// step down goes on from there.
void ValueItemDelegateTest::timeBeyondTheEditorOpensAtItsTop()
{
    AnalogTable table(doubleType);
    QVERIFY(QTest::qWaitForWindowExposed(&table.window));
    table.enable(rocRow);
    const QModelIndex cell = table.cell(rocRow, deadbandColumn);
    // 4000000000 fits an unsigned 32-bit number but not a signed one, where it would wrap to
    // -294967296.
    QVERIFY(table.model()->setData(cell, QVariant(4000000000u), Qt::EditRole));
    auto *editor = qobject_cast<QSpinBox *>(table.open(cell));
    QVERIFY(editor);
    QCOMPARE(editor->value(), 2147483647);
    // One step down from 2147483647 gives 2147483646. This counts as an edit, so unlike the
    // untouched time in the commit cases, the 4000000000 is replaced.
    QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!table.view->indexWidget(cell));
    QCOMPARE(cell.data(Qt::EditRole), QVariant(2147483646u));
}

// Supplies main() with the application object that widgets need. The test class is declared in
// this source file, so its generated moc code has to be included after it.
QTEST_MAIN(ValueItemDelegateTest)
#include "ValueItemDelegateTest.moc"
