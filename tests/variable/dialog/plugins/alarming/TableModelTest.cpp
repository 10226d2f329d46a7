// What the four alarm tables share: the column layout, the common cells with
// their roles, flags and signals, and loading and storing every row.

#include "MarkingTranslator.h"
#include "TableModelTesting.h"

#include "tests/host/JournalQTest.h"
#include "variable/dialog/plugins/alarming/AnalogTableModel.h"
#include "variable/dialog/plugins/alarming/BadStatusAlarm.h"
#include "variable/dialog/plugins/alarming/BitArrayTableModel.h"
#include "variable/dialog/plugins/alarming/BooleanTableModel.h"
#include "variable/dialog/plugins/alarming/DefaultTableModel.h"
#include "variable/dialog/plugins/alarming/ExtraColumnTitles.h"

#include <QCoreApplication>
#include <QtTest>

#include <memory>

using namespace modeltest;
using namespace orv::variable::dialog::plugins;

using alarmtest::MarkingTranslator;

namespace {

// The data functions that loop over this list run their cases against each table. A name added
// here also needs a branch in makeModel, which otherwise gives the default table.
const QStringList modelNames{"analog", "Boolean", "bit array", "default"};

std::unique_ptr<TableModelBase> makeModel(const QString &name)
{
    if (name == "analog")
        return std::make_unique<AnalogTableModel>();
    if (name == "Boolean")
        return std::make_unique<BooleanTableModel>();
    if (name == "bit array")
        return std::make_unique<BitArrayTableModel>();
    return std::make_unique<DefaultTableModel>();
}

// In the order of the columns. Tables with extra columns insert them after "Name", so the tests
// look a common cell up by its title and not by a fixed number.
const QStringList commonTitles{"Enabled",  "Type", "Name",        "Priority",
                               "Ack Type", "Area", "Description", "Log?"};

// Counts its destruction, so that a test sees which alarms a model deleted.
class CountedAlarm : public BadStatusAlarm {
public:
    // The member is a reference bound to the caller's counter, so the counter must outlive the
    // alarm and the model that owns it.
    CountedAlarm(const QString &key, int &deleted)
        : BadStatusAlarm(false, key, 1, "Auto", "", "", true), deleted(deleted)
    {
    }
    // Runs when the model deletes the alarm through a pointer to its base class, which is how the
    // count sees it.
    ~CountedAlarm() override { ++deleted; }

private:
    int &deleted;
};

// A model whose rows a test sets, with extra columns given as an array.
class RowsModel : public TableModelBase {
public:
    // Passes the titles and their number on with no parent object. The using declaration below
    // makes setAlarms callable from the test.
    RowsModel(const QString *extraTitles, int count) : TableModelBase(extraTitles, count, nullptr)
    {
    }
    using TableModelBase::setAlarms;
};

} // namespace

// Most slots work on a ModelFixture, which owns the model under test and logs its signals as texts
// in log.entries. Where a _data slot exists, it spreads the cases over the tables, and the test
// slot then checks what the cell shows, what the alarm behind it holds and which signals were
// logged.
class TableModelTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void freshCells_data();
    void freshCells();
    void editCommonCells_data();
    void editCommonCells();
    void flagsFollowEnabled_data();
    void flagsFollowEnabled();
    void foreignIndices_data();
    void foreignIndices();
    void loadAndStoreEveryRow_data();
    void loadAndStoreEveryRow();
    void titlesTranslated();
    void replacingRows();
};

void TableModelTest::layout_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("titles");
    // In row order. Other tests rely on these positions, for example Rate of Change being the
    // analog table's row 5.
    QTest::addColumn<QStringList>("types");

    // The meta object reports a class name with its namespaces, so the expected names need them
    // too.
    const QString ns = QStringLiteral("orv::variable::dialog::plugins::");
    QTest::newRow("analog") << "analog" << ns + "AnalogTableModel"
                            << QStringList{"Enabled",       "Type",     "Name",     "Level/Change",
                                           "Deadband/Time", "Priority", "Ack Type", "Area",
                                           "Description",   "Log?"}
                            << QStringList{"HI_HI", "HI",         "LO",
                                           "LO_LO", "Bad Status", "Rate of Change"};
    QTest::newRow("Boolean") << "Boolean" << ns + "BooleanTableModel"
                             << QStringList{"Enabled",  "Type",        "Name",
                                            "Alarm On", "Priority",    "Ack Type",
                                            "Area",     "Description", "Log?"}
                             << QStringList{"Boolean", "Bad Status"};
    QTest::newRow("bit array") << "bit array" << ns + "BitArrayTableModel"
                               << QStringList{"Enabled", "Type",        "Name",     "Alarm On",
                                              "Invert",  "Mask",        "Priority", "Ack Type",
                                              "Area",    "Description", "Log?"}
                               << QStringList{"BitArray", "Bad Status"};
    // No extra columns and one row: the smallest table, with only what the others have in common.
    QTest::newRow("default") << "default" << ns + "DefaultTableModel" << commonTitles
                             << QStringList{"Bad Status"};
}

// Columns, their titles and the rows' types; sections beyond the columns and
// the rows' headers are Qt's.
void TableModelTest::layout()
{
    QFETCH(QString, model);
    QFETCH(QString, className);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, types);
    ModelFixture<TableModelBase> f(makeModel(model));

    // Pins the name in the meta object, which anything that looks a class up by its name depends
    // on, as inherits() does in the next check.
    QCOMPARE(QString::fromLatin1(f.model.metaObject()->className()), className);
    QCOMPARE(f.model.inherits("orv::variable::dialog::plugins::TableModelBase"), true);
    QCOMPARE(f.model.columnCount(), titles.size());
    QStringList shown;
    for (int c = 0; c < f.model.columnCount(); ++c)
        shown << f.model.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(shown, titles);

    QCOMPARE(f.model.rowCount(), types.size());
    QCOMPARE(f.model.alarmCount(), types.size());
    QStringList rowTypes;
    for (int row = 0; row < f.model.rowCount(); ++row) {
        // The Type column must show what the alarm in the same row reports, which ties the row
        // numbers to the order of alarms().
        QCOMPARE(f.model.alarms()[row]->typeName(), f.model.index(row, 1).data().toString());
        rowTypes << f.model.index(row, 1).data().toString();
    }
    QCOMPARE(rowTypes, types);

    // The base class of Qt numbers sections from 1. With ten columns, section 10 gives 11, section
    // -1 gives 0, and the header of row 0 gives 1.
    const int beyond = f.model.columnCount();
    QCOMPARE(f.model.headerData(beyond, Qt::Horizontal), QVariant(beyond + 1));
    QCOMPARE(f.model.headerData(-1, Qt::Horizontal), QVariant(0));
    QCOMPARE(f.model.headerData(0, Qt::Vertical), QVariant(1));
    // Column 0 has a title, but only for the display role; other roles must return nothing.
    QVERIFY(!f.model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void TableModelTest::freshCells_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    // One case is written once and applied to every table, which makes 48 rows from the twelve
    // cases and four tables.
    struct Case {
        const char *name;
        const char *title;
        int role;
        QVariant expected;
    };
    // An expected QVariant() means that the cell returns nothing for the role. That differs from
    // the QString() expected for Area and Description, which is a valid, empty text.
    const Case cases[] = {
        {"Enabled shows no text", "Enabled", Qt::DisplayRole, QVariant()},
        {"Enabled edits no text", "Enabled", Qt::EditRole, QVariant()},
        {"Enabled unchecked", "Enabled", Qt::CheckStateRole, int(Qt::Unchecked)},
        {"Log? shows no text", "Log?", Qt::DisplayRole, QVariant()},
        {"Log? checked", "Log?", Qt::CheckStateRole, int(Qt::Checked)},
        {"Priority", "Priority", Qt::DisplayRole, 1},
        {"Priority edited as int", "Priority", Qt::EditRole, 1},
        {"Ack Type", "Ack Type", Qt::EditRole, QStringLiteral("Auto")},
        {"Area empty", "Area", Qt::DisplayRole, QString()},
        {"Description empty", "Description", Qt::DisplayRole, QString()},
        {"Name no check state", "Name", Qt::CheckStateRole, QVariant()},
        {"Name no tool tip", "Name", Qt::ToolTipRole, QVariant()},
    };
    // The row names join both parts, as in "analog: Priority", so that a failure tells the table
    // and the case.
    for (const QString &model : modelNames)
        for (const Case &c : cases)
            QTest::addRow("%s: %s", qPrintable(model), c.name)
                << model << c.title << c.role << c.expected;
}

// Every row of a new model, in the common columns.
void TableModelTest::freshCells()
{
    QFETCH(QString, model);
    QFETCH(QString, title);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    ModelFixture<TableModelBase> f(makeModel(model));

    for (int row = 0; row < f.model.rowCount(); ++row) {
        const QVariant value = f.cell(row, title).data(role);
        // Validity is compared first, and the type and value only for cells that are meant to
        // return something.
        QCOMPARE(value.isValid(), expected.isValid());
        if (expected.isValid()) {
            // Comparing QVariants can convert between types, so an int 1 equals a double 1.0. The
            // separate check catches a cell that changes its type, on which the choice of an
            // editor depends.
            QCOMPARE(value.userType(), expected.userType());
            QCOMPARE(value, expected);
        }
    }
}

void TableModelTest::editCommonCells_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("enabledBefore");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    // What setData returns, not whether the value was kept: a priority out of range is dropped,
    // yet setData returns true and reports the cell as changed.
    QTest::addColumn<bool>("accepted");
    // The role the cell is read with afterwards. It can differ from the role written: Enabled set
    // through the edit role is read back as a check state.
    QTest::addColumn<int>("readRole");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QStringList>("signalLog");

    // Short names for the expected signals. The loop at the end turns them into log texts, as
    // these contain the row and column, which depend on the table.
    enum Signals { none, cellChanged, toggledOn, toggledOff };
    struct Case {
        const char *name;
        bool enabledBefore;
        const char *title;
        int role;
        QVariant value;
        bool accepted;
        int readRole;
        QVariant expected;
        Signals emitted;
    };
    const int edit = Qt::EditRole;
    const int check = Qt::CheckStateRole;
    const QVariant checked = int(Qt::Checked);
    const QVariant unchecked = int(Qt::Unchecked);
    const QVariant partial = int(Qt::PartiallyChecked);
    // A dropped priority leaves the 1 of a new alarm. The range is checked before rounding: 1000.4
    // would round to the permitted 1000 and is dropped all the same, while 500.5 becomes 501.
    // Setting Enabled through the edit role reports just a changed cell; only the check state role
    // brings the layout signals and alarmEnabled.
    const Case cases[] = {
        {"name", true, "Name", edit, QStringLiteral("Kessel 7"), true, Qt::DisplayRole,
         QStringLiteral("Kessel 7"), cellChanged},
        {"type", true, "Type", edit, QStringLiteral("X"), true, Qt::DisplayRole,
         QStringLiteral("X"), cellChanged},
        {"ack type", true, "Ack Type", edit, QStringLiteral("Manual"), true, edit,
         QStringLiteral("Manual"), cellChanged},
        {"area", true, "Area", edit, QStringLiteral("Nord"), true, edit, QStringLiteral("Nord"),
         cellChanged},
        {"description", true, "Description", edit, QStringLiteral("Überdruck 温度"), true,
         Qt::DisplayRole, QStringLiteral("Überdruck 温度"), cellChanged},
        {"priority 0", true, "Priority", edit, 0, true, edit, 0, cellChanged},
        {"priority 1000", true, "Priority", edit, 1000, true, edit, 1000, cellChanged},
        {"priority as text", true, "Priority", edit, QStringLiteral("500"), true, edit, 500,
         cellChanged},
        {"priority 500.5 as text rounded", true, "Priority", edit, QStringLiteral("500.5"), true,
         edit, 501, cellChanged},
        {"priority 7.4 as text rounded", true, "Priority", edit, QStringLiteral("7.4"), true, edit,
         7, cellChanged},
        {"priority 1e3 as text", true, "Priority", edit, QStringLiteral("1e3"), true, edit, 1000,
         cellChanged},
        {"priority 1000.4 dropped", true, "Priority", edit, 1000.4, true, edit, 1, cellChanged},
        {"priority 1001 dropped", true, "Priority", edit, 1001, true, edit, 1, cellChanged},
        {"priority -1 dropped", true, "Priority", edit, -1, true, edit, 1, cellChanged},
        {"priority beyond int dropped", true, "Priority", edit, 4294967297.0, true, edit, 1,
         cellChanged},
        {"priority no number dropped", true, "Priority", edit, QStringLiteral("hoch"), true, edit,
         1, cellChanged},
        {"Enabled through edit role", false, "Enabled", edit, true, true, check, checked,
         cellChanged},
        {"Log? through edit role", true, "Log?", edit, false, true, check, unchecked, cellChanged},
        {"Enabled checked", false, "Enabled", check, checked, true, check, checked, toggledOn},
        {"Enabled unchecked", true, "Enabled", check, unchecked, true, check, unchecked,
         toggledOff},
        {"Enabled partially checked is off", true, "Enabled", check, partial, true, check,
         unchecked, toggledOff},
        {"Log? unchecked", true, "Log?", check, unchecked, true, check, unchecked, cellChanged},
        {"Log? partially checked is off", true, "Log?", check, partial, true, check, unchecked,
         cellChanged},
        {"check state on Name refused", true, "Name", check, checked, false, Qt::CheckStateRole,
         QVariant(), none},
        {"tool tip refused", true, "Name", Qt::ToolTipRole, QStringLiteral("x"), false,
         Qt::ToolTipRole, QVariant(), none},
    };
    for (const QString &model : modelNames) {
        // Built only to ask for its number of rows and the places of its columns; the test itself
        // makes a new model.
        const std::unique_ptr<TableModelBase> shape = makeModel(model);
        // The last row, so that the row of the signals is not 0 by chance
        // (the default table has one row only).
        const int row = shape->rowCount() - 1;
        for (const Case &c : cases) {
            // Row and column as the log writes them: the Name cell in the last analog row is
            // "5,2".
            const QString cell = QStringLiteral("%1,%2").arg(row).arg(columnOf(*shape, c.title));
            QStringList log;
            switch (c.emitted) {
            case none:
                break;
            case cellChanged:
                // Both corners are the same cell, and arg() replaces both places of %1, which
                // gives "dataChanged 5,2-5,2".
                log << QStringLiteral("dataChanged %1-%1").arg(cell);
                break;
            case toggledOn:
            case toggledOff:
                // Toggling the check box alters the flags of the other cells in the row as well,
                // so the whole layout is announced and not one cell. alarmEnabled must come last.
                log << "layoutAboutToBeChanged"
                    << "layoutChanged"
                    << QStringLiteral("alarmEnabled %1 %2")
                           .arg(row)
                           .arg(c.emitted == toggledOn ? "true" : "false");
                break;
            }
            QTest::addRow("%s: %s", qPrintable(model), c.name)
                << model << row << c.enabledBefore << c.title << c.role << c.value << c.accepted
                << c.readRole << c.expected << log;
        }
    }
}

// An edit of a common cell reaches the alarm (or is dropped) and tells the
// view what changed.
void TableModelTest::editCommonCells()
{
    QFETCH(QString, model);
    QFETCH(int, row);
    QFETCH(bool, enabledBefore);
    QFETCH(QString, title);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(int, readRole);
    QFETCH(QVariant, expected);
    QFETCH(QStringList, signalLog);
    ModelFixture<TableModelBase> f(makeModel(model));
    // Set directly on the alarm and not through the model, so that no signal enters the log before
    // the edit under test.
    f.model.alarms()[row]->setEnabled(enabledBefore);
    const QString nameBefore = f.model.alarms()[row]->name();

    QCOMPARE(f.model.setData(f.cell(row, title), value, role), accepted);
    // The whole log is compared, so a missing signal, an additional one and a wrong order all
    // fail.
    QCOMPARE(f.log.entries, signalLog);
    const QVariant shown = f.cell(row, title).data(readRole);
    QCOMPARE(shown.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(shown, expected);
    // Both refused cases are aimed at the Name cell, so its text is what must have stayed.
    if (!accepted)
        QCOMPARE(f.model.alarms()[row]->name(), nameBefore);
}

void TableModelTest::flagsFollowEnabled_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("expected");

    for (const QString &model : modelNames) {
        for (const bool enabled : {false, true}) {
            for (const QString &title : commonTitles) {
                // The numbers are sums of Qt's item flags: 0x01 selectable, 0x02 editable, 0x10
                // checkable and 0x20 enabled. So 0x31 is a check box that can be used, 0x23 a text
                // that can be edited, and 0x21 a cell that is active but read-only.
                int expected = 0x01; // selectable only
                // The same in both states: if a disabled alarm lost this check box, the user could
                // not switch it on again.
                if (title == "Enabled")
                    expected = 0x31;
                else if (title == "Type")
                    expected = 0x21;
                else if (enabled && title == "Log?")
                    expected = 0x31;
                else if (enabled)
                    expected = 0x23;
                QTest::addRow("%s, %s: %s", qPrintable(model), enabled ? "on" : "off",
                              qPrintable(title))
                    << model << enabled << title << expected;
            }
        }
    }
}

// The common cells of every row, before and after its Enabled cell is toggled.
void TableModelTest::flagsFollowEnabled()
{
    QFETCH(QString, model);
    QFETCH(bool, enabled);
    QFETCH(QString, title);
    QFETCH(int, expected);
    ModelFixture<TableModelBase> f(makeModel(model));

    for (int row = 0; row < f.model.rowCount(); ++row) {
        // Each row is toggled just before its check, so the rows after it are still in their
        // initial, disabled state.
        f.enable(row, enabled);
        QCOMPARE(int(f.model.flags(f.cell(row, title))), expected);
    }
}

void TableModelTest::foreignIndices_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    // Cells of the analog table that the one-row, eight-column default table
    // does not have, and one it has but that belongs to the other model.
    QTest::newRow("row beyond") << 5 << 0;
    // The default table ends at column 7, while column 9 is the analog table's Log?.
    QTest::newRow("column beyond") << 0 << 9;
    // Row and column fit both tables, so only the model that the index carries tells that it is
    // foreign.
    QTest::newRow("same place") << 0 << 2;
    QTest::newRow("invalid index") << -1 << -1;
}

// An index that is no cell of the model reads nothing, changes nothing and
// has no flags.
void TableModelTest::foreignIndices()
{
    QFETCH(int, row);
    QFETCH(int, column);
    ModelFixture<TableModelBase> f(std::make_unique<DefaultTableModel>());
    // Has to live as long as the index taken from it, which holds a pointer to its model.
    AnalogTableModel other;
    const QModelIndex index = row < 0 ? QModelIndex() : other.index(row, column);
    const QString nameBefore = f.model.alarms()[0]->name();

    for (const int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::CheckStateRole)}) {
        QVERIFY(!f.model.data(index, role).isValid());
        QCOMPARE(f.model.setData(index, QStringLiteral("Kessel"), role), false);
    }
    // The loop above tried a text in each role. This is the value that would switch an alarm on if
    // the index of an Enabled cell were taken, which the final check of enabled() would show.
    QCOMPARE(f.model.setData(index, int(Qt::Checked), Qt::CheckStateRole), false);
    QCOMPARE(f.model.flags(index), Qt::ItemFlags(Qt::NoItemFlags));
    QCOMPARE(f.log.entries, QStringList());
    QCOMPARE(f.model.alarms()[0]->name(), nameBefore);
    QCOMPARE(f.model.alarms()[0]->enabled(), false);
}

void TableModelTest::loadAndStoreEveryRow_data()
{
    QTest::addColumn<QString>("model");
    // In row order, so that the position of a prefix is also the row of its alarm. In the analog
    // table the status alarm comes before the rate of change.
    QTest::addColumn<QStringList>("prefixes");

    QTest::newRow("analog") << "analog"
                            << QStringList{"Alarming:HiHi", "Alarming:Hi",     "Alarming:Lo",
                                           "Alarming:LoLo", "Alarming:Status", "Alarming:ROC"};
    QTest::newRow("Boolean") << "Boolean" << QStringList{"Alarming:Boolean", "Alarming:Status"};
    QTest::newRow("bit array") << "bit array"
                               << QStringList{"Alarming:BitArray", "Alarming:Status"};
    QTest::newRow("default") << "default" << QStringList{"Alarming:Status"};
}

// Each row's alarm reads and writes its properties, in row order; a load
// announces the whole table once, a store nothing.
void TableModelTest::loadAndStoreEveryRow()
{
    QFETCH(QString, model);
    QFETCH(QStringList, prefixes);
    ModelFixture<TableModelBase> f(makeModel(model));
    alarmtest::RefPropertySet set;
    // Only the status alarm has stored properties. The other alarms find no keys, but the load
    // must still ask for theirs.
    alarmtest::putCommon(set, "Alarming:Status",
                         {true, 700, "Status", "Manual", "Nord", "Überdruck", false});
    set.setJournaling(true);

    // Reduces the journal to one entry per alarm by keeping the accesses to ":Enabled" and cutting
    // that ending off: "Alarming:HiHi:Enabled" becomes "Alarming:HiHi". This key suits both
    // directions, as a disabled alarm writes it too.
    const auto enabledKeys = [&](const QString &operation) {
        QStringList found;
        for (const alarmtest::JournalEntry &entry : set.journal())
            if (entry.operation == operation && entry.key.endsWith(":Enabled"))
                found << entry.key.chopped(int(qstrlen(":Enabled")));
        return found;
    };

    f.model.load(set);
    QCOMPARE(enabledKeys("getBool"), prefixes);
    const int lastRow = f.model.rowCount() - 1;
    const int lastColumn = f.model.columnCount() - 1;
    // One signal spans the table from its first to its last cell, for the analog table
    // "dataChanged 0,0-5,9".
    QCOMPARE(f.log.entries,
             QStringList{QStringLiteral("dataChanged 0,0-%1,%2").arg(lastRow).arg(lastColumn)});
    // Gives row 4 in the analog table, row 1 in the Boolean and bit array tables and row 0 in the
    // default one.
    const int status = prefixes.indexOf("Alarming:Status");
    QCOMPARE(f.cell(status, "Enabled").data(Qt::CheckStateRole), QVariant(int(Qt::Checked)));
    QCOMPARE(f.cell(status, "Priority").data(), QVariant(700));
    QCOMPARE(f.cell(status, "Description").data(), QVariant(QStringLiteral("Überdruck")));

    // Both records are emptied, so that the checks below see the store alone and not what the load
    // left.
    set.clearJournal();
    f.log.entries.clear();
    f.model.store(set);
    QCOMPARE(enabledKeys("setBool"), prefixes);
    QCOMPARE(f.log.entries, QStringList());
}

// The common titles are translated when a model is built, the extra titles
// once, when the library is loaded; the Boolean table's "Alarm On" never.
void TableModelTest::titlesTranslated()
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);

    // Called directly while the translator is installed, because the titles the models use were
    // built earlier and can no longer show a translation.
    const ExtraColumnTitles translated = buildExtraColumnTitles();
    AnalogTableModel model;
    // Removed before anything is compared, so the marked titles read from the model below must
    // have been kept since its construction.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(translated.analog, (QStringList{"<Level/Change>", "<Deadband/Time>"}));
    // The same words are a title in the bit array table, where they are marked.
    QCOMPARE(translated.boolean[0], QStringLiteral("Alarm On"));
    QCOMPARE(translated.bitArray[0], QStringLiteral("<Alarm On>"));
    QCOMPARE(translated.bitArray[1], QStringLiteral("<Invert>"));
    QCOMPARE(translated.bitArray[2], QStringLiteral("<Mask>"));

    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("<Enabled>"));
    // Unmarked although the model was built under the translator: it uses the extra titles made
    // beforehand. Its neighbours from the common columns are marked.
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Level/Change"));
    QCOMPARE(model.headerData(9, Qt::Horizontal).toString(), QStringLiteral("<Log?>"));
}

// Rows set again replace the ones held, which the model deletes with
// announcements a view follows; the model deletes the rest when it goes.
void TableModelTest::replacingRows()
{
    const QString extraTitles[] = {"A", "B", "C"};
    // Declared outside the block, because the model's destructor still counts into it when the
    // block ends.
    int deleted = 0;
    {
        ModelFixture<RowsModel> f(std::make_unique<RowsModel>(extraTitles, 3));
        // Before the first setAlarms there is no array of alarms, not even an empty one.
        QCOMPARE(f.model.alarms(), nullptr);
        // Eight common columns and three extra ones. The extra ones begin at column 3, so "C" is
        // column 5.
        QCOMPARE(f.model.columnCount(), 11);
        QCOMPARE(f.model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("C"));

        // The model takes ownership of the alarms, and the test must not delete them itself.
        Alarm *const first[] = {new CountedAlarm("One", deleted), new CountedAlarm("Two", deleted)};
        f.model.setAlarms(2, first);
        Alarm *const second[] = {new CountedAlarm("Three", deleted)};
        f.model.setAlarms(1, second);

        // Checked while the model still exists: the replaced alarms go at once, not only when the
        // model is destroyed.
        QCOMPARE(deleted, 2);
        // The old rows are removed before the new one is inserted, so a view does not see both
        // sets together.
        QCOMPARE(f.log.entries,
                 (QStringList{"rowsInserted 0-1", "rowsRemoved 0-1", "rowsInserted 0-0"}));
        QCOMPARE(f.model.rowCount(), 1);
        QCOMPARE(f.model.index(0, 2).data().toString(), QStringLiteral("Three"));
    }
    // The end of the block destroyed the fixture and with it the model, which adds the alarm
    // "Three" to the two replaced ones. A higher count would mean an alarm deleted twice.
    QCOMPARE(deleted, 3);
}

QTEST_MAIN(TableModelTest)
#include "TableModelTest.moc"
