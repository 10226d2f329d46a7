// The four alarm views: one delegate of their own per edited column, the
// alarm-on choices asked of the host once and safely, column widths sized once,
// and the check boxes wired to the model through a real view.

#include "AlarmTestSupport.h"

#include "host/reference/RefPropertyCatalog.h"
#include "variable/dialog/plugins/alarming/AnalogAlarmView.h"
#include "variable/dialog/plugins/alarming/BitArrayAlarmView.h"
#include "variable/dialog/plugins/alarming/BooleanAlarmView.h"
#include "variable/dialog/plugins/alarming/DefaultAlarmView.h"
#include "variable/dialog/plugins/alarming/EnumItemDelegate.h"
#include "variable/dialog/plugins/alarming/TableModelBase.h"

#include "variable/dialog/plugins/alarming/DeadbandItemDelegate.h"
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QSet>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace alarmtest;
using namespace orv::variable::dialog::plugins;

namespace {

// Drives the alarm views through Qt Test: a case builds a view, calls initialize() on it, and then
// judges it from outside by its delegates, header widths, model and synthesized mouse or help
// events. Where a test covers several views, its table carries the view as an int and makeView
// turns that into an object. The cases share one piece of global state, the host context pointer
// that InstalledHost sets and clears. The host is therefore created before the view, and scope
// order destroys the view while the context is still installed.
enum ViewKind { analog, boolean, bitArray, fallback };

// Takes an int because the test tables store the kind in an int column. The default branch serves
// fallback and any other number, so a mistyped kind yields a DefaultAlarmView instead of a failure
// here. The view comes back without initialize() having been called; that is left to the caller.
std::unique_ptr<AlarmView> makeView(int kind)
{
    switch (kind) {
    case analog:
        return std::make_unique<AnalogAlarmView>();
    case boolean:
        return std::make_unique<BooleanAlarmView>();
    case bitArray:
        return std::make_unique<BitArrayAlarmView>();
    default:
        return std::make_unique<DefaultAlarmView>();
    }
}

// Public in QAbstractItemView, protected in QTableView.
int contentWidth(const QAbstractItemView &view, int column)
{
    // Access is checked against the static type, so the base reference makes the call legal, while
    // virtual dispatch still runs QTableView's own override.
    return view.sizeHintForColumn(column);
}

// Gives the class name with its namespaces, as the meta-object records it. itemDelegateForColumn
// returns null for a column with no delegate of its own, never the view's general one, and that
// becomes an empty string, which compares equal to none.
QString delegateClass(const AlarmView &view, int column)
{
    const QAbstractItemDelegate *delegate = view.itemDelegateForColumn(column);
    return delegate ? QString::fromLatin1(delegate->metaObject()->className()) : QString();
}

// Column 3 holds the alarm-on choice in the Boolean and bit array views. A missing or different
// delegate gives a one-entry marker list instead of an empty one; otherwise the tests that expect
// no choices would also pass with no EnumItemDelegate in place.
QStringList alarmOnChoices(const AlarmView &view)
{
    const auto *delegate = qobject_cast<const EnumItemDelegate *>(view.itemDelegateForColumn(3));
    return delegate ? delegate->choices() : QStringList{QStringLiteral("no choice delegate")};
}

// Must stay first among these constants: they are initialized in order of definition, and the
// names below are built from it.
const QString ns = QStringLiteral("orv::variable::dialog::plugins::");
const QString enabled = ns + "EnabledColumnItemDelegate";
const QString priority = ns + "PriorityItemDelegate";
const QString ackType = ns + "AckTypeItemDelegate";
const QString level = ns + "LevelItemDelegate";
const QString deadband = ns + "DeadbandItemDelegate";
const QString choice = ns + "EnumItemDelegate";
const QString mask = ns + "HexItemDelegate";
const QString none; // the view's own default delegate

} // namespace

// Qt Test finds the private slots through the meta-object. A slot ending in _data fills the table
// for the slot of the same name without the ending, which then runs once per row, so both names
// have to change together.
class AlarmViewTest : public QObject {
    Q_OBJECT

private slots:
    void delegatesPerColumn_data();
    void delegatesPerColumn();
    void alarmOnChoicesAskedOnce_data();
    void alarmOnChoicesAskedOnce();
    void alarmOnChoicesWithoutDescription_data();
    void alarmOnChoicesWithoutDescription();
    void widthsSizedOnceToDefaults_data();
    void widthsSizedOnceToDefaults();
    void enabledBoxUnlocksRow();
    void plainViewHasNothingToSetUp();
    void cutOffTextShowsAsToolTip_data();
    void cutOffTextShowsAsToolTip();
    void maskColumnsFitEveryMask();
    void deadbandShowsItsUnit();
};

// Each list has one entry per column from left to right, so its length is also the expected column
// count: 10 for analog, 9 for Boolean, 11 for bit array and 8 for default. A column added to a
// model needs its entry here, none included.
void AlarmViewTest::delegatesPerColumn_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("viewClass");
    QTest::addColumn<QStringList>("delegates");

    QTest::newRow("analog") << int(analog) << ns + "AnalogAlarmView"
                            << QStringList{enabled,  none,    none, level, deadband,
                                           priority, ackType, none, none,  enabled};
    QTest::newRow("Boolean") << int(boolean) << ns + "BooleanAlarmView"
                             << QStringList{enabled, none, none, choice, priority,
                                            ackType, none, none, enabled};
    QTest::newRow("bit array") << int(bitArray) << ns + "BitArrayAlarmView"
                               << QStringList{enabled,  none,    none, choice, mask,   mask,
                                              priority, ackType, none, none,   enabled};
    QTest::newRow("default") << int(fallback) << ns + "DefaultAlarmView"
                             << QStringList{enabled, none, none, priority,
                                            ackType, none, none, enabled};
}

void AlarmViewTest::delegatesPerColumn()
{
    QFETCH(int, view);
    QFETCH(QString, viewClass);
    QFETCH(QStringList, delegates);

    InstalledHost host;
    std::unique_ptr<AlarmView> table = makeView(view);
    table->initialize();
    QCOMPARE(QString::fromLatin1(table->metaObject()->className()), viewClass);
    QVERIFY(table->verticalHeader()->isHidden());
    QCOMPARE(table->model()->parent(), table.get());
    // The loop below runs only over the listed columns, so a surplus column in the model would go
    // unnoticed without this check.
    QCOMPARE(table->model()->columnCount(), delegates.size());

    QSet<const QAbstractItemDelegate *> distinct;
    for (int column = 0; column < delegates.size(); ++column) {
        QCOMPARE(delegateClass(*table, column), delegates.at(column));
        if (const QAbstractItemDelegate *delegate = table->itemDelegateForColumn(column)) {
            // Owned by the view, and one object per column.
            QCOMPARE(delegate->parent(), table.get());
            distinct.insert(delegate);
        }
    }
    // A delegate shared by two columns enters the set once and makes the count too small. For
    // analog, 10 columns less 4 without a delegate leaves 6, which requires the first and last
    // columns to have separate EnabledColumnItemDelegate objects.
    QCOMPARE(distinct.size(), delegates.size() - delegates.count(none));
}

void AlarmViewTest::alarmOnChoicesAskedOnce_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("key");

    QTest::newRow("Boolean") << int(boolean) << "Alarming:Boolean:AlarmOn";
    QTest::newRow("bit array") << int(bitArray) << "Alarming:BitArray:AlarmOn";
}

void AlarmViewTest::alarmOnChoicesAskedOnce()
{
    QFETCH(int, view);
    QFETCH(QString, key);

    // Starts from an empty catalog, so that the category and the enumeration added below are the
    // ones the view has to find.
    InstalledHost host(RefHostContext::Catalog::Empty);
    // Non-ASCII and in an order of their own, to show they pass unchanged.
    const QStringList choices{QString::fromUtf8("Über"), QStringLiteral("Zero"),
                              QString::fromUtf8("温度")};
    auto &category = host.context.catalog().addCategory(QStringLiteral("Alarming"));
    category.addEnum(key, choices);

    std::unique_ptr<AlarmView> table = makeView(view);
    table->initialize();
    QCOMPARE(alarmOnChoices(*table), choices);
    // The count is a running total for this key. It is 1 after initialize() and must still be 1
    // after load(), so a second question at either point fails.
    QCOMPARE(category.lookups(key), 1);

    // Loading a variable asks nothing more, and changes nothing.
    RefPropertySet properties;
    qobject_cast<TableModelBase *>(table->model())->load(properties);
    QCOMPARE(category.lookups(key), 1);
    QCOMPARE(alarmOnChoices(*table), choices);
}

void AlarmViewTest::alarmOnChoicesWithoutDescription_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("catalog");

    // Two views times four catalog states give eight rows. The catalog text is not just a label:
    // the test compares it to decide how to prepare the host, so both places must use the same
    // words.
    for (const int view : {int(boolean), int(bitArray)}) {
        const char *name = view == boolean ? "Boolean" : "bit array";
        QTest::addRow("%s, no host", name) << view << "no host";
        QTest::addRow("%s, no category", name) << view << "no category";
        QTest::addRow("%s, no property", name) << view << "no property";
        QTest::addRow("%s, not enumerated", name) << view << "not enumerated";
    }
}

// Takes away one more link of the lookup per row: the context itself, the category, the property,
// or only its enumeration. In each case the choice delegate must still exist and offer an empty
// list.
void AlarmViewTest::alarmOnChoicesWithoutDescription()
{
    QFETCH(int, view);
    QFETCH(QString, catalog);

    // Held by pointer so that the "no host" row can destroy it early; its destructor sets the
    // global context pointer to null before the view is created.
    auto host = std::make_unique<InstalledHost>(RefHostContext::Catalog::Empty);
    if (catalog == "no host") {
        host.reset();
    } else if (catalog != "no category") {
        auto &category = host->context.catalog().addCategory(QStringLiteral("Alarming"));
        if (catalog == "not enumerated") {
            category.addPlain(QStringLiteral("Alarming:Boolean:AlarmOn"));
            category.addPlain(QStringLiteral("Alarming:BitArray:AlarmOn"));
        }
    }

    std::unique_ptr<AlarmView> table = makeView(view);
    table->initialize();
    QCOMPARE(alarmOnChoices(*table), QStringList());
}

// The prefix is the one under which the alarm in row 0 of each view stores its settings. The test
// writes long texts under it and reads them back from that row.
void AlarmViewTest::widthsSizedOnceToDefaults_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("analog") << int(analog) << "Alarming:HiHi";
    QTest::newRow("Boolean") << int(boolean) << "Alarming:Boolean";
    QTest::newRow("bit array") << int(bitArray) << "Alarming:BitArray";
    QTest::newRow("default") << int(fallback) << "Alarming:Status";
}

void AlarmViewTest::widthsSizedOnceToDefaults()
{
    QFETCH(int, view);
    QFETCH(QString, prefix);

    InstalledHost host;
    std::unique_ptr<AlarmView> table = makeView(view);
    table->initialize();
    QHeaderView *header = table->horizontalHeader();
    QList<int> widths;
    for (int column = 0; column < header->count(); ++column) {
        widths << header->sectionSize(column);
        // A fitted column is as wide as the larger of its heading and its contents. With a heading
        // that needs 60 pixels over contents that need 25, the expected width is 60.
        const int fitted = qMax(header->sectionSizeHint(column), contentWidth(*table, column));
        // The masks are sized for any mask, wider than the default ones.
        if (view == bitArray && (column == 4 || column == 5))
            QVERIFY(widths.last() >= fitted);
        else
            QCOMPARE(widths.last(), fitted);
    }

    const QString longText(200, QLatin1Char('W'));
    RefPropertySet properties;
    putCommon(properties, prefix, {true, 7, longText, longText, longText, longText, true});
    qobject_cast<TableModelBase *>(table->model())->load(properties);
    QCOMPARE(table->model()->index(0, 2).data().toString(), longText);
    // Shows that the loaded name really needs more room than the column has. Without this,
    // unchanged widths below could simply mean that the text happened to fit.
    QVERIFY(contentWidth(*table, 2) > widths.at(2));
    for (int column = 0; column < header->count(); ++column)
        QCOMPARE(header->sectionSize(column), widths.at(column));
    // Interactive leaves the width to the user's dragging; a mode such as ResizeToContents would
    // go on refitting the column by itself.
    QCOMPARE(header->sectionResizeMode(2), QHeaderView::Interactive);
}

// Clicks on the centred boxes of a real view: the Log? box of a disabled
// alarm does nothing until its Enabled box has switched the alarm on.
void AlarmViewTest::enabledBoxUnlocksRow()
{
    InstalledHost host;
    QWidget window;
    // Allocated on the heap because the layout makes the window its parent, and the window then
    // deletes it.
    auto *table = new AnalogAlarmView;
    table->initialize();
    (new QVBoxLayout(&window))->addWidget(table);
    window.resize(1200, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto *model = qobject_cast<TableModelBase *>(table->model());
    const QModelIndex enabledCell = model->index(1, 0);
    const QModelIndex logCell = model->index(1, 9);
    // Works out where the check box is drawn: the cell less a margin on both sides, with a
    // rectangle of the style's indicator size centred in it. visualRect answers in viewport
    // coordinates, so the click has to go to the viewport and not to the table.
    const auto clickBox = [&](const QModelIndex &cell) {
        const QRect rect = table->visualRect(cell);
        const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        const QSize size(table->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, table),
                         table->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, table));
        const QRect box = QStyle::alignedRect(table->layoutDirection(), Qt::AlignCenter, size,
                                              rect.adjusted(margin, 0, -margin, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, box.center());
    };

    clickBox(logCell);
    // The box starts out checked, so a click that got through would show here as unchecked.
    QCOMPARE(logCell.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    clickBox(enabledCell);
    QVERIFY(model->alarms()[1]->enabled());
    QVERIFY(model->flags(model->index(1, 3)).testFlag(Qt::ItemIsEditable));
    clickBox(logCell);
    QCOMPARE(logCell.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!model->alarms()[1]->allowLog());
}

// Not a view the page makes; it must merely not fail for lack of a model.
void AlarmViewTest::plainViewHasNothingToSetUp()
{
    AlarmView table;
    // No InstalledHost is set up here, and the plain base class ends up with neither a model nor
    // column delegates. Getting past this call is itself part of the test.
    table.initialize();
    QVERIFY(!table.model());
    QVERIFY(!table.itemDelegateForColumn(0));
}

void AlarmViewTest::cutOffTextShowsAsToolTip_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("width"); // the cell's width less its size hint; 1 keeps it
    QTest::addColumn<QString>("tip");

    const QString longText = QStringLiteral("Tank 7 overflow, north side – Überlauf 温度");
    QTest::newRow("name cut off") << 2 << QVariant(longText) << 1 << longText;
    QTest::newRow("area cut off") << 7 << QVariant(longText) << 1 << longText;
    QTest::newRow("description cut off") << 8 << QVariant(longText) << 1 << longText;
    QTest::newRow("name that fits") << 2 << QVariant("Hi") << 1 << QString();
    QTest::newRow("empty description") << 8 << QVariant(QString()) << 1 << QString();
    // The widths 0 and -1 pin the limit from both sides: a cell exactly as wide as its size hint
    // gets no tip, and one pixel less brings it up.
    QTest::newRow("name that fits exactly") << 2 << QVariant(longText) << 0 << QString();
    QTest::newRow("name one pixel short") << 2 << QVariant(longText) << -1 << longText;
    QTest::newRow("deadband cut off, with its unit")
        << 4 << QVariant(12.345678901234) << 1 << QStringLiteral("12.345678901234 %");
    QTest::newRow("deadband that fits exactly") << 4 << QVariant(12.5) << 0 << QString();
    QTest::newRow("deadband one pixel short")
        << 4 << QVariant(12.5) << -1 << QStringLiteral("12.5 %");
    // In doubles this sum lands one step below the value nearest to 1000000.3 and prints as
    // 1000000.2999999999 with 17 digits. The tip must show the short form all the same.
    QTest::newRow("limit one pixel short, as typed")
        << 3 << QVariant(1000000.1 + 0.2) << -1 << QStringLiteral("1000000.3");
}

// The widths are fitted to the default rows once; a longer text shows in
// full, as the cell shows it, when the pointer rests on it; a text that fits
// gets no tool tip.
void AlarmViewTest::cutOffTextShowsAsToolTip()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(int, width);
    QFETCH(QString, tip);
    InstalledHost host;
    QWidget window;
    AnalogAlarmView *table = new AnalogAlarmView;
    // Fixes the decimal point and leaves out group separators, so that expected texts such as
    // "12.5 %" do not depend on the machine's locale.
    table->setLocale(QLocale::c());
    table->initialize();
    (new QVBoxLayout(&window))->addWidget(table);
    window.resize(1200, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The tool tip is shared by the whole application, and one from the previous row may still be
    // up. hideText() takes it down after a short delay, hence the polling wait.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    QAbstractItemModel *model = table->model();
    const QModelIndex index = model->index(1, column);
    // The alarm is switched on first, because the rest of its row is locked while it is disabled.
    QVERIFY(model->setData(model->index(1, 0), int(Qt::Checked), Qt::CheckStateRole));
    QVERIFY(model->setData(index, value, Qt::EditRole));
    if (width != 1) {
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.font = table->font();
        option.rect = table->visualRect(index);
        QAbstractItemDelegate *delegate = table->itemDelegateForColumn(column);
        // Columns such as 2, 7 and 8 have no delegate of their own, so the view's general delegate
        // supplies their size hint.
        if (!delegate)
            delegate = table->itemDelegate();
        // The column also holds a grid line beside the cell.
        const int grid = table->columnWidth(column) - option.rect.width();
        // With a hint of 100 and a grid line of 1, width 0 makes the column 101 and the cell
        // exactly 100, while width -1 makes the cell 99.
        table->setColumnWidth(column, delegate->sizeHint(option, index).width() + width + grid);
    }
    // Read after the resize, since the cell's centre moves with its width. The help event is sent
    // directly and handled before sendEvent returns, so no hover delay has to be waited for.
    const QPoint at = table->visualRect(index).center();
    QHelpEvent help(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &help);
    QCOMPARE(QToolTip::isVisible(), !tip.isEmpty());
    if (!tip.isEmpty())
        QCOMPARE(QToolTip::text(), tip);
    // What the model answers is unchanged: it has no tool tips.
    QVERIFY(!index.data(Qt::ToolTipRole).isValid());
}

// Every mask fits its column, whichever hexadecimal digits it has.
void AlarmViewTest::maskColumnsFitEveryMask()
{
    InstalledHost host;
    BitArrayAlarmView table;
    table.initialize();
    QAbstractItemModel *model = table.model();
    QVERIFY(model->setData(model->index(0, 0), int(Qt::Checked), Qt::CheckStateRole));
    for (const QChar digit : QStringLiteral("0123456789abcdef")) {
        // Repeats one digit eight times: 'a' gives 0xaaaaaaaa and 'f' gives 0xffffffff, which
        // still fits 32 bits. Whichever digit is widest in the current font, one of the sixteen
        // masks consists of it entirely.
        const quint32 mask = QString(8, digit).toUInt(nullptr, 16);
        for (int column : {4, 5}) {
            QVERIFY(model->setData(model->index(0, column), mask, Qt::EditRole));
            QVERIFY2(contentWidth(table, column) <= table.columnWidth(column),
                     qPrintable(model->index(0, column).data().toString()));
        }
    }
}

// The deadband cell shows its unit as its editor does; the model's value
// stays the number.
void AlarmViewTest::deadbandShowsItsUnit()
{
    InstalledHost host;
    QWidget window;
    AnalogAlarmView *table = new AnalogAlarmView;
    table->initialize();
    (new QVBoxLayout(&window))->addWidget(table);
    window.resize(1200, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto *delegate =
        qobject_cast<const DeadbandItemDelegate *>(table->itemDelegateForColumn(4));
    QVERIFY(delegate);
    const QModelIndex deadband = table->model()->index(0, 4);
    const QModelIndex time = table->model()->index(5, 4);
    QCOMPARE(deadband.data(), QVariant(1.0));
    QCOMPARE(delegate->shownText(deadband, QLocale::c()), QStringLiteral("1 %"));
    // In rows 4 and 5 this column must yield an empty text, not a percent sign standing alone.
    QCOMPARE(delegate->shownText(time, QLocale::c()), QString());
    QCOMPARE(delegate->shownText(table->model()->index(4, 4), QLocale::c()), QString());

    // What reaches the screen, and the room asked for it: those of a plain
    // cell that holds the text "1 %", in a view of the same size.
    QStandardItemModel texts(1, 1);
    texts.setItem(0, 0, new QStandardItem(QStringLiteral("1 %")));
    QTableView plainView;
    // A QItemDelegate replaces the view's default QStyledItemDelegate, which paints differently
    // and would upset the pixel comparison below. setItemDelegate does not take ownership, so the
    // local object remains responsible for itself.
    QItemDelegate plain;
    plainView.setItemDelegate(&plain);
    plainView.setModel(&texts);
    plainView.verticalHeader()->hide();
    // The window becomes the parent of this local view. That is sound because the view is declared
    // after the window and so is destroyed first, removing itself from its parent; the other order
    // would delete it twice.
    window.layout()->addWidget(&plainView);
    // Equal column width and row height give both grabbed images the same dimensions, without
    // which they could not compare equal.
    plainView.setColumnWidth(0, table->columnWidth(4));
    plainView.setRowHeight(0, table->rowHeight(0));
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.font = table->font();
    option.rect = table->visualRect(deadband);
    const QModelIndex text = texts.index(0, 0);
    // The plain item is enabled, so the alarm has to be as well before the grab, or its cell could
    // be painted in disabled colours.
    QVERIFY(
        table->model()->setData(table->model()->index(0, 0), int(Qt::Checked), Qt::CheckStateRole));
    QCOMPARE(delegate->sizeHint(option, deadband),
             plainView.itemDelegate()->sizeHint(option, text));
    QCOMPARE(table->viewport()->grab(table->visualRect(deadband)).toImage(),
             plainView.viewport()->grab(plainView.visualRect(text)).toImage());
}

// Widgets need a QApplication, which this macro creates before running the slots. The .moc include
// after it is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(AlarmViewTest)
#include "AlarmViewTest.moc"
