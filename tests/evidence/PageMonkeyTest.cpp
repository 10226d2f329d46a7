// A seeded, bounded monkey at the page on the offscreen platform: random
// clicks, double clicks, keys and typed texts on each view. Afterwards Qt has
// warned about nothing, and what the page stores a fresh page loads and shows
// again: nothing the user entered is lost on the way through the host.

#include "host/reference/RefHostContext.h"
#include "host/reference/RefHostPageWidget.h"
#include "host/reference/RefPropertySet.h"
#include "variable/dialog/plugins/alarming/AlarmView.h"
#include "variable/dialog/plugins/alarming/AlarmingPage.h"
#include "variable/dialog/plugins/alarming/HostAccess.h"

#include <QApplication>
#include <QCheckBox>
#include <QStackedWidget>
#include <QtTest>

#include <iterator>
#include <memory>
#include <random>

using orv::host::RefHostContext;
using orv::host::RefHostPageWidget;
using orv::host::RefPropertySet;
using orv::variable::dialog::plugins::AlarmingPage;
using orv::variable::dialog::plugins::AlarmView;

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

    AlarmView *view() const
    {
        return qobject_cast<AlarmView *>(widget.findChild<QStackedWidget *>()->currentWidget());
    }

    RefHostContext context;
    RefHostPageWidget widget;
    AlarmingPage *page = nullptr;
};

// What a user can see of the shown table: every cell's text and check state.
// A switched-off alarm writes only that it is off, and its other cells cannot
// be edited, so of its row only the Enabled cell and the type count.
QStringList shownValues(const AlarmView &view, bool eventOnChange)
{
    const QAbstractItemModel &model = *view.model();
    QStringList values{QStringLiteral("event on change %1").arg(eventOnChange)};
    for (int row = 0; row < model.rowCount(); ++row) {
        const bool enabled = model.index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        for (int column = 0; column < (enabled ? model.columnCount() : 2); ++column) {
            const QModelIndex cell = model.index(row, column);
            const QVariant value = cell.data(Qt::EditRole);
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
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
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
    // Double, 16-bit integer, Boolean, bit array, and a type of no table of its own.
    for (const int code : {1, 4, 10, 13, 11})
        for (const unsigned seed : {1u, 2u, 3u})
            QTest::addRow("type %d seed %u", code, seed) << code << seed;
}

void PageMonkeyTest::monkey()
{
    QFETCH(int, typeCode);
    QFETCH(unsigned, seed);
    qtWarnings.clear();

    RefPropertySet stored;
    QStringList shown;
    {
        ShownPage shownPage;
        QVERIFY(QTest::qWaitForWindowExposed(&shownPage.widget));
        stored.setDataType(shownPage.context.services().typeHandle(typeCode));
        shownPage.page->load(&stored);
        AlarmView *view = shownPage.view();
        QVERIFY(view);

        std::mt19937 random(seed);
        const auto pick = [&random](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(random);
        };
        static const Qt::Key keys[] = {
            Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space,
            Qt::Key_Up,    Qt::Key_Down,    Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Home,
            Qt::Key_End,   Qt::Key_F2,      Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_PageDown,
            Qt::Key_1,     Qt::Key_0,       Qt::Key_Minus,  Qt::Key_F,      Qt::Key_X};
        static const char *const texts[] = {"42", "-7.5", "1e308", "nan", "0x1F", "ffffffff",
                                            "Temp\xc3\xa9rature", "\xe6\xb8\xa9\xe5\xba\xa6",
                                            "", "1000", "99999", "0.07"};
        const QAbstractItemModel &model = *view->model();
        for (int step = 0; step < 250; ++step) {
            // Keys go where a user's would: an open popup, else the focus.
            QWidget *target = QApplication::activePopupWidget();
            if (!target)
                target = QApplication::focusWidget();
            if (!target)
                target = view->viewport();
            const QModelIndex cell = model.index(pick(model.rowCount()), pick(model.columnCount()));
            const QPoint point = view->visualRect(cell).center();
            switch (pick(6)) {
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
                typeText(target, QString::fromUtf8(texts[pick(std::size(texts))]));
                break;
            case 4:
                if (pick(8) == 0)
                    QTest::mouseClick(shownPage.widget.findChild<QCheckBox *>(), Qt::LeftButton);
                else
                    QTest::keyClick(target, keys[pick(std::size(keys))]);
                break;
            default:
                QTest::keyClick(target, keys[pick(std::size(keys))],
                                pick(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
                break;
            }
            QCoreApplication::processEvents();
        }
        // The host's OK button takes the focus: an open editor commits.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        shownPage.widget.findChild<QCheckBox *>()->setFocus();
        QCoreApplication::processEvents();
        view->setFocus();
        QCoreApplication::processEvents();
        shown = shownValues(*view, shownPage.widget.findChild<QCheckBox *>()->isChecked());
        shownPage.page->store(&stored, true);
    }

    // The fresh dialog is another host context, with handles of its own.
    ShownPage fresh;
    stored.setDataType(fresh.context.services().typeHandle(typeCode));
    fresh.page->load(&stored);
    QCOMPARE(shownValues(*fresh.view(), fresh.widget.findChild<QCheckBox *>()->isChecked()),
             shown);
    // And the fresh page stores just what it loaded.
    RefPropertySet again = stored;
    fresh.page->store(&again, true);
    QCOMPARE(again.describeAll(), stored.describeAll());
    QCOMPARE(qtWarnings, QStringList());
}

QTEST_MAIN(PageMonkeyTest)
#include "PageMonkeyTest.moc"
