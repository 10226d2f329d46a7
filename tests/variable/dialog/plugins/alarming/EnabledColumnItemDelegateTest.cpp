// The check-box delegate on a plain table: where the box is drawn and hit,
// which mouse actions and keys toggle it, and that the model's flags and data
// decide whether a cell may toggle at all.

#include "variable/dialog/plugins/alarming/_EnabledColumnItemDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

using orv::variable::dialog::plugins::EnabledColumnItemDelegate;

namespace {

constexpr int noCheckState = -1;

// Items that can be told to refuse every change of a check state.
struct RefusingItems : QStandardItemModel {
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (refuse && role == Qt::CheckStateRole)
            return false;
        return QStandardItemModel::setData(index, value, role);
    }
    bool refuse = false;
};

// A table of one row whose first cell carries the delegate under test.
struct CheckTable {
    explicit CheckTable(Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        model.setColumnCount(2);
        model.appendRow({new QStandardItem, new QStandardItem(QStringLiteral("text"))});
        view = new QTableView;
        view->setModel(&model);
        view->setItemDelegateForColumn(0, new EnabledColumnItemDelegate(view));
        view->setColumnWidth(0, 120);
        window.setLayoutDirection(direction);
        (new QVBoxLayout(&window))->addWidget(view);
        window.resize(400, 200);
        window.show();
    }

    void setCell(int state, Qt::ItemFlags flags)
    {
        QStandardItem *item = model.item(0, 0);
        item->setFlags(flags);
        if (state != noCheckState)
            item->setCheckState(Qt::CheckState(state));
    }
    QModelIndex cell() const { return model.index(0, 0); }
    int state() const
    {
        const QVariant value = cell().data(Qt::CheckStateRole);
        return value.isValid() ? value.toInt() : noCheckState;
    }

    // Computed from the style as the box is laid out: indicator-sized,
    // centred in the cell less the focus frame's margin on either side.
    QRect box() const
    {
        const QRect cellRect = view->visualRect(cell());
        const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        const QSize size(view->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view),
                         view->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, view));
        return QStyle::alignedRect(view->layoutDirection(), Qt::AlignCenter, size,
                                   cellRect.adjusted(margin, 0, -margin, 0));
    }

    RefusingItems model;
    QWidget window;
    QTableView *view;
};

const Qt::ItemFlags checkable = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// Records where item check boxes and focus frames are drawn for one widget.
class RecordingStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (widget == target && element == PE_IndicatorItemViewItemCheck)
            checks.append(option->rect);
        if (widget == target && element == PE_FrameFocusRect)
            focusFrames.append(option->rect);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    const QWidget *target = nullptr;
    mutable QList<QRect> checks;
    mutable QList<QRect> focusFrames;
};

enum Action {
    clickBoxCentre,
    clickBoxCorner,
    clickLeftOfBox,
    clickRightOfBox,
    pressBox,
    doubleClickBox,
    spaceKey,
    selectKey,
    returnKey,
    enterKey,
    letterKey,
};

} // namespace

Q_DECLARE_METATYPE(Action)

class EnabledColumnItemDelegateTest : public QObject {
    Q_OBJECT

private slots:
    void toggles_data();
    void toggles();
    void cellsThatNeverToggle_data();
    void cellsThatNeverToggle();
    void drawsBoxCentredAndFocusAroundCell_data();
    void drawsBoxCentredAndFocusAroundCell();
    void selectedCellShowsItsBox_data();
    void selectedCellShowsItsBox();
};

void EnabledColumnItemDelegateTest::toggles_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("rightToLeft");

    const int on = Qt::Checked;
    const int off = Qt::Unchecked;
    const int partly = Qt::PartiallyChecked;
    QTest::newRow("click on the box checks") << clickBoxCentre << off << on << false;
    QTest::newRow("click on the box unchecks") << clickBoxCentre << on << off << false;
    QTest::newRow("partly checked becomes checked") << clickBoxCentre << partly << on << false;
    QTest::newRow("box corner counts as inside") << clickBoxCorner << off << on << false;
    QTest::newRow("left of the box") << clickLeftOfBox << off << off << false;
    QTest::newRow("right of the box") << clickRightOfBox << on << on << false;
    QTest::newRow("right to left, on the box") << clickBoxCentre << off << on << true;
    QTest::newRow("right to left, beside it") << clickRightOfBox << off << off << true;
    QTest::newRow("press alone") << pressBox << off << off << false;
    QTest::newRow("double click toggles once") << doubleClickBox << off << on << false;
    QTest::newRow("space") << spaceKey << off << on << false;
    QTest::newRow("select key") << selectKey << on << off << false;
    QTest::newRow("return") << returnKey << off << off << false;
    QTest::newRow("enter") << enterKey << off << off << false;
    QTest::newRow("letter") << letterKey << off << off << false;
}

void EnabledColumnItemDelegateTest::toggles()
{
    QFETCH(Action, action);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, rightToLeft);

    CheckTable table(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QVERIFY(QTest::qWaitForWindowExposed(&table.window));
    table.setCell(before, checkable);
    table.view->setCurrentIndex(table.model.index(0, 1));

    const QRect box = table.box();
    QVERIFY(table.view->visualRect(table.cell()).contains(box.adjusted(-2, 0, 2, 0)));
    QWidget *viewport = table.view->viewport();
    const QPoint centre = box.center();
    switch (action) {
    case clickBoxCentre:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
        break;
    case clickBoxCorner:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, box.bottomRight());
        break;
    case clickLeftOfBox:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(box.left() - 1, centre.y()));
        break;
    case clickRightOfBox:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(box.right() + 1, centre.y()));
        break;
    case pressBox:
        QTest::mousePress(viewport, Qt::LeftButton, {}, centre);
        break;
    case doubleClickBox:
        // As a window system delivers it: a click, the double click, a release.
        // The click's release toggles; the view ends the click at the double
        // click, so the second release does not, and the double click must not.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
        break;
    default: {
        const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Select, Qt::Key_Return, Qt::Key_Enter,
                                Qt::Key_A};
        const char *texts[] = {" ", "", "\r", "\r", "a"};
        table.view->setCurrentIndex(table.cell());
        // With its text given: QTest cannot spell the select key itself.
        QTest::sendKeyEvent(QTest::Click, table.view, keys[action - spaceKey],
                            QString::fromLatin1(texts[action - spaceKey]), Qt::NoModifier);
    }
    }
    QCOMPARE(table.state(), after);
}

void EnabledColumnItemDelegateTest::cellsThatNeverToggle_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<Qt::ItemFlags>("flags");
    QTest::addColumn<bool>("refused"); // by the model's setData
    QTest::addColumn<bool>("toggles");

    const Qt::ItemFlags selectable = Qt::ItemIsSelectable;
    QTest::newRow("checkable and enabled") << int(Qt::Unchecked) << checkable << false << true;
    QTest::newRow("not checkable")
        << int(Qt::Unchecked) << (selectable | Qt::ItemIsEnabled) << false << false;
    QTest::newRow("not enabled") << int(Qt::Checked) << (selectable | Qt::ItemIsUserCheckable)
                                 << false << false;
    QTest::newRow("selectable only") << int(Qt::Checked) << selectable << false << false;
    QTest::newRow("no check state") << noCheckState << checkable << false << false;
    QTest::newRow("model refuses") << int(Qt::Unchecked) << checkable << true << false;
}

// Asked directly: a view keeps disabled cells from becoming current, so it
// would not deliver the key at all. The delegate's answer is the model's.
void EnabledColumnItemDelegateTest::cellsThatNeverToggle()
{
    QFETCH(int, state);
    QFETCH(Qt::ItemFlags, flags);
    QFETCH(bool, refused);
    QFETCH(bool, toggles);

    CheckTable table;
    QVERIFY(QTest::qWaitForWindowExposed(&table.window));
    table.setCell(state, flags);
    table.model.refuse = refused;
    auto *delegate = table.view->itemDelegateForColumn(0);
    QStyleOptionViewItem option;
    option.initFrom(table.view);
    option.rect = table.view->visualRect(table.cell());

    const QPointF onBox(table.box().center());
    QMouseEvent release(QEvent::MouseButtonRelease, onBox,
                        QPointF(table.view->viewport()->mapToGlobal(onBox.toPoint())),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCOMPARE(delegate->editorEvent(&release, &table.model, option, table.cell()), toggles);
    QCOMPARE(table.state(), toggles ? int(Qt::Checked) : state);
    QCOMPARE(delegate->editorEvent(&space, &table.model, option, table.cell()), toggles);
    QCOMPARE(table.state(), state);
}

void EnabledColumnItemDelegateTest::drawsBoxCentredAndFocusAroundCell_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void EnabledColumnItemDelegateTest::drawsBoxCentredAndFocusAroundCell()
{
    QFETCH(bool, rightToLeft);

    CheckTable table(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Without the grid the painted cell is exactly the visual rectangle; with
    // it, Qt paints right-to-left cells a pixel off.
    table.view->setShowGrid(false);
    RecordingStyle style;
    style.target = table.view;
    table.view->setStyle(&style);
    table.setCell(Qt::Checked, checkable);
    QVERIFY(QTest::qWaitForWindowExposed(&table.window));
    QApplication::setActiveWindow(&table.window);
    table.view->setFocus();
    QTRY_VERIFY(table.view->hasFocus());
    table.view->setCurrentIndex(table.cell());

    style.checks.clear();
    style.focusFrames.clear();
    table.view->viewport()->grab();
    QCOMPARE(style.checks, QList<QRect>{table.box()});
    QCOMPARE(style.focusFrames, QList<QRect>{table.view->visualRect(table.cell())});
    table.view->setStyle(nullptr);
}

void EnabledColumnItemDelegateTest::selectedCellShowsItsBox_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// A selected cell is highlighted around its box, not over it: the box area
// holds more than the highlight, and a checked box looks unlike an unchecked one.
void EnabledColumnItemDelegateTest::selectedCellShowsItsBox()
{
    QFETCH(bool, rightToLeft);
    CheckTable table(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    table.view->setShowGrid(false);
    QVERIFY(QTest::qWaitForWindowExposed(&table.window));
    table.view->selectionModel()->select(table.cell(), QItemSelectionModel::Select);
    QVERIFY(table.view->selectionModel()->isSelected(table.cell()));

    const auto boxImage = [&table](int state) {
        table.setCell(state, checkable);
        const QImage shot = table.view->viewport()->grab().toImage();
        const QRect cell = table.view->visualRect(table.cell());
        // The cell's corner is highlight only, far from the centred box.
        const QRgb highlight = shot.pixel(cell.topLeft() + QPoint(1, 1));
        const QImage box = shot.copy(table.box());
        int differing = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                differing += box.pixel(x, y) != highlight;
        return std::make_pair(box, differing);
    };
    const auto [checked, checkedMarks] = boxImage(Qt::Checked);
    const auto [unchecked, uncheckedMarks] = boxImage(Qt::Unchecked);
    QVERIFY2(checkedMarks > 0, "a checked box is painted over");
    QVERIFY2(uncheckedMarks > 0, "an unchecked box is painted over");
    QVERIFY(checked != unchecked);
}

QTEST_MAIN(EnabledColumnItemDelegateTest)
#include "EnabledColumnItemDelegateTest.moc"
