// The analog table's level-order check and the warning it posts in the host
// dialog's message area.

#include "TableModelTesting.h"

#include "host/reference/RefMessageArea.h"
#include "variable/dialog/WideText.h"
#include "variable/dialog/plugins/alarming/AnalogTableModel.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include <limits>

using namespace modeltest;
using namespace orv::variable::dialog::plugins;
using orv::host::MessageCall;

namespace {

// Column and row numbers of the analog table as the model lays it out. Rows 0 to 3 are the levels
// HI_HI, HI, LO and LO_LO, followed by the two rows named here; column 0 holds the Enabled check
// box.
constexpr int levelColumn = 3;
constexpr int deadbandColumn = 4;
constexpr int priorityColumn = 5;
constexpr int logColumn = 9;
constexpr int statusRow = 4;
constexpr int rocRow = 5;

// Serves both as the expected message and as the source text GermanTranslator looks for, so it has
// to match the model's wording exactly.
const QString warning = QStringLiteral("Alarm levels should be HI_HI > HI > LO > LO_LO.");
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Adds to the shared model fixture what these tests repeat: loading a variable type, editing a
// limit through the model, and spelling out an expected entry of the message area's history.
struct Fixture : ModelFixture<AnalogTableModel> {
    orv::host::RefMessageArea &messages() { return host.context.messages(); }

    // The variable's type as a load learns it; the host holds no alarm.
    void loadType(std::int32_t code)
    {
        alarmtest::RefPropertySet set;
        set.setDataType(host.context.services().typeHandle(code));
        model.load(set);
    }

    // Passes on the model's own verdict, so callers can tell a refused edit from an accepted one
    // that posted nothing.
    bool setLimit(int row, const QVariant &limit)
    {
        return model.setData(model.index(row, levelColumn), limit, Qt::EditRole);
    }

    // The text defaults to the warning for removals too, because the history records a withdrawn
    // message together with its text.
    MessageCall call(const char *operation, int handle, const QString &text = warning) const
    {
        return {QString::fromLatin1(operation), handle, text, page};
    }
};

// Out of order: HI_HI 10 below HI 75, both on, as the host holds them.
alarmtest::RefPropertySet outOfOrderLevels()
{
    alarmtest::RefPropertySet set;
    // The first pair names its type in full because the element type of the braced list is deduced
    // from it; the second can then be a bare pair of braces.
    for (const auto &[prefix, limit] :
         {std::pair<QString, double>{"Alarming:HiHi", 10.0}, {"Alarming:Hi", 75.0}}) {
        alarmtest::putCommon(set, prefix, {true, 1, "", "Auto", "", "", true});
        set.putDouble((prefix + ":Limit").toStdString(), limit);
        set.putDouble((prefix + ":Deadband").toStdString(), 0.01);
    }
    return set;
}

// Gives the warning in another language, with letters beyond ASCII.
class GermanTranslator : public QTranslator {
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        if (warning == QLatin1String(sourceText))
            return QStringLiteral("Grenzwerte müssen fallen: HI_HI > HI > LO > LO_LO (温度).");
        // A null string means no translation here, and Qt falls back to the source text.
        return QString();
    }
    // The base class calls itself empty as long as no translation file is loaded. This one carries
    // its text in code, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

// A host whose message area hands out handles from 0 on: 0 is a posted
// message like any other.
class ZeroBasedContext : public orv::host::RefHostContext {
public:
    class Messages : public orv::variable::dialog::MessageArea {
    public:
        std::int32_t addMessage(orv::variable::dialog::Page *,
                                const orv::tesk::DLLWString &text) override
        {
            posted.insert(next, orv::variable::dialog::fromWide(text));
            // Returns the handle before counting on, so the first message gets 0 and the second 1.
            return next++;
        }
        void removeMessage(orv::variable::dialog::Page *, std::int32_t handle) override
        {
            // Logged whether or not the handle is posted, so withdrawing a message that does not
            // exist would show up in the list.
            removed << handle;
            posted.remove(handle);
        }
        std::int32_t next = 0;
        QMap<int, QString> posted;
        QList<int> removed;
    };

    // Replaces just the message area; the rest of the context stays that of the reference host.
    orv::variable::dialog::MessageArea &messageArea() override { return zeroBased; }
    Messages zeroBased;
};

} // namespace

// The checks run as a side effect of setData() on the model. Each test therefore edits cells and
// then looks at two places that must agree: the messages held by the host and the handle the model
// reports through warningId(), which is -1 while no warning is posted.
class LevelOrderWarningTest : public QObject {
    Q_OBJECT

private slots:
    void levelOrder_data();
    void levelOrder();
    void oneWarningAtATime();
    void warningWithHandleZero();
    void whatRunsTheCheck_data();
    void whatRunsTheCheck();
    void storeWritesLevelsOutOfOrder();
    void withoutHostContext();
    void translatedWarningKeepsItsLetters();
};

void LevelOrderWarningTest::levelOrder_data()
{
    QTest::addColumn<int>("typeCode");
    // One limit per level in row order, HI_HI first, the same order as the letters in the enabled
    // column.
    QTest::addColumn<QVector<double>>("limits");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<bool>("rateOfChangeOn");
    QTest::addColumn<bool>("warned");

    // enabled: one letter per level from HI_HI to LO_LO, x for on.
    const QVector<double> defaults{90, 75, 25, 10};
    QTest::newRow("defaults") << 1 << defaults << "xxxx" << false << false;
    QTest::newRow("new table") << 1 << defaults << "...." << false << false;
    QTest::newRow("HI above HI_HI")
        << 1 << QVector<double>{90, 95, 25, 10} << "xx.." << false << true;
    // 90 against 90 fails because the order is strict.
    QTest::newRow("equal limits") << 1 << QVector<double>{90, 90, 25, 10} << "xx.." << false
                                  << true;
    QTest::newRow("LO_LO above LO")
        << 1 << QVector<double>{90, 75, 25, 30} << "..xx" << false << true;
    // The enabled levels are compared across the disabled ones between them: HI_HI at 5 is not
    // above LO_LO at 10.
    QTest::newRow("HI_HI below LO_LO")
        << 1 << QVector<double>{5, 75, 25, 10} << "x..x" << false << true;
    // HI at 95 is out of order but switched off, so only 90 > 25 is tested, and that holds.
    QTest::newRow("disabled level between")
        << 1 << QVector<double>{90, 95, 25, 10} << "x.x." << false << false;
    QTest::newRow("one level") << 1 << QVector<double>{90, 95, 25, 10} << ".x.." << false << false;
    // With a single level on there is no order to break, so this warning comes from the range
    // alone: 300 lies above the 255 that passes two rows down.
    QTest::newRow("above the type's range")
        << 3 << QVector<double>{300, 75, 25, 10} << "x..." << false << true;
    QTest::newRow("below the type's range")
        << 3 << QVector<double>{90, 75, 25, -1} << "...x" << false << true;
    // Both bounds belong to the range: 255 and 0 pass, while 300 and -1 in the rows above do not.
    QTest::newRow("at the type's bounds")
        << 3 << QVector<double>{255, 75, 25, 0} << "x..x" << false << false;
    QTest::newRow("signed 16 bit, -32768")
        << 4 << QVector<double>{90, 75, 25, -32768} << "xxxx" << false << false;
    // A limit that is no number breaks neither rule, and the remaining levels still fall: 75 > 25
    // > 10.
    QTest::newRow("no number passes")
        << 1 << QVector<double>{notANumber, 75.0, 25.0, 10.0} << "xxxx" << false << false;
    // HI is skipped, not treated as a fresh start: LO at 95 is still measured against HI_HI at 90
    // and fails. Comparing direct neighbours only would miss this, as any comparison with NaN is
    // false.
    QTest::newRow("levels below no number still ordered")
        << 1 << QVector<double>{90.0, notANumber, 95.0, 10.0} << "xxx." << false << true;
    // The rate-of-change row is on with 1000, far above HI_HI at 90, and must not count as a
    // level.
    QTest::newRow("rate of change takes no part") << 1 << defaults << "x..." << true << false;
}

// The enabled levels must fall strictly from HI_HI to LO_LO and lie within
// the range of the variable's type.
void LevelOrderWarningTest::levelOrder()
{
    QFETCH(int, typeCode);
    QFETCH(QVector<double>, limits);
    QFETCH(QString, enabled);
    QFETCH(bool, rateOfChangeOn);
    QFETCH(bool, warned);
    Fixture f;
    f.loadType(typeCode);

    // Limits go in before any level is switched on. Enabling a row runs the check again, so what
    // remains posted at the end reflects the last state and not a half-filled table.
    for (int row = 0; row < 4; ++row)
        QVERIFY(f.setLimit(row, limits[row]));
    if (rateOfChangeOn) {
        f.enable(rocRow);
        QVERIFY(f.setLimit(rocRow, 1000.0));
    }
    for (int row = 0; row < 4; ++row)
        if (enabled[row] == 'x')
            f.enable(row);

    // At most one message may stand, however many checks ran on the way here, and its key must be
    // the handle the model kept.
    const QMap<int, QString> posted = f.messages().messages();
    QCOMPARE(posted.size(), warned ? 1 : 0);
    QCOMPARE(f.model.warningId(), warned ? posted.firstKey() : -1);
    if (warned) {
        QCOMPARE(posted.first(), warning);
        // The message must belong to the model's own page, not merely exist somewhere in the host.
        QCOMPARE(f.messages().pageOf(posted.firstKey()), f.page);
    }
}

// Each failing check replaces the warning, a passing one withdraws it.
void LevelOrderWarningTest::oneWarningAtATime()
{
    Fixture f;
    f.loadType(1);
    f.enable(0);
    f.enable(1);
    // Enabling two levels that are in order runs the check twice and must leave no trace, not even
    // a withdrawal.
    QCOMPARE(f.messages().history(), QList<MessageCall>());

    QVERIFY(f.setLimit(1, 95.0));
    // Still out of order: the standing warning is withdrawn and posted anew under handle 2,
    // although its text has not changed.
    QVERIFY(f.setLimit(1, 96.0));
    QCOMPARE(f.model.warningId(), 2);
    QCOMPARE(f.messages().messages().keys(), QList<int>{2});
    QVERIFY(f.setLimit(1, 75.0));
    // Another passing check with nothing posted; the expected history below has no second removal
    // for it.
    f.enable(2);

    // The old message goes before the new one comes, so the host never shows two.
    const QList<MessageCall> expected{f.call("addMessage", 1), f.call("removeMessage", 1),
                                      f.call("addMessage", 2), f.call("removeMessage", 2)};
    QCOMPARE(f.messages().history(), expected);
    QCOMPARE(f.model.warningId(), -1);
}

// Handle 0 must count as a posted warning. Code that took 0 for none would leave the message
// standing and post a second one beside it.
void LevelOrderWarningTest::warningWithHandleZero()
{
    Fixture f;
    ZeroBasedContext host;
    // The model looks up the current host when it posts, so swapping the pointer after the fixture
    // is built is enough to redirect the warnings.
    currentHostContext = &host;
    f.enable(0);
    f.enable(1);
    QVERIFY(f.setLimit(1, 95.0));
    QCOMPARE(f.model.warningId(), 0);
    QCOMPARE(host.zeroBased.posted.keys(), QList<int>{0});

    // The next check withdraws handle 0 before it posts again.
    QVERIFY(f.setLimit(1, 96.0));
    QCOMPARE(host.zeroBased.removed, QList<int>{0});
    QCOMPARE(f.model.warningId(), 1);
    QVERIFY(f.setLimit(1, 75.0));
    // The parentheses keep the comma inside the braces from splitting the macro's argument.
    QCOMPARE(host.zeroBased.removed, (QList<int>{0, 1}));
    QVERIFY(host.zeroBased.posted.isEmpty());
    QCOMPARE(f.model.warningId(), -1);
}

// Each row makes one edit on a table loaded out of order, so a warning appears exactly when that
// edit ran the check.
void LevelOrderWarningTest::whatRunsTheCheck_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("checked");

    const int edit = Qt::EditRole;
    const int check = Qt::CheckStateRole;
    // 10 is the limit HI_HI was loaded with, so setting a value runs the check even when it
    // changes nothing.
    QTest::newRow("level edit") << 0 << levelColumn << edit << QVariant(10.0) << true;
    // The rate of change is no part of the order, yet editing its value or toggling it runs the
    // check on the levels.
    QTest::newRow("change edit") << rocRow << levelColumn << edit << QVariant(2.0) << true;
    QTest::newRow("bad status toggled") << statusRow << 0 << check << QVariant(2) << true;
    QTest::newRow("rate of change toggled") << rocRow << 0 << check << QVariant(2) << true;
    // LO is switched off here, while HI_HI and HI stay on and out of order, so the warning is due.
    QTest::newRow("level toggled off") << 2 << 0 << check << QVariant(0) << true;
    QTest::newRow("deadband edit") << 0 << deadbandColumn << edit << QVariant(2.0) << false;
    QTest::newRow("time edit") << rocRow << deadbandColumn << edit << QVariant(30) << false;
    // The text is not a number, so the model refuses it, and a refused edit runs no check.
    QTest::newRow("refused level edit") << 0 << levelColumn << edit << QVariant("hoch") << false;
    // Row and column alone do not decide: the same column runs the check for a level but not for
    // the bad status row.
    QTest::newRow("bad status level edit")
        << statusRow << levelColumn << edit << QVariant(1.0) << false;
    QTest::newRow("priority edit") << 0 << priorityColumn << edit << QVariant(3) << false;
    QTest::newRow("Log? toggled") << 0 << logColumn << check << QVariant(0) << false;
    // The Enabled column counts as toggled through the check-state role only.
    QTest::newRow("Enabled through edit role") << 2 << 0 << edit << QVariant(true) << false;
}

// Out-of-order levels loaded from the host stay unreported until an Enabled
// cell is toggled or a "Level/Change" value is set.
void LevelOrderWarningTest::whatRunsTheCheck()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, checked);
    Fixture f;
    f.model.load(outOfOrderLevels());
    // Loading must be silent, or the message count below would say nothing about the edit.
    QCOMPARE(f.messages().history(), QList<MessageCall>());

    // The result is ignored on purpose, since some rows are edits the model turns down.
    f.model.setData(f.model.index(row, column), value, role);
    QCOMPARE(f.messages().messages().size(), checked ? 1 : 0);
}

// The warning is advice: the levels are stored as entered.
void LevelOrderWarningTest::storeWritesLevelsOutOfOrder()
{
    Fixture f;
    f.model.load(outOfOrderLevels());
    // HI goes from 75 to 95, further above HI_HI at 10, which brings up the warning that loading
    // did not.
    QVERIFY(f.setLimit(1, 95.0));
    QCOMPARE(f.messages().messages().size(), 1);

    alarmtest::RefPropertySet stored;
    f.model.store(stored);
    QCOMPARE(stored.doubleValue("Alarming:HiHi:Limit"), std::optional<double>(10.0));
    QCOMPARE(stored.doubleValue("Alarming:Hi:Limit"), std::optional<double>(95.0));
    // Storing neither withdraws the warning nor posts it again.
    QCOMPARE(f.messages().messages().size(), 1);
}

// Before a page has recorded its host, the check posts nothing and holds
// no handle: once the host is there, the next check posts the one warning
// and withdraws nothing it never posted.
void LevelOrderWarningTest::withoutHostContext()
{
    Fixture f;
    // Kept so that the fixture's host can be put back halfway through.
    orv::variable::dialog::HostContext *const host = currentHostContext;
    currentHostContext = nullptr;
    f.enable(0);
    f.enable(1);
    QVERIFY(f.setLimit(1, 95.0));
    // The check failed but had nowhere to post, so the model must not record a handle for it.
    QCOMPARE(f.model.warningId(), -1);

    currentHostContext = host;
    QVERIFY(f.setLimit(1, 96.0));
    // A single entry under handle 1 proves both points: no removal came first, and the earlier
    // failed check was not posted late.
    QCOMPARE(f.messages().history(), QList<MessageCall>{f.call("addMessage", 1)});
    QCOMPARE(f.model.warningId(), 1);
}

// The warning reaches the host in the translator's words, letter for letter.
void LevelOrderWarningTest::translatedWarningKeepsItsLetters()
{
    // Declared before the fixture, so it outlives the model that asks for the translation.
    GermanTranslator translator;
    QCoreApplication::installTranslator(&translator);
    Fixture f;
    f.enable(0);
    f.enable(1);
    f.setLimit(1, 95.0);
    // The text is translated when the warning is posted, so the message already in the host keeps
    // its German wording after this. Removing the translator before the comparison keeps it out of
    // later tests even if this one fails.
    QCoreApplication::removeTranslator(&translator);

    // The ü would survive a Latin-1 conversion and the two Chinese characters would not, so a
    // narrow step on the way to the host cannot go unnoticed.
    QCOMPARE(f.messages().messages().values(),
             QStringList{"Grenzwerte müssen fallen: HI_HI > HI > LO > LO_LO (温度)."});
}

QTEST_MAIN(LevelOrderWarningTest)
#include "LevelOrderWarningTest.moc"
