// The bit-array table's columns "Alarm On", "Invert" and "Mask".

#include "TableModelTesting.h"

#include "variable/dialog/plugins/alarming/BitArrayTableModel.h"

#include <QtTest>

using namespace modeltest;
using namespace orv::variable::dialog::plugins;

namespace {

// Checks how a table model shows, edits and flags its extra columns, using a fixture that holds
// the model and a log. Each test function runs once per row of its _data function: the fixture
// first switches an alarm on or off, then cells are written, read or asked for their flags.
// Nothing carries over between runs, because each builds its own ModelFixture. The column and row
// numbers have to match the model's layout, since nothing here looks a column up by its title.
constexpr int alarmOnColumn = 3;
constexpr int invertColumn = 4;
constexpr int maskColumn = 5;
constexpr int bitArrayRow = 0;
constexpr int statusRow = 1;

} // namespace

class BitArrayTableModelTest : public QObject {
    Q_OBJECT

private slots:
    void extraCells_data();
    void extraCells();
    void badStatusRow_data();
    void badStatusRow();
    void extraColumnFlags_data();
    void extraColumnFlags();
};

void BitArrayTableModelTest::extraCells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    // Compared only when the row has a valid value. Rows with an invalid value never call setData,
    // so the false they give here has no effect.
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QVariant>("edit");

    // An invalid value: the cell is only read.
    QTest::newRow("new alarm on") << alarmOnColumn << QVariant() << false << "Any"
                                  << QVariant("Any");
    QTest::newRow("new invert") << invertColumn << QVariant() << false << "0x00000000"
                                << QVariant(0u);
    QTest::newRow("new mask") << maskColumn << QVariant() << false << "0xffffffff"
                              << QVariant(0xFFFFFFFFu);
    QTest::newRow("alarm on") << alarmOnColumn << QVariant("All Set") << true << "All Set"
                              << QVariant("All Set");
    QTest::newRow("mask 0x1F") << maskColumn << QVariant(0x1Fu) << true << "0x0000001f"
                               << QVariant(31u);
    // Written as a signed int, 31 has to come back as an unsigned one: 31 is 0x1f, shown padded to
    // eight digits.
    QTest::newRow("mask from int")
        << maskColumn << QVariant(31) << true << "0x0000001f" << QVariant(31u);
    // 4294967295 is 2^32 - 1, the largest value 32 bits hold and too large for a signed int.
    QTest::newRow("mask of all bits from a 64-bit integer")
        << maskColumn << QVariant(qlonglong(4294967295LL)) << true << "0xffffffff"
        << QVariant(0xFFFFFFFFu);
    QTest::newRow("invert, lowercase digits")
        << invertColumn << QVariant(0xDEADBEEFu) << true << "0xdeadbeef" << QVariant(0xDEADBEEFu);
    // Both letters are hexadecimal digits, yet the text is not taken as 255: the write is refused
    // and the cell keeps the mask of a new alarm.
    QTest::newRow("mask no number")
        << maskColumn << QVariant("ff") << false << "0xffffffff" << QVariant(0xFFFFFFFFu);
}

// The masks show as "0x" and eight hexadecimal digits and are edited as
// unsigned integers; edits announce nothing.
void BitArrayTableModelTest::extraCells()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QString, display);
    QFETCH(QVariant, edit);
    ModelFixture<BitArrayTableModel> f;
    f.enable(bitArrayRow);
    // Emptied after enabling, so that whatever enabling recorded cannot be mistaken for an entry
    // made by the edit.
    f.log.entries.clear();
    const QModelIndex index = f.model.index(bitArrayRow, column);

    if (value.isValid())
        QCOMPARE(f.model.setData(index, value, Qt::EditRole), accepted);
    QCOMPARE(f.log.entries, QStringList());
    QCOMPARE(index.data(Qt::DisplayRole), QVariant(display));
    const QVariant shown = index.data(Qt::EditRole);
    // QVariant compares an int 31 and a uint 31 as equal, so the comparison of values below would
    // not notice a wrong type.
    QCOMPARE(shown.userType(), edit.userType());
    QCOMPARE(shown, edit);
    QVERIFY(!index.data(Qt::ToolTipRole).isValid());
}

void BitArrayTableModelTest::badStatusRow_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("bitArrayShows");

    QTest::newRow("alarm on") << alarmOnColumn << QVariant("All Set") << "Any";
    // The value differs from the bit-array default, so a write that reached the wrong alarm would
    // show as 0x00000007 instead of 0x00000000.
    QTest::newRow("invert") << invertColumn << QVariant(7u) << "0x00000000";
    QTest::newRow("mask") << maskColumn << QVariant(7u) << "0xffffffff";
}

// The bad-status row has nothing in the extra columns and takes nothing,
// neither for itself nor for the bit-array alarm.
void BitArrayTableModelTest::badStatusRow()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QString, bitArrayShows);
    ModelFixture<BitArrayTableModel> f;
    // With its alarm on, the row cannot be refusing the write merely because it is disabled.
    f.enable(statusRow);
    const QModelIndex index = f.model.index(statusRow, column);

    QCOMPARE(f.model.setData(index, value, Qt::EditRole), false);
    QVERIFY(!index.data(Qt::DisplayRole).isValid());
    QVERIFY(!index.data(Qt::EditRole).isValid());
    // Reads the same column one row up, where the untouched bit-array alarm must still show its
    // default.
    QCOMPARE(f.model.index(bitArrayRow, column).data().toString(), bitArrayShows);
}

void BitArrayTableModelTest::extraColumnFlags_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("expected");

    // Editable, but only enabled (and so open to an editor) while the alarm is on.
    QTest::newRow("bit array off") << bitArrayRow << false << 0x03;
    QTest::newRow("bit array on") << bitArrayRow << true << 0x23;
    // The editable bit 0x02 is absent in both states, so enabling the alarm only adds 0x20 to
    // 0x01.
    QTest::newRow("bad status off") << statusRow << false << 0x01;
    QTest::newRow("bad status on") << statusRow << true << 0x21;
}

void BitArrayTableModelTest::extraColumnFlags()
{
    QFETCH(int, row);
    QFETCH(bool, enabled);
    QFETCH(int, expected);
    ModelFixture<BitArrayTableModel> f;
    f.enable(row, enabled);

    for (const int column : {alarmOnColumn, invertColumn, maskColumn})
        QCOMPARE(int(f.model.flags(f.model.index(row, column))), expected);
}

QTEST_MAIN(BitArrayTableModelTest)
#include "BitArrayTableModelTest.moc"
