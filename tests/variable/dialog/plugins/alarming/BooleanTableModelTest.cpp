// The Boolean table's column "Alarm On".

#include "TableModelTesting.h"

#include "variable/dialog/plugins/alarming/BooleanTableModel.h"

#include <QtTest>

using namespace modeltest;
using namespace orv::variable::dialog::plugins;

namespace {

// Checks one text column of a table model: its default, which writes it takes, and its flags. Each
// data row picks a table row and, where something is to be written, a role and a value; the test
// then compares what the cell shows afterwards. The fixture is built anew for each run, so a
// refused write is seen as the default "High" still standing.
constexpr int alarmOnColumn = 3;
constexpr int booleanRow = 0;
constexpr int statusRow = 1;

} // namespace

class BooleanTableModelTest : public QObject {
    Q_OBJECT

private slots:
    void alarmOn_data();
    void alarmOn();
    void alarmOnFlags_data();
    void alarmOnFlags();
};

void BooleanTableModelTest::alarmOn_data()
{
    QTest::addColumn<int>("row");
    // -1 means that nothing is written. Zero could not serve, because Qt::DisplayRole is 0.
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("shown");

    // Kept as an int because QTest checks each streamed value against its column's type, and the
    // enum itself would not match.
    const int edit = Qt::EditRole;
    QTest::newRow("new") << booleanRow << -1 << QVariant() << false << QVariant("High");
    QTest::newRow("edited") << booleanRow << edit << QVariant("Low") << true << QVariant("Low");
    QTest::newRow("display role refused")
        << booleanRow << int(Qt::DisplayRole) << QVariant("Low") << false << QVariant("High");
    // 2 is Qt::Checked, a valid check state, so the refusal is due to the role and not to the
    // value.
    QTest::newRow("check state refused")
        << booleanRow << int(Qt::CheckStateRole) << QVariant(2) << false << QVariant("High");
    QTest::newRow("bad status shows nothing")
        << statusRow << -1 << QVariant() << false << QVariant();
    QTest::newRow("bad status refuses")
        << statusRow << edit << QVariant("Low") << false << QVariant();
}

// The Boolean alarm's state, shown and edited as text; the edit announces
// nothing; other rows and roles have nothing in the column.
void BooleanTableModelTest::alarmOn()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QVariant, shown);
    ModelFixture<BooleanTableModel> f;
    f.enable(row);
    // Enabling the row comes first and its entries are dropped, leaving the log to the edit alone.
    f.log.entries.clear();
    const QModelIndex index = f.model.index(row, alarmOnColumn);

    if (role >= 0)
        QCOMPARE(f.model.setData(index, value, role), accepted);
    QCOMPARE(f.log.entries, QStringList());
    // One expected value serves both roles, so display and edit must agree; for the status row
    // both have to be invalid.
    QCOMPARE(index.data(Qt::DisplayRole), shown);
    QCOMPARE(index.data(Qt::EditRole), shown);
    QVERIFY(!index.data(Qt::CheckStateRole).isValid());
    QVERIFY(!index.data(Qt::ToolTipRole).isValid());
}

void BooleanTableModelTest::alarmOnFlags_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("expected");

    // Editable, but only enabled (and so open to an editor) while the alarm is on.
    QTest::newRow("Boolean off") << booleanRow << false << 0x03;
    QTest::newRow("Boolean on") << booleanRow << true << 0x23;
    // Lacks the editable bit 0x02, so the cell takes no editor even when 0x21 marks it enabled.
    QTest::newRow("bad status off") << statusRow << false << 0x01;
    QTest::newRow("bad status on") << statusRow << true << 0x21;
}

void BooleanTableModelTest::alarmOnFlags()
{
    QFETCH(int, row);
    QFETCH(bool, enabled);
    QFETCH(int, expected);
    ModelFixture<BooleanTableModel> f;
    f.enable(row, enabled);

    QCOMPARE(int(f.model.flags(f.model.index(row, alarmOnColumn))), expected);
}

QTEST_MAIN(BooleanTableModelTest)
#include "BooleanTableModelTest.moc"
