// The choice editors ("Ack Type" of every table, "Alarm On" of the Boolean and
// bit-array tables), opened through the views: the host's choices in order,
// the cell's text matched exactly, and what a commit writes.

#include "AlarmTestSupport.h"

#include "variable/dialog/plugins/alarming/AnalogAlarmView.h"
#include "variable/dialog/plugins/alarming/BitArrayAlarmView.h"
#include "variable/dialog/plugins/alarming/BooleanAlarmView.h"
#include "variable/dialog/plugins/alarming/DefaultAlarmView.h"

#include "host/reference/RefPropertyCatalog.h"

#include <QComboBox>
#include <QVBoxLayout>
#include <QtTest>

using namespace alarmtest;
using namespace orv::variable::dialog::plugins;

namespace {

// Drives combo-box editors inside real table views, from opening one to the text left in the cell.
// Each run fills an empty catalog with choices, or leaves it empty, before it makes and
// initializes a view. It then switches on the alarm of the first row, stores a text, opens the
// editor and compares its entries and selection. Key presses move the selection and end the edit,
// and the cell is read only after the editor has gone.
enum ViewKind { analog, boolean, bitArray, fallback };

// Takes an int because the data column stores one. The view comes without a parent, so the caller
// has to give it an owner.
AlarmView *makeView(int kind)
{
    switch (kind) {
    case analog:
        return new AnalogAlarmView;
    case boolean:
        return new BooleanAlarmView;
    case bitArray:
        return new BitArrayAlarmView;
    default:
        return new DefaultAlarmView;
    }
}

QStringList items(const QComboBox &box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

const QStringList ackTypes{"Auto", "Manual", "None"};
const QStringList booleanStates{"High", "Low"};
const QStringList bitStates{"Any", "All", "None"};

// The category "Alarming" with the choices above, for the alarms of row 0.
void describeChoices(RefHostContext &context)
{
    auto &category = context.catalog().addCategory(QStringLiteral("Alarming"));
    category.addEnum(QStringLiteral("Alarming:Boolean:AlarmOn"), booleanStates);
    category.addEnum(QStringLiteral("Alarming:BitArray:AlarmOn"), bitStates);
    // One prefix for each kind of view: HiHi for the analog table, Status for the fallback one.
    for (const char *prefix :
         {"Alarming:HiHi", "Alarming:Boolean", "Alarming:BitArray", "Alarming:Status"})
        category.addEnum(QString::fromLatin1(prefix) + ":AckType", ackTypes);
}

} // namespace

class ChoiceItemDelegateTest : public QObject {
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
};

void ChoiceItemDelegateTest::choose_data()
{
    QTest::addColumn<bool>("hostDescribesChoices");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("choices");
    // The index in the box when it opens, counted in choices and so including an entry put in
    // front; -1 means that nothing is selected.
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("downKeys");
    QTest::addColumn<int>("endKey");
    QTest::addColumn<QString>("after");

    const int enter = Qt::Key_Return;
    // The ack type sits in column 4 of the fallback table and moves right with the columns a table
    // adds: 5 for Boolean, 6 for analog, 7 for bit array.
    QTest::newRow("ack type listed")
        << true << int(analog) << 6 << "Auto" << ackTypes << 0 << 0 << enter << "Auto";
    // A stored text the host does not list is shown first and kept.
    QTest::newRow("ack type in another case")
        << true << int(analog) << 6 << "auto" << QStringList("auto") + ackTypes << 0 << 0 << enter
        << "auto";
    QTest::newRow("ack type the host does not list")
        << true << int(fallback) << 4 << "Timed" << QStringList("Timed") + ackTypes << 0 << 0
        << enter << "Timed";
    // "Timed" is entry 0 and the host's choices start at 1, so a single Down reaches "Auto".
    QTest::newRow("unlisted ack type replaced by a choice")
        << true << int(fallback) << 4 << "Timed" << QStringList("Timed") + ackTypes << 0 << 1
        << enter << "Auto";
    QTest::newRow("unlisted Boolean state")
        << true << int(boolean) << 3 << "Sideways" << QStringList("Sideways") + booleanStates << 0
        << 0 << enter << "Sideways";
    // An empty text gets no entry of its own. Nothing is selected, and Enter must not turn that
    // into the first choice.
    QTest::newRow("empty text, none chosen")
        << true << int(analog) << 6 << "" << ackTypes << -1 << 0 << enter << "";
    // Two steps down from entry 0 lead to entry 2, "None".
    QTest::newRow("another ack type chosen")
        << true << int(bitArray) << 7 << "Auto" << ackTypes << 0 << 2 << enter << "None";
    // Down moves from "Manual" to "None" first, so there is a changed selection for Escape to
    // discard.
    QTest::newRow("escape keeps the ack type") << true << int(boolean) << 5 << "Manual" << ackTypes
                                               << 1 << 1 << int(Qt::Key_Escape) << "Manual";
    QTest::newRow("Boolean state")
        << true << int(boolean) << 3 << "Low" << booleanStates << 1 << 0 << enter << "Low";
    QTest::newRow("Boolean state chosen")
        << true << int(boolean) << 3 << "High" << booleanStates << 0 << 1 << enter << "Low";
    QTest::newRow("bit state chosen")
        << true << int(bitArray) << 3 << "All" << bitStates << 1 << 1 << enter << "None";
    // Without described choices the cell's own text is the single entry, and Down has nowhere to
    // go.
    QTest::newRow("no Boolean states described")
        << false << int(boolean) << 3 << "High" << QStringList("High") << 0 << 1 << enter << "High";
    QTest::newRow("no bit states described")
        << false << int(bitArray) << 3 << "Any" << QStringList("Any") << 0 << 0 << enter << "Any";
    QTest::newRow("no ack types described")
        << false << int(analog) << 6 << "Auto" << QStringList("Auto") << 0 << 0 << enter << "Auto";
}

void ChoiceItemDelegateTest::choose()
{
    QFETCH(bool, hostDescribesChoices);
    QFETCH(int, view);
    QFETCH(int, column);
    QFETCH(QString, before);
    QFETCH(QStringList, choices);
    QFETCH(int, selected);
    QFETCH(int, downKeys);
    QFETCH(int, endKey);
    QFETCH(QString, after);

    // Declared before the window, so it is destroyed after it and the view never outlives the
    // host.
    InstalledHost host(RefHostContext::Catalog::Empty);
    if (hostDescribesChoices)
        describeChoices(host.context);
    QWidget window;
    // The layout makes the window the view's parent, and the window deletes it at the end of the
    // run.
    AlarmView *table = makeView(view);
    table->initialize();
    (new QVBoxLayout(&window))->addWidget(table);
    window.resize(1000, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAbstractItemModel *model = table->model();
    // Has to come before the edit: a view opens an editor only on a cell that is both editable and
    // enabled.
    QVERIFY(model->setData(model->index(0, 0), int(Qt::Checked), Qt::CheckStateRole));
    const QModelIndex cell = model->index(0, column);
    QVERIFY(model->setData(cell, before, Qt::EditRole));

    table->edit(cell);
    auto *editor = qobject_cast<QComboBox *>(table->indexWidget(cell));
    QVERIFY(editor);
    // A box without a line edit offers only its entries, so no free text can be typed.
    QVERIFY(!editor->isEditable());
    QCOMPARE(items(*editor), choices);
    QCOMPARE(editor->currentIndex(), selected);
    for (int i = 0; i < downKeys; ++i)
        QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClick(editor, Qt::Key(endKey));
    // Closing the editor may need the event loop, so this keeps processing events until the cell
    // has no widget. Reading the cell earlier could miss the commit.
    QTRY_VERIFY(!table->indexWidget(cell));
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), after);
}

QTEST_MAIN(ChoiceItemDelegateTest)
#include "ChoiceItemDelegateTest.moc"
