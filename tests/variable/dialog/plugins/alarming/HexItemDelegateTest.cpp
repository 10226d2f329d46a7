// The mask cells of the bit-array table, edited through the view: the editor
// opens on the mask as an unsigned integer and writes it back whole, into the
// model and on into the host's properties.

#include "AlarmTestSupport.h"

#include "variable/dialog/plugins/alarming/BitArrayAlarmView.h"
#include "variable/dialog/plugins/alarming/HexSpinBox.h"
#include "variable/dialog/plugins/alarming/TableModelBase.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace alarmtest;
using namespace orv::variable::dialog::plugins;

namespace {

// store() shows which is which: column 4 ends up under the InvertMask key and column 5 under
// SelectMask.
constexpr int invertColumn = 4;
constexpr int maskColumn = 5;

} // namespace

class HexItemDelegateTest : public QObject {
    Q_OBJECT

private slots:
    void editMask_data();
    void editMask();
};

void HexItemDelegateTest::editMask_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<quint32>("start");
    QTest::addColumn<int>("backspaces");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("endKey");
    QTest::addColumn<quint32>("written");
    QTest::addColumn<QString>("display");

    // Held as an int because the endKey column is declared int, and QTest requires the streamed
    // type to match the column's.
    const int enter = Qt::Key_Return;
    QTest::newRow("full mask kept")
        << maskColumn << 0xFFFFFFFFu << 0 << "" << enter << 0xFFFFFFFFu << "0xffffffff";
    // 0x80000001 does not fit a signed 32-bit int, so any detour through int on the way would show
    // here.
    QTest::newRow("sign bit kept")
        << invertColumn << 0x80000001u << 0 << "" << enter << 0x80000001u << "0x80000001";
    // The eight backspaces strip 0xffffffff down to 0x. ABCD then reads as 43981, and the cell
    // shows it padded to eight lower-case digits.
    QTest::newRow("short mask typed")
        << maskColumn << 0xFFFFFFFFu << 8 << "ABCD" << enter << 43981u << "0x0000abcd";
    QTest::newRow("full mask typed")
        << invertColumn << 0u << 8 << "ffffffff" << enter << 0xFFFFFFFFu << "0xffffffff";
    // Committing with only 0x left in the editor writes zero, not the old 0x1234.
    QTest::newRow("bare prefix is zero")
        << invertColumn << 0x1234u << 8 << "" << enter << 0u << "0x00000000";
    // The editor holds 0x1 when Escape closes it, and both the model and the stored property keep
    // the starting mask.
    QTest::newRow("escape writes nothing") << maskColumn << 0x12345678u << 8 << "1"
                                           << int(Qt::Key_Escape) << 0x12345678u << "0x12345678";
}

// Seeds the cell through the model, types into the editor the view opens, then reads the result
// back from the model's two roles and from the stored properties.
void HexItemDelegateTest::editMask()
{
    QFETCH(int, column);
    QFETCH(quint32, start);
    QFETCH(int, backspaces);
    QFETCH(QString, typed);
    QFETCH(int, endKey);
    QFETCH(quint32, written);
    QFETCH(QString, display);

    InstalledHost host;
    QWidget window;
    auto *view = new BitArrayAlarmView;
    view->initialize();
    (new QVBoxLayout(&window))->addWidget(view);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAbstractItemModel *model = view->model();
    QVERIFY(model->setData(model->index(0, 0), int(Qt::Checked), Qt::CheckStateRole));
    const QModelIndex cell = model->index(0, column);
    QVERIFY(model->setData(cell, QVariant(start), Qt::EditRole));

    view->edit(cell);
    // indexWidget() returns the open editor, so the cast also proves that the column's delegate
    // made a HexSpinBox.
    auto *editor = qobject_cast<HexSpinBox *>(view->indexWidget(cell));
    QVERIFY(editor);
    QCOMPARE(editor->value(), start);
    // Moves the cursor to the end and drops any selection; with the text selected, the first
    // backspace would erase more than one digit.
    editor->findChild<QLineEdit *>()->end(false);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key(endKey));
    // The delegate may commit and close through the event loop, so this polls until the editor is
    // gone. Reading the model sooner could still find the old mask.
    QTRY_VERIFY(!view->indexWidget(cell));

    QCOMPARE(cell.data(Qt::EditRole).toUInt(), written);
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), display);
    RefPropertySet properties;
    qobject_cast<TableModelBase *>(model)->store(properties);
    const char *key = column == maskColumn ? "Alarming:BitArray:SelectMask"
                                           : "Alarming:BitArray:InvertMask";
    // The comparison is between optionals, so a key that was never written fails even where the
    // expected mask is 0.
    QCOMPARE(properties.uintValue(key), std::optional<std::uint32_t>(written));
}

QTEST_MAIN(HexItemDelegateTest)
#include "HexItemDelegateTest.moc"
