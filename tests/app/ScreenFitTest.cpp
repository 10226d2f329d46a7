// Every window opens inside the screen's available area, however small the
// screen, and shows its texts whole: the offscreen screen is 800 by 600.

#include "AlarmOverviewParts.h"
#include "MainWindowParts.h"
#include "host/app/WindowFit.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

using namespace apptest;

// Opens the main window, the alarm overview, the properties dialog and its help, and compares each
// window's frame with the available area of the screen it is on. Before each test row init()
// builds a fresh main window on the sample project, and cleanup() destroys it, so a window moved
// or resized by one row cannot affect the next. Two tests measure texts instead: they compare the
// width given to a cell editor or a column with the size hint of what it holds.
class ScreenFitTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    // The frame is known only once the window system shows the window, hence the wait before
    // measuring. A failed check returns from this helper alone: the caller goes on, and Qt Test
    // still records the failure.
    static void verifyOnScreen(QWidget *shown)
    {
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QRect available = shown->screen()->availableGeometry();
        // The frame includes the title bar, and it may touch the border: an 800 by 600 frame at
        // 0,0 passes on an 800 by 600 area.
        QVERIFY2(available.contains(shown->frameGeometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 size %4x%5 on %6x%7")
                                .arg(QString::fromLatin1(shown->metaObject()->className()))
                                .arg(shown->frameGeometry().x())
                                .arg(shown->frameGeometry().y())
                                .arg(shown->frameGeometry().width())
                                .arg(shown->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
    }

    static void moveToTheBottom(QWidget *shown)
    {
        const QRect available = shown->screen()->availableGeometry();
        // QRect::right() is the last column inside, so one is added before the width is taken off:
        // on an area from 0 to 799, a frame 300 wide goes to x 500 and ends at 799.
        shown->move(available.right() + 1 - shown->frameGeometry().width(),
                    available.bottom() + 1 - shown->frameGeometry().height());
        // The window system may carry out a move later, so this waits until the frame has arrived.
        QTRY_COMPARE(shown->frameGeometry().bottom(), available.bottom());
    }

private slots:
    // Runs once, before the first init(), so that no window reads or writes the user's own
    // settings folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        window = std::make_unique<MainWindow>(buildSetup());
        QVERIFY(window->openFile(writeSample(dir)));
        window->show();
        // A failure in init() keeps the test function from running, so each test starts from a
        // main window that fits.
        verifyOnScreen(window.get());
    }

    void cleanup()
    {
        window.reset();
        // The invalid size takes back the desktop that problemColumnShowsItsText() sets. Qt Test
        // calls cleanup() after a failed test as well.
        setPictureDesktop(QSize());
    }

    // Opened from a window low on the screen, too.
    void overview_data()
    {
        QTest::addColumn<bool>("low");
        QTest::newRow("main window where it opened") << false;
        QTest::newRow("main window at the bottom") << true;
    }

    void overview()
    {
        QFETCH(bool, low);
        if (low)
            moveToTheBottom(window.get());
        AlarmOverviewWindow *overview = window->showAlarmOverview();
        verifyOnScreen(overview);
    }

    // The help opens over its dialog: over a small one at the bottom of the
    // screen, it still opens whole.
    void propertiesAndHelp_data()
    {
        QTest::addColumn<bool>("low");
        QTest::newRow("dialog where it opened") << false;
        QTest::newRow("small dialog at the bottom") << true;
    }

    void propertiesAndHelp()
    {
        QFETCH(bool, low);
        VariableDialog *dialog = window->openProperties(rowOf(*window, "TankLevel"));
        verifyOnScreen(dialog);
        if (low) {
            // Resized before it is moved: the move is worked out from the frame's size at that
            // moment.
            dialog->resize(dialog->minimumSizeHint());
            moveToTheBottom(dialog);
        }
        // Help is enabled on the page's tab, not on the first one, and click() on a disabled
        // button does nothing.
        dialog->tabs()->setCurrentIndex(1);
        dialogButtons(dialog)->button(QDialogButtonBox::Help)->click();
        verifyOnScreen(helpWindow(dialog));
        // The help may be larger than the shrunken dialog, so only its centre has to lie over it.
        QVERIFY(dialog->frameGeometry().contains(helpWindow(dialog)->frameGeometry().center()));
    }

    // A choice editor in a cell of the page is as wide as its longest choice.
    void ackTypeEditorShowsItsChoices()
    {
        VariableDialog *dialog = window->openProperties(rowOf(*window, "TankLevel"));
        dialog->tabs()->setCurrentIndex(1);
        QTableView *table = shownAlarmTable(alarmingTab(dialog));
        // The column is found by its header text, so the test does not depend on the column order,
        // but the table must have this header for the loop to end.
        int ackType = 0;
        while (table->model()->headerData(ackType, Qt::Horizontal).toString() !=
               QLatin1String("Ack Type"))
            ++ackType;
        const QModelIndex cell = table->model()->index(0, ackType);
        table->setCurrentIndex(cell);
        table->edit(cell);
        // Gives null if the cell opened no editor or one that is not a combo box.
        auto *editor = qobject_cast<QComboBox *>(table->indexWidget(cell));
        QVERIFY(editor);
        QCOMPARE(editor->currentText(), QStringLiteral("Manual"));
        // A box that holds every choice, its arrow and frame besides.
        QComboBox whole;
        // This box is never shown: it only supplies the size hint for the same choices.
        for (int item = 0; item < editor->count(); ++item)
            whole.addItem(editor->itemText(item));
        QVERIFY2(editor->width() >= whole.sizeHint().width(),
                 qPrintable(
                     QStringLiteral("%1 < %2").arg(editor->width()).arg(whole.sizeHint().width())));
    }

    // The level-order warning is the overview's longest text: its column
    // shows it whole, and in sight as the window opens on a laptop's screen.
    void problemColumnShowsItsText()
    {
        // Set before the overview opens, so that the overview is laid out for this size and not
        // for the small offscreen screen.
        setPictureDesktop(QSize(1366, 768));
        QByteArray text = SampleProject::builtIn();
        // With 99 the HI limit lies above HI_HI, which stays at 95, and that brings up the warning
        // to be measured.
        writeAll(dir.filePath(QStringLiteral("sample.json")),
                 text.replace("\"value\": 85.0", "\"value\": 99.0"));
        QVERIFY(window->openFile(dir.filePath(QStringLiteral("sample.json"))));
        AlarmOverviewWindow *overview = window->showAlarmOverview();
        QTableView *table = overviewTable(*overview);
        int widest = 0;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            widest = std::max(widest, table
                                          ->sizeHintForIndex(table->model()->index(
                                              row, AlarmOverviewModel::ProblemColumn))
                                          .width());
        // Without rows or texts the widest would stay near 0 and the checks below would pass
        // without proving anything.
        QVERIFY(widest > 100);
        QVERIFY2(
            table->columnWidth(AlarmOverviewModel::ProblemColumn) >= widest,
            qPrintable(QString::number(table->columnWidth(AlarmOverviewModel::ProblemColumn))));
        const QHeaderView *header = table->horizontalHeader();
        const int left = header->sectionViewportPosition(AlarmOverviewModel::ProblemColumn);
        QVERIFY(left >= 0);
        // Measures the text and not the column, which may be wider: a text of 400 starting at 600
        // needs a viewport of at least 1000.
        QVERIFY2(left + widest <= table->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 > %3")
                                .arg(left)
                                .arg(widest)
                                .arg(table->viewport()->width())));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
