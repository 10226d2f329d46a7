// The analog table's rows and its columns "Level/Change" and "Deadband/Time".

#include "TableModelTesting.h"

#include "variable/dialog/plugins/alarming/AnalogTableModel.h"

#include <QtTest>

using namespace modeltest;
using namespace orv::variable::dialog::plugins;

namespace {

// Checks the two columns whose meaning depends on the row: a limit and a deadband on rows 0 to 3,
// nothing on the bad-status row, a change and a time on the rate-of-change row. Each data row gets
// its own ModelFixture, so edits never carry over. The tests cover the starting values, what
// setData accepts and stores, and the item flags with the alarm on and off. These constants are
// positions and must follow the model's row and column order.
constexpr int levelColumn = 3;
constexpr int deadbandColumn = 4;
constexpr int statusRow = 4;
constexpr int rocRow = 5;

} // namespace

class AnalogTableModelTest : public QObject {
    Q_OBJECT

private slots:
    void rowDefaults_data();
    void rowDefaults();
    void editExtraColumns_data();
    void editExtraColumns();
    void extraColumnFlags_data();
    void extraColumnFlags();
};

void AnalogTableModelTest::rowDefaults_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("level");
    QTest::addColumn<QVariant>("deadband");

    // The type inside each QVariant is part of the expectation: 1.0 is a double, 1u an unsigned
    // integer, and an empty QVariant means the cell has no value.
    QTest::newRow("HI_HI") << 0 << "HiHi" << QVariant(90.0) << QVariant(1.0);
    QTest::newRow("HI") << 1 << "Hi" << QVariant(75.0) << QVariant(1.0);
    QTest::newRow("LO") << 2 << "Lo" << QVariant(25.0) << QVariant(1.0);
    QTest::newRow("LO_LO") << 3 << "LoLo" << QVariant(10.0) << QVariant(1.0);
    QTest::newRow("bad status") << statusRow << "Status" << QVariant() << QVariant();
    QTest::newRow("rate of change") << rocRow << "ROC" << QVariant(1.0) << QVariant(1u);
}

// Limits, changes and deadbands are doubles, the time an unsigned integer;
// the bad-status row and every other role show nothing.
void AnalogTableModelTest::rowDefaults()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QVariant, level);
    QFETCH(QVariant, deadband);
    ModelFixture<AnalogTableModel> f;

    QCOMPARE(f.cell(row, "Name").data().toString(), name);
    QCOMPARE(f.cell(row, "Enabled").data(Qt::CheckStateRole), QVariant(int(Qt::Unchecked)));
    for (const int role : {int(Qt::DisplayRole), int(Qt::EditRole)}) {
        const std::pair<int, QVariant> cells[] = {{levelColumn, level}, {deadbandColumn, deadband}};
        for (const auto &[column, expected] : cells) {
            const QVariant value = f.model.index(row, column).data(role);
            // Validity comes first, because an empty cell has no type or value to compare.
            QCOMPARE(value.isValid(), expected.isValid());
            if (expected.isValid()) {
                // QVariant equality converts between number types, so 1.0 and 1u could pass as
                // equal. The type needs its own check.
                QCOMPARE(value.userType(), expected.userType());
                QCOMPARE(value, expected);
            }
        }
    }
    // A valid check state would make a view draw a check box in these cells.
    for (const int role : {int(Qt::CheckStateRole), int(Qt::ToolTipRole)}) {
        QVERIFY(!f.model.index(row, levelColumn).data(role).isValid());
        QVERIFY(!f.model.index(row, deadbandColumn).data(role).isValid());
    }
}

void AnalogTableModelTest::editExtraColumns_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QVariant>("expected");

    const int edit = Qt::EditRole;
    QTest::newRow("limit") << 0 << levelColumn << edit << QVariant(95.5) << true << QVariant(95.5);
    // An int is accepted but stored as a double, -12 as -12.0, so the cell keeps its type.
    QTest::newRow("limit from int")
        << 3 << levelColumn << edit << QVariant(-12) << true << QVariant(-12.0);
    QTest::newRow("limit from text")
        << 1 << levelColumn << edit << QVariant("12.5") << true << QVariant(12.5);
    // Text that is no number is refused and the default of 75.0 stays.
    QTest::newRow("limit no number")
        << 1 << levelColumn << edit << QVariant("hoch") << false << QVariant(75.0);
    QTest::newRow("deadband") << 2 << deadbandColumn << edit << QVariant(2.5) << true
                              << QVariant(2.5);
    QTest::newRow("change") << rocRow << levelColumn << edit << QVariant(3.5) << true
                            << QVariant(3.5);
    QTest::newRow("time from int")
        << rocRow << deadbandColumn << edit << QVariant(30) << true << QVariant(30u);
    // 4000000000 is above the largest int, 2147483647, but fits an unsigned one, so the conversion
    // must not go through int.
    QTest::newRow("time beyond int") << rocRow << deadbandColumn << edit << QVariant(4000000000u)
                                     << true << QVariant(4000000000u);
    QTest::newRow("time no number")
        << rocRow << deadbandColumn << edit << QVariant("lang") << false << QVariant(1u);
    QTest::newRow("bad status level")
        << statusRow << levelColumn << edit << QVariant(5.0) << false << QVariant();
    QTest::newRow("bad status deadband")
        << statusRow << deadbandColumn << edit << QVariant(5.0) << false << QVariant();
    QTest::newRow("display role") << 0 << levelColumn << int(Qt::DisplayRole) << QVariant(5.0)
                                  << false << QVariant(90.0);
    // Qt::Checked is a number too and would convert to a deadband. The role, not the value, is
    // what gets it refused.
    QTest::newRow("check state role") << 0 << deadbandColumn << int(Qt::CheckStateRole)
                                      << QVariant(int(Qt::Checked)) << false << QVariant(1.0);
}

// Edits of the extra columns reach the row's alarm and announce nothing.
void AnalogTableModelTest::editExtraColumns()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QVariant, expected);
    ModelFixture<AnalogTableModel> f;
    f.enable(row);
    // Cleared after enabling, so that any entry found below comes from setData.
    f.log.entries.clear();

    const QModelIndex index = f.model.index(row, column);
    QCOMPARE(f.model.setData(index, value, role), accepted);
    QCOMPARE(f.log.entries, QStringList());
    // Read back through the model for refused edits as well, which shows that the old value
    // survived.
    const QVariant shown = index.data(Qt::EditRole);
    QCOMPARE(shown.isValid(), expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(shown.userType(), expected.userType());
        QCOMPARE(shown, expected);
    }
}

void AnalogTableModelTest::extraColumnFlags_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("expected");

    // Qt's flag values add up: 0x01 selectable, 0x02 editable, 0x20 enabled. An alarm that is off
    // leaves 0x01, and one that is on gives 0x20 + 0x02 + 0x01 = 0x23.
    QTest::newRow("level off") << 1 << false << 0x01;
    QTest::newRow("level on") << 1 << true << 0x23;
    QTest::newRow("rate of change off") << rocRow << false << 0x01;
    QTest::newRow("rate of change on") << rocRow << true << 0x23;
    QTest::newRow("bad status off") << statusRow << false << 0x01;
    // 0x21 is enabled and selectable without the editable bit, so switching this alarm on does not
    // open its extra cells.
    QTest::newRow("bad status on") << statusRow << true << 0x21;
}

// The extra cells are editable while their alarm is on, never on the
// bad-status row.
void AnalogTableModelTest::extraColumnFlags()
{
    QFETCH(int, row);
    QFETCH(bool, enabled);
    QFETCH(int, expected);
    ModelFixture<AnalogTableModel> f;
    f.enable(row, enabled);

    // Both columns are held to one expected value, so they must always switch together.
    QCOMPARE(int(f.model.flags(f.model.index(row, levelColumn))), expected);
    QCOMPARE(int(f.model.flags(f.model.index(row, deadbandColumn))), expected);
}

QTEST_MAIN(AnalogTableModelTest)
#include "AnalogTableModelTest.moc"
