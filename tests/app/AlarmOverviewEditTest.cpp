// The alarm overview edited as a user edits it: a cell opened with the
// page's editor by mouse or key, a value typed and Enter, written into every
// selected alarm it applies to as one undo step, the others named in one
// message; and afterwards the overview still shows what the page shows.

#include "AlarmOverviewParts.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QListView>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStringListModel>

using namespace apptest;

namespace {
using Column = AlarmOverviewModel::Column;
}

class AlarmOverviewEditTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    AlarmOverviewWindow *overview = nullptr;

    QTableView *table() const { return overviewTable(*overview); }
    QModelIndex cell(int row, int column) const { return table()->model()->index(row, column); }
    QPoint centreOf(int row, int column) const
    {
        return table()->visualRect(cell(row, column)).center();
    }
    QString text(int row, int column) const { return cell(row, column).data().toString(); }

    // Clicks the first row's cell, Ctrl+clicks the others': the last is the
    // current cell.
    void selectByMouse(const QList<int> &rows, int column)
    {
        table()->scrollToTop();
        for (int i = 0; i < rows.size(); ++i)
            QTest::mouseClick(table()->viewport(), Qt::LeftButton,
                              i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              centreOf(rows.at(i), column));
    }

    // Types into the open editor over what it shows, and Enter.
    static void typeAndEnter(const QString &typed)
    {
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    }

    QMessageBox *refusedBox() const
    {
        return overview->findChild<QMessageBox *>(QStringLiteral("refusedBox"));
    }
    QStringList refusedNames() const
    {
        QMessageBox *box = refusedBox();
        if (!box)
            return {};
        auto *list = box->findChild<QListView *>(QStringLiteral("nameList"));
        return qobject_cast<QStringListModel *>(list->model())->stringList();
    }

    // The overview's cells of every variable against its Alarming tab's.
    void compareWithThePage()
    {
        const AlarmOverviewModel *model = overviewModel(*overview);
        int overviewRow = 0;
        for (int variable = 0; variable < variableModel(*window)->rowCount(); ++variable) {
            VariableDialog *dialog = window->openProperties(variable);
            const QAbstractItemModel *page = shownAlarmTable(alarmingTab(dialog))->model();
            const int extra = page->columnCount() - 8;
            for (int row = 0; row < page->rowCount(); ++row, ++overviewRow) {
                const auto theirs = [&](int column, int role = Qt::DisplayRole) {
                    return page->index(row, column).data(role);
                };
                const auto ours = [&](int column, int role = Qt::DisplayRole) {
                    return model->index(overviewRow, column).data(role);
                };
                QCOMPARE(ours(Column::AlarmColumn), theirs(1));
                QCOMPARE(ours(Column::EnabledColumn, Qt::CheckStateRole).toInt(),
                         theirs(0, Qt::CheckStateRole).toInt());
                QCOMPARE(ours(Column::NameColumn), theirs(2));
                QCOMPARE(ours(Column::PriorityColumn).toInt(), theirs(3 + extra).toInt());
                QCOMPARE(ours(Column::AckTypeColumn), theirs(4 + extra));
                QCOMPARE(ours(Column::AreaColumn), theirs(5 + extra));
                QCOMPARE(ours(Column::LogColumn, Qt::CheckStateRole).toInt(),
                         theirs(7 + extra, Qt::CheckStateRole).toInt());
                if (extra == 2 && theirs(3).isValid())
                    QCOMPARE(ours(Column::ValueColumn, AlarmOverviewModel::SortRole).toDouble(),
                             theirs(3).toDouble());
                if (extra != 2 && extra >= 1)
                    QCOMPARE(ours(Column::ValueColumn).toString(), theirs(3).toString());
            }
            dialog->reject();
        }
        QCOMPARE(overviewRow, model->rowCount());
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        openSampleWindow(window, dir);
        overview = window->showAlarmOverview();
        QVERIFY(QTest::qWaitForWindowExposed(overview));
    }

    void cleanup() { window.reset(); }

    // Rows of the sample: 0 TankLevel HI_HI (a double), 1 its HI, 4 its bad
    // status, 5 its rate of change (switched off), 6 PumpSpeed HI_HI (an
    // Int16, switched off), 7 its HI, 11 its rate of change, 12 PumpRunning's
    // Boolean alarm, 14 DriveStatus's bit-array alarm, 16 BatchName's bad
    // status.
    void multiRowEdit_data()
    {
        QTest::addColumn<QList<int>>("rows"); // the last is the edited cell's
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after"); // of the rows, in the same order
        QTest::addColumn<QStringList>("refused");

        QTest::newRow("a common setting goes into every kind, not a switched-off alarm")
            << QList<int>{12, 16, 6, 0} << int(Column::PriorityColumn) << "750"
            << QStringList{"750", "750", "1", "750"} << QStringList{"PumpSpeed: HI_HI"};
        QTest::newRow("a limit goes into levels only, each held to its type")
            << QList<int>{7, 11, 12, 0} << int(Column::ValueColumn) << "40000.5"
            << QStringList{"32767", "100", "Low", "40000.5"}
            << QStringList{"PumpSpeed: Rate of Change", "PumpRunning: Boolean"};
        QTest::newRow("a choice of the host's list, into alarms of its kind")
            << QList<int>{14, 12} << int(Column::ValueColumn) << "High"
            << QStringList{"Any", "High"} << QStringList{"DriveStatus: BitArray"};
        QTest::newRow("an acknowledgement type, not into a switched-off alarm")
            << QList<int>{5, 4} << int(Column::AckTypeColumn) << "Manual"
            << QStringList{"Auto", "Manual"} << QStringList{"TankLevel: Rate of Change"};
        QTest::newRow("a text into each")
            << QList<int>{0, 1} << int(Column::NameColumn) << "Tank alarm"
            << QStringList{"Tank alarm", "Tank alarm"} << QStringList();
    }

    void multiRowEdit()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        QFETCH(QStringList, refused);
        const Project original = window->project();

        selectByMouse(rows, column);
        QTest::keyClick(table(), Qt::Key_F2);
        typeAndEnter(typed);

        QTRY_COMPARE(undoStack(*window)->count(), 1);
        QStringList shown;
        for (int row : rows)
            shown.append(text(row, column));
        QCOMPARE(shown, after);
        QCOMPARE(refusedNames(), refused);
        compareWithThePage();

        undoStack(*window)->undo();
        QVERIFY(window->project() == original);
        undoStack(*window)->redo();
        shown.clear();
        for (int row : rows)
            shown.append(text(row, column));
        QCOMPARE(shown, after);
    }

    // A span of rows selected with Shift, across two variables, is each of
    // its alarms.
    void spanAcrossVariables()
    {
        selectByMouse({4}, Column::PriorityColumn);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          centreOf(7, Column::PriorityColumn));
        QTest::keyClick(table(), Qt::Key_F2);
        typeAndEnter(QStringLiteral("750"));
        QTRY_COMPARE(undoStack(*window)->count(), 1);
        QCOMPARE(text(4, Column::PriorityColumn), QStringLiteral("750"));
        QCOMPARE(text(7, Column::PriorityColumn), QStringLiteral("750"));
        QCOMPARE(refusedNames(), (QStringList{"TankLevel: Rate of Change", "PumpSpeed: HI_HI"}));
        compareWithThePage();
    }

    // A double click opens the page's editor of the cell: for a limit of an
    // integer variable a spin box of whole numbers.
    void doubleClickOpensThePagesEditor()
    {
        selectByMouse({7}, Column::ValueColumn);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                           centreOf(7, Column::ValueColumn));
        auto *spinBox = table()->viewport()->findChild<QDoubleSpinBox *>();
        QVERIFY(spinBox);
        QCOMPARE(spinBox->decimals(), 0);
        typeAndEnter(QStringLiteral("1499"));
        QTRY_COMPARE(text(7, Column::ValueColumn), QStringLiteral("1499"));
        QCOMPARE(undoStack(*window)->count(), 1);
        QVERIFY(!refusedBox());
        QVERIFY(!window->findChild<VariableDialog *>());
    }

    // A click on a selected row's box sets every selected alarm's box alike.
    void checkBoxOfMany()
    {
        selectByMouse({0, 1, 10}, Column::VariableColumn);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          centreOf(1, Column::LogColumn));
        QTRY_COMPARE(undoStack(*window)->count(), 1);
        for (int row : {0, 1})
            QCOMPARE(cell(row, Column::LogColumn).data(Qt::CheckStateRole).toInt(),
                     int(Qt::Unchecked));
        // Switched off: the page does not let its log setting change.
        QCOMPARE(cell(10, Column::LogColumn).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(refusedNames(), QStringList{"PumpSpeed: Bad Status"});
        compareWithThePage();
    }

    // Levels put out of order show the page's warning as a problem.
    void levelOrderBecomesAProblem()
    {
        selectByMouse({1}, Column::ValueColumn);
        QTest::keyClick(table(), Qt::Key_F2);
        typeAndEnter(QStringLiteral("99"));
        QTRY_COMPARE(text(1, Column::ValueColumn), QStringLiteral("99"));
        for (int row : {0, 1, 2, 3})
            QVERIFY2(!text(row, Column::ProblemColumn).isEmpty(), qPrintable(QString::number(row)));
        QVERIFY(text(5, Column::ProblemColumn).isEmpty());
        problemsBox(*overview)->setChecked(true);
        QCOMPARE(table()->model()->rowCount(), 4);
    }
};

QTEST_MAIN(AlarmOverviewEditTest)
#include "AlarmOverviewEditTest.moc"
