// A seeded, bounded monkey at the page on the offscreen platform. Every cell
// of the shown view is first edited with its own editor to a value other than
// the one shown, then come random clicks, double clicks, keys and typed texts,
// a change of the variable's data type (which the page follows only for a
// variable of its category, when the type needs another view; a view it
// switches to is edited cell by cell too) and an apply that leaves the
// variable out of the page (include false: the category goes, nothing is
// written). Afterwards Qt has warned about nothing, and what the page stores a
// fresh page loads and shows again: nothing the user entered is lost on the
// way through the host.

#include "host/reference/RefEventSource.h"
#include "host/reference/RefHostContext.h"
#include "host/reference/RefHostPageWidget.h"
#include "host/reference/RefPropertySet.h"
#include "variable/dialog/plugins/alarming/AlarmView.h"
#include "variable/dialog/plugins/alarming/AlarmingPage.h"
#include "variable/dialog/plugins/alarming/AnalogAlarm.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"
#include "variable/dialog/plugins/alarming/TableModelBase.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <random>

using orv::host::RefDialogEvent;
using orv::host::RefHostContext;
using orv::host::RefHostPageWidget;
using orv::host::RefPropertySet;
using orv::variable::dialog::plugins::Alarm;
using orv::variable::dialog::plugins::AlarmingPage;
using orv::variable::dialog::plugins::AlarmView;
using orv::variable::dialog::plugins::AnalogAlarm;
using orv::variable::dialog::plugins::kindLevel;
using orv::variable::dialog::plugins::TableModelBase;

namespace {

QStringList qtWarnings;
QtMessageHandler previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The offscreen platform's remarks on what it cannot do for a window
    // (size hints, raising a popup, grabbing the keyboard).
    const bool platformRemark = message.startsWith(QLatin1String("This plugin does not support"));
    if (type != QtDebugMsg && type != QtInfoMsg && !platformRemark)
        qtWarnings << message;
    previousHandler(type, context, message);
}

// A page in the reference host's page widget, shown.
struct ShownPage {
    ShownPage() : widget(&context)
    {
        page = new AlarmingPage;
        page->addRef();
        page->createWidget(&widget);
        widget.resize(1100, 360);
        widget.show();
    }
    ~ShownPage()
    {
        page->release();
        orv::variable::dialog::plugins::currentHostContext = nullptr;
        orv::variable::dialog::plugins::currentPage = nullptr;
    }

    QStackedWidget *stack() const { return widget.findChild<QStackedWidget *>(); }
    AlarmView *view() const { return qobject_cast<AlarmView *>(stack()->currentWidget()); }

    RefHostContext context;
    RefHostPageWidget widget;
    AlarmingPage *page = nullptr;
};

// What a user can see of the shown table: every cell's text and check state.
// A switched-off alarm writes only that it is off, and its other cells cannot
// be edited, so of its row only the Enabled cell and the type count. A level
// limit may be typed outside the variable's type (the level warning says so);
// the next load brings it into the type's range, and that is what a reopened
// dialog shows.
QStringList shownValues(const AlarmView &view, bool eventOnChange)
{
    const auto &model = *static_cast<const TableModelBase *>(view.model());
    QStringList values{QStringLiteral("event on change %1").arg(eventOnChange)};
    for (int row = 0; row < model.rowCount(); ++row) {
        const bool enabled = model.index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        const Alarm &alarm = *model.alarms()[row];
        for (int column = 0; column < (enabled ? model.columnCount() : 2); ++column) {
            const QModelIndex cell = model.index(row, column);
            QVariant value = cell.data(Qt::EditRole);
            if (alarm.kind() == kindLevel && column == 3) {
                const auto &level = static_cast<const AnalogAlarm &>(alarm);
                const double limit =
                    std::clamp(value.toDouble(), level.rangeMinimum(), level.rangeMaximum());
                value = std::isfinite(level.rangeMinimum()) ? std::trunc(limit) : limit;
            }
            // Doubles in full: a drifting last digit is a changed value.
            const QString text = value.userType() == QMetaType::Double
                                     ? QString::number(value.toDouble(), 'g', 17)
                                     : value.toString();
            values << QStringLiteral("%1,%2: %3 %4")
                          .arg(row)
                          .arg(column)
                          .arg(text)
                          .arg(cell.data(Qt::CheckStateRole).toString());
        }
    }
    return values;
}

// Typed as a keyboard would: QTest's key names cover ASCII only, other
// letters arrive as text alone.
void typeText(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

using Random = std::mt19937;

int pick(Random &random, int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

const char *const texts[] = {"42",
                             "-7.5",
                             "1e308",
                             "nan",
                             "0x1F",
                             "ffffffff",
                             "Temp\xc3\xa9rature",
                             "\xe6\xb8\xa9\xe5\xba\xa6",
                             "",
                             "1000",
                             "99999",
                             "0.07"};

bool checked(const QModelIndex &cell)
{
    return cell.data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

// Sets a cell to a value other than the one it shows, as a user would: a
// check box by a click, any other editable cell through the editor its
// delegate opens (by a double click, or F2 on the current cell), committed
// with the Return key. Cells that are not editable are left alone.
void editCell(AlarmView &view, const QModelIndex &cell, Random &random)
{
    QAbstractItemModel &model = *view.model();
    const QPoint point = view.visualRect(cell).center();
    const QVariant before = cell.data(Qt::EditRole);
    if (cell.data(Qt::CheckStateRole).isValid()) {
        const bool wasChecked = checked(cell);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
        QVERIFY2(checked(cell) != wasChecked, "a check box did not toggle");
        return;
    }
    if (!(model.flags(cell) & Qt::ItemIsEditable))
        return;
    if (pick(random, 2) == 0) {
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, point);
    } else {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
        QTest::keyClick(&view, Qt::Key_F2);
    }
    // A click right after the one before can count as the second of a double
    // click, and open nothing; a user then presses F2.
    if (!view.indexWidget(cell) && view.currentIndex() == cell)
        QTest::keyClick(&view, Qt::Key_F2);
    QWidget *editor = view.indexWidget(cell);
    QVERIFY2(editor, qPrintable(QStringLiteral("no editor in column %1").arg(cell.column())));
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        QVERIFY2(combo->count() >= 2, "a choice list with nothing to choose");
        QTest::keyClick(combo,
                        combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(combo, Qt::Key_Return);
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor)) {
        // Up, or down where up is at its end; a box without steps (the masks)
        // gets new digits typed after its prefix.
        const QString text = spin->text();
        Qt::Key key = Qt::Key_Up;
        QTest::keyClick(spin, key);
        if (spin->text() == text) {
            key = Qt::Key_Down;
            QTest::keyClick(spin, key);
        }
        if (spin->text() == text) {
            static const char *const digits[] = {"1", "a5", "dead", "ffff0000", "7"};
            for (int tries = 0; spin->text() == text && tries < 2; ++tries) {
                QTest::keyClick(spin, Qt::Key_End);
                for (int i = 0; i < 10; ++i)
                    QTest::keyClick(spin, Qt::Key_Backspace);
                QTest::keyClicks(spin,
                                 QString::fromLatin1(digits[pick(random, std::size(digits))]));
            }
        } else {
            for (int steps = pick(random, 3); steps > 0; --steps)
                QTest::keyClick(spin, key);
        }
        QTest::keyClick(spin, Qt::Key_Return);
    } else {
        auto *line = qobject_cast<QLineEdit *>(editor);
        QVERIFY2(line, editor->metaObject()->className());
        QString text = QString::fromUtf8(texts[pick(random, std::size(texts))]);
        if (text == before.toString())
            text += QStringLiteral("x");
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_Backspace);
        typeText(line, text);
        QTest::keyClick(line, Qt::Key_Return);
    }
    // The delegate commits and closes through a queued call.
    QTRY_VERIFY(!view.indexWidget(cell));
    QVERIFY2(
        cell.data(Qt::EditRole) != before,
        qPrintable(QStringLiteral("column %1 kept %2").arg(cell.column()).arg(before.toString())));
}

// Every row switched on, then every other column of it edited.
void editEveryCell(AlarmView &view, Random &random)
{
    const QAbstractItemModel &model = *view.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        if (!checked(model.index(row, 0)))
            editCell(view, model.index(row, 0), random);
        for (int column = 1; column < model.columnCount(); ++column) {
            editCell(view, model.index(row, column), random);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

} // namespace

class PageMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(collectWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void monkey_data();
    void monkey();
};

void PageMonkeyTest::monkey_data()
{
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<unsigned>("seed");
    // The type the variable changes to while the dialog is open, and whether
    // it has the page's category then (the page follows only then).
    QTest::addColumn<int>("newTypeCode");
    QTest::addColumn<bool>("category");
    // Whether the user switches every alarm of the view on before the apply,
    // so that each setting of each alarm is compared afterwards; otherwise
    // the alarms the monkey switched off are compared as off.
    QTest::addColumn<bool>("allOn");
    // Double, 16-bit integer, Boolean, bit array, and a type of no table of
    // its own; each changes to the next two (one of them with no change of
    // view) with the category, and to itself without, so that every view is
    // the last one shown in some cases.
    const int codes[] = {1, 4, 10, 13, 11};
    const int count = static_cast<int>(std::size(codes));
    for (int i = 0; i < count; ++i)
        for (const unsigned seed : {1u, 2u, 3u}) {
            const int newCode = codes[(i + static_cast<int>(seed) % 3) % count];
            const bool category = seed != 3;
            for (const bool allOn : {true, false})
                QTest::addRow("type %d seed %u to %d%s%s", codes[i], seed, newCode,
                              category ? "" : " no category", allOn ? " all on" : "")
                    << codes[i] << seed << newCode << category << allOn;
        }
}

void PageMonkeyTest::monkey()
{
    QFETCH(int, typeCode);
    QFETCH(unsigned, seed);
    QFETCH(int, newTypeCode);
    QFETCH(bool, category);
    QFETCH(bool, allOn);
    qtWarnings.clear();

    RefPropertySet stored;
    QStringList shown;
    // The type of the variable the shown view was last loaded for.
    int loadedCode = typeCode;
    {
        ShownPage shownPage;
        QVERIFY(QTest::qWaitForWindowExposed(&shownPage.widget));
        stored.setDataType(shownPage.context.services().typeHandle(typeCode));
        shownPage.page->load(&stored);
        AlarmView *view = shownPage.view();
        QVERIFY(view);
        auto *const eventBox = shownPage.widget.findChild<QCheckBox *>();

        Random random(seed);
        editEveryCell(*view, random);
        if (QTest::currentTestFailed())
            return;

        static const Qt::Key keys[] = {
            Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return,    Qt::Key_Escape, Qt::Key_Space,
            Qt::Key_Up,  Qt::Key_Down,    Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Home,
            Qt::Key_End, Qt::Key_F2,      Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_PageDown,
            Qt::Key_1,   Qt::Key_0,       Qt::Key_Minus,     Qt::Key_F,      Qt::Key_X};
        constexpr int steps = 250;
        const int typeChangeStep = pick(random, steps);
        const int leaveOutStep = pick(random, steps);
        for (int step = 0; step < steps; ++step) {
            if (step == typeChangeStep) {
                // The variable's type changes while the dialog is open.
                stored.setDataType(shownPage.context.services().typeHandle(newTypeCode));
                if (category)
                    stored.addCategoryName("Alarming");
                const int viewBefore = shownPage.stack()->currentIndex();
                const int newView = AlarmingPage::classifyDataType(stored.dataType());
                const bool follows = stored.hasCategoryName("Alarming") && newView != viewBefore;
                const QString before = stored.describeAll();
                RefDialogEvent event(1, &stored);
                shownPage.context.events().deliver(event);
                if (follows) {
                    loadedCode = newTypeCode;
                    QCOMPARE(shownPage.stack()->currentIndex(), newView);
                    view = shownPage.view();
                    editEveryCell(*view, random);
                    if (QTest::currentTestFailed())
                        return;
                } else {
                    QCOMPARE(shownPage.stack()->currentIndex(), viewBefore);
                    QCOMPARE(stored.describeAll(), before);
                }
            }
            if (step == leaveOutStep) {
                const QString before = stored.describeAll();
                shownPage.page->store(&stored, false);
                QCOMPARE(stored.describeAll(), before);
                QVERIFY(!stored.hasCategoryName("Alarming"));
            }
            const QAbstractItemModel &model = *view->model();
            // Keys go where a user's would: an open popup, else the focus.
            QWidget *target = QApplication::activePopupWidget();
            if (!target)
                target = QApplication::focusWidget();
            if (!target)
                target = view->viewport();
            const QModelIndex cell =
                model.index(pick(random, model.rowCount()), pick(random, model.columnCount()));
            const QPoint point = view->visualRect(cell).center();
            switch (pick(random, 6)) {
            case 0:
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
                break;
            case 1:
                QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, point);
                break;
            case 2: // to a cell, then F2 at the table
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
                QTest::keyClick(view, Qt::Key_F2);
                break;
            case 3:
                typeText(target, QString::fromUtf8(texts[pick(random, std::size(texts))]));
                break;
            case 4:
                if (pick(random, 8) == 0)
                    QTest::mouseClick(eventBox, Qt::LeftButton);
                else
                    QTest::keyClick(target, keys[pick(random, std::size(keys))]);
                break;
            default:
                QTest::keyClick(target, keys[pick(random, std::size(keys))],
                                pick(random, 4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
                break;
            }
            QCoreApplication::processEvents();
        }
        // The host's OK button takes the focus: an open editor commits.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        eventBox->setFocus();
        QCoreApplication::processEvents();
        if (allOn) {
            const QAbstractItemModel &model = *view->model();
            for (int row = 0; row < model.rowCount(); ++row)
                if (!checked(model.index(row, 0)))
                    editCell(*view, model.index(row, 0), random);
        }
        view->setFocus();
        QCoreApplication::processEvents();
        shown = shownValues(*view, eventBox->isChecked());
        shownPage.page->store(&stored, true);
        QVERIFY(stored.hasCategoryName("Alarming"));
    }

    // The fresh dialog is another host context, with handles of its own.
    ShownPage fresh;
    stored.setDataType(fresh.context.services().typeHandle(loadedCode));
    fresh.page->load(&stored);
    QCOMPARE(shownValues(*fresh.view(), fresh.widget.findChild<QCheckBox *>()->isChecked()), shown);
    // And the fresh page stores just what it loaded: what was stored, with the
    // level limits in the type's range.
    RefPropertySet expected = stored;
    const auto &freshModel = *static_cast<const TableModelBase *>(fresh.view()->model());
    for (int row = 0; row < freshModel.alarmCount(); ++row) {
        const Alarm &alarm = *freshModel.alarms()[row];
        const std::string key = std::string(alarm.keyPrefix().c_str()) + ":Limit";
        if (alarm.kind() == kindLevel && alarm.enabled() && stored.doubleValue(key))
            expected.putDouble(key, static_cast<const AnalogAlarm &>(alarm).limit());
    }
    RefPropertySet again = stored;
    fresh.page->store(&again, true);
    QCOMPARE(again.describeAll(), expected.describeAll());
    QCOMPARE(qtWarnings, QStringList());
}

QTEST_MAIN(PageMonkeyTest)
#include "PageMonkeyTest.moc"
