// The alarm overview as a user works it: every alarm the page would show,
// the way it would show it, filtered, sorted, and a double click into the
// variable's Alarming tab.

#include "AlarmOverviewParts.h"
#include "host/app/gui/GeneralPage.h"

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QLabel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>

using namespace apptest;

class AlarmOverviewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    AlarmOverviewWindow *overview = nullptr;

    QStringList shown(int column = AlarmOverviewModel::AlarmColumn) const
    {
        QStringList cells;
        const QAbstractItemModel *model = overviewTable(*overview)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            cells.append(model->index(row, AlarmOverviewModel::VariableColumn).data().toString() +
                         QLatin1Char('/') + model->index(row, column).data().toString());
        return cells;
    }

    // A variable whose stored settings the page changes when it shows them.
    void addOddVariable()
    {
        RefPropertySet set;
        const std::string p = "Alarming:HiHi";
        set.putBool(p + ":Enabled", true);
        set.putInt(p + ":Priority", 2500);
        for (const char *key : {":Name", ":AckType", ":Area", ":Description"})
            set.putString(p + key, "odd");
        set.putBool(p + ":AllowLog", true);
        set.putDouble(p + ":Limit", 300.0);
        set.putDouble(p + ":Deadband", 0.07);     // read back as 7.000000000000001 %
        set.putBool("Alarming:Hi:Enabled", true); // incomplete: shown off, with defaults
        set.putDouble("Alarming:Hi:Limit", 400.0);
        set.addCategoryName("Alarming");
        Variable odd;
        odd.name = QStringLiteral("Odd");
        odd.dataType = orv::variable::dialog::typeUInt8;
        odd.properties = set;
        Project project = window->project();
        project.variables.append(odd);
        projectDocument(*window)->setProject(project);
    }

    // The sample's variables many times over, renamed: more than the table
    // shows, so that most are read by the read-ahead alone, and the alarm
    // names of each repeated in every copy, which the advice names.
    Project manyVariables(int copies = 200) const
    {
        Project project = window->project();
        const QList<Variable> sample = project.variables;
        for (int copy = 1; copy < copies; ++copy)
            for (Variable variable : sample) {
                variable.name += QStringLiteral("_%1").arg(copy);
                project.variables.append(variable);
            }
        return project;
    }

    QLabel *countLabel() const { return namedChild<QLabel>(overview, "alarmCount"); }

    // The rows a filter of its own over the overview's alarms shows, each
    // decided as the filter is set.
    QStringList decidedAtOnce(const QString &text, bool problemsOnly, int sortColumn = -1) const
    {
        AlarmOverviewFilter filter;
        filter.setSourceModel(overviewModel(*overview));
        filter.setText(text);
        filter.setProblemsOnly(problemsOnly);
        filter.sort(sortColumn);
        QStringList rows;
        for (int row = 0; row < filter.rowCount(); ++row)
            rows.append(filter.index(row, AlarmOverviewModel::VariableColumn).data().toString() +
                        QLatin1Char('/') +
                        filter.index(row, AlarmOverviewModel::AlarmColumn).data().toString());
        return rows;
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

    void modelsAreSound()
    {
        addOddVariable();
        QAbstractItemModelTester modelTester(overviewModel(*overview));
        QAbstractItemModelTester filterTester(overviewFilter(*overview));
        problemsBox(*overview)->setChecked(true);
        overviewTable(*overview)->sortByColumn(AlarmOverviewModel::PriorityColumn,
                                               Qt::DescendingOrder);
        QCOMPARE(overviewModel(*overview)->rowCount(), 6 + 6 + 2 + 2 + 1 + 6);

        // A variable changes its table, then leaves the overview.
        problemsBox(*overview)->setChecked(false);
        overviewTable(*overview)->sortByColumn(-1, Qt::AscendingOrder);
        Variable changed = window->project().variables.at(0);
        changed.dataType = orv::variable::dialog::typeBoolean;
        projectDocument(*window)->setVariable(0, changed);
        QCOMPARE(overviewModel(*overview)->rowCount(), 2 + 6 + 2 + 2 + 1 + 6);
        QCOMPARE(shown().value(0), QStringLiteral("TankLevel/Boolean"));
        changed.properties.removeCategoryName("Alarming");
        projectDocument(*window)->setVariable(0, changed);
        QCOMPARE(overviewModel(*overview)->rowCount(), 6 + 2 + 2 + 1 + 6);
    }

    // Every cell the page's own table shows, the overview shows alike.
    void showsWhatThePageShows()
    {
        addOddVariable();
        const AlarmOverviewModel *model = overviewModel(*overview);
        int overviewRow = 0;
        for (int variable = 0; variable < variableModel(*window)->rowCount(); ++variable) {
            VariableDialog *dialog = window->openProperties(variable);
            QTableView *page = shownAlarmTable(alarmingTab(dialog));
            const QAbstractItemModel *table = page->model();
            const int extra = table->columnCount() - 8;
            for (int row = 0; row < table->rowCount(); ++row, ++overviewRow) {
                const auto cell = [&](int column, int role = Qt::DisplayRole) {
                    return table->index(row, column).data(role);
                };
                const auto ours = [&](int column, int role = Qt::DisplayRole) {
                    return model->index(overviewRow, column).data(role);
                };
                QCOMPARE(ours(AlarmOverviewModel::AlarmColumn), cell(1));
                QCOMPARE(ours(AlarmOverviewModel::EnabledColumn, Qt::CheckStateRole).toInt(),
                         cell(0, Qt::CheckStateRole).toInt());
                QCOMPARE(ours(AlarmOverviewModel::NameColumn), cell(2));
                QCOMPARE(ours(AlarmOverviewModel::PriorityColumn).toInt(), cell(3 + extra).toInt());
                QCOMPARE(ours(AlarmOverviewModel::AckTypeColumn), cell(4 + extra));
                QCOMPARE(ours(AlarmOverviewModel::AreaColumn), cell(5 + extra));
                QCOMPARE(ours(AlarmOverviewModel::DescriptionColumn), cell(6 + extra));
                if (extra == 2 && cell(3).isValid())
                    QCOMPARE(ours(AlarmOverviewModel::ValueColumn, AlarmOverviewModel::SortRole)
                                 .toDouble(),
                             cell(3).toDouble());
                if (extra >= 1 && extra != 2 && cell(3).isValid())
                    QCOMPARE(ours(AlarmOverviewModel::ValueColumn), cell(3));
            }
            dialog->reject();
        }
        QCOMPARE(overviewRow, model->rowCount());
        // The page's clamps, seen in the overview.
        QCOMPARE(shown(AlarmOverviewModel::PriorityColumn).mid(17, 2),
                 (QStringList{"Odd/1000", "Odd/1"}));
        QCOMPARE(shown(AlarmOverviewModel::ValueColumn).at(17), QStringLiteral("Odd/255"));
        // Shown as typed, as the page shows it.
        QCOMPARE(shown(AlarmOverviewModel::DetailColumn).at(17), QStringLiteral("Odd/7 %"));
    }

    // Each filter as the rows are asked one by one while the alarms are still
    // being read, and as worked out for all rows at once after the read-ahead.
    void filters_data()
    {
        QTest::addColumn<bool>("readAhead");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kindItem");
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("enabledOnly");
        QTest::addColumn<QStringList>("alarms");
        for (const bool readAhead : {false, true}) {
            const auto row = [&](const char *name) -> QTestData & {
                QTestData &data = QTest::newRow(
                    qPrintable(QString::fromLatin1(name) +
                               (readAhead ? QStringLiteral(", read ahead") : QString())));
                data << readAhead;
                return data;
            };
            row("text in a description")
                << "STATUS WORD" << 0 << "" << false << QStringList{"DriveStatus/BitArray"};
            row("kind") << "" << 2 << "" << false
                        << QStringList{"TankLevel/Rate of Change", "PumpSpeed/Rate of Change"};
            row("area, enabled only") << "" << 0 << "pump HOUSE" << true
                                      << QStringList{"PumpSpeed/HI", "PumpSpeed/Rate of Change",
                                                     "PumpRunning/Boolean", "DriveStatus/BitArray"};
            row("nothing matches") << "no such text" << 0 << "" << false << QStringList();
        }
    }

    void filters()
    {
        QFETCH(bool, readAhead);
        QFETCH(QString, text);
        QFETCH(int, kindItem);
        QFETCH(QString, area);
        QFETCH(bool, enabledOnly);
        // The same project again: its alarms are read anew.
        projectDocument(*window)->setProject(Project(window->project()));
        if (readAhead)
            QTRY_VERIFY(overviewModel(*overview)->allRead());
        else
            QVERIFY(!overviewModel(*overview)->allRead());
        QTest::keyClicks(textFilter(*overview), text);
        kindFilter(*overview)->setCurrentIndex(kindItem);
        QTest::keyClicks(areaFilter(*overview), area);
        if (enabledOnly)
            QTest::mouseClick(enabledOnlyBox(*overview), Qt::LeftButton);
        QTEST(shown(), "alarms");
    }

    // A filter set right after a project opens does not wait for every
    // alarm to be read, nor for the advice: it shows the rows it can decide
    // and says more are to come; as the advice comes and once the read-ahead
    // is done it shows what it would had they been done before.
    void filtersWhileReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("problemsOnly");
        QTest::addColumn<bool>("everyCellSeen"); // else one variable's read out of turn
        QTest::newRow("text") << "pump" << false << false;
        QTest::newRow("problems, every cell seen") << "" << true << true;
        QTest::newRow("text and problems") << "speed" << true << false;
    }

    void filtersWhileReading()
    {
        QFETCH(QString, text);
        QFETCH(bool, problemsOnly);
        QFETCH(bool, everyCellSeen);
        projectDocument(*window)->setProject(manyVariables());
        AlarmOverviewModel *model = overviewModel(*overview);
        // The read-ahead held where it is, at the start.
        QTimer *readAhead = expected<QTimer>(model->findChild<QTimer *>(), "the read-ahead");
        readAhead->stop();
        for (int row = everyCellSeen ? 0 : model->rowCount() - 1; row < model->rowCount(); ++row)
            model->index(row, AlarmOverviewModel::NameColumn).data();
        QTest::keyClicks(textFilter(*overview), text);
        if (problemsOnly)
            QTest::mouseClick(problemsBox(*overview), Qt::LeftButton);
        QVERIFY(!model->allRead());
        QVERIFY(!model->adviceReady());
        QVERIFY2(countLabel()->text().contains(QLatin1String("so far")),
                 qPrintable(countLabel()->text()));
        const QStringList early = shown();

        const AlarmOverviewFilter *filter = overviewFilter(*overview);
        if (everyCellSeen) {
            // The rows the advice names come with it.
            QTRY_VERIFY(!filter->waitsForAdvice());
            QCOMPARE(shown(), decidedAtOnce(text, problemsOnly));
        }
        readAhead->start();
        QTRY_VERIFY(!filter->waitsForReads() && !filter->waitsForAdvice());
        const QStringList all = decidedAtOnce(text, problemsOnly);
        QCOMPARE(shown(), all);
        QVERIFY(early.size() < all.size());
        for (const QString &row : early)
            QVERIFY2(all.contains(row), qPrintable(row));
        QVERIFY(!countLabel()->text().contains(QLatin1String("so far")));
    }

    // An edit of many rows with a filter or a sort on keeps them as they were
    // decided and sorted until the read-ahead has read them again, instead
    // of reading each on the window's thread; then they are decided and
    // sorted as by a filter set anew.
    void filterKeepsEditedRowsUntilRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sortColumn");
        QTest::newRow("filter") << "pump" << -1;
        QTest::newRow("sort") << "" << int(AlarmOverviewModel::AreaColumn);
        QTest::newRow("filter and sort") << "pump" << int(AlarmOverviewModel::AreaColumn);
    }

    void filterKeepsEditedRowsUntilRead()
    {
        QFETCH(QString, text);
        QFETCH(int, sortColumn);
        projectDocument(*window)->setProject(manyVariables());
        AlarmOverviewModel *model = overviewModel(*overview);
        const AlarmOverviewFilter *filter = overviewFilter(*overview);
        QTest::keyClicks(textFilter(*overview), text);
        QTRY_VERIFY(model->allRead() && !filter->waitsForReads());
        overviewTable(*overview)->sortByColumn(sortColumn, Qt::AscendingOrder);
        const QStringList before = shown(AlarmOverviewModel::AreaColumn);

        QList<int> rows;
        QList<Variable> changed = window->project().variables;
        for (int row = 0; row < changed.size(); ++row) {
            rows.append(row);
            changed[row].properties.putString("Alarming:Hi:Area", "Pumphouse");
        }
        QTimer *readAhead = expected<QTimer>(model->findChild<QTimer *>(), "the read-ahead");
        projectDocument(*window)->swapVariables(rows, changed);
        readAhead->stop();
        QVERIFY(filter->waitsForReads());
        // Rows that may still come or go, or only their order.
        const QLatin1String waiting(text.isEmpty() ? "in the order before the edit" : "so far");
        QVERIFY2(countLabel()->text().contains(waiting), qPrintable(countLabel()->text()));
        QVERIFY(!model->isRead(model->rowCount() - 1));
        // The same rows in the same places (the cells shown are read anew).
        const auto variables = [](const QStringList &cells) {
            QStringList names;
            for (const QString &cell : cells)
                names.append(cell.section(QLatin1Char('/'), 0, 0));
            return names;
        };
        QCOMPARE(variables(shown(AlarmOverviewModel::AreaColumn)), variables(before));

        readAhead->start();
        QTRY_VERIFY(!filter->waitsForReads());
        QVERIFY(!countLabel()->text().contains(waiting));
        // The edit has shown more rows, or moved some.
        QVERIFY(variables(shown()) != variables(before));
        QCOMPARE(shown(), decidedAtOnce(text, false, sortColumn));
    }

    // A sort over many alarms, made in pieces on several threads, shows them
    // as one stable sort over their sort keys: numbers as numbers and before
    // empty cells, texts without regard to case, equal keys in the
    // overview's own order; and again after a filter hides some.
    void sortsAsOneStableSort_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QString>("text");
        QTest::newRow("priority") << int(AlarmOverviewModel::PriorityColumn) << Qt::AscendingOrder
                                  << QString();
        QTest::newRow("limit, descending")
            << int(AlarmOverviewModel::ValueColumn) << Qt::DescendingOrder << QString();
        QTest::newRow("enabled") << int(AlarmOverviewModel::EnabledColumn) << Qt::AscendingOrder
                                 << QString();
        QTest::newRow("name") << int(AlarmOverviewModel::NameColumn) << Qt::AscendingOrder
                              << QString();
        QTest::newRow("variable, filtered")
            << int(AlarmOverviewModel::VariableColumn) << Qt::DescendingOrder << QString("_");
    }

    void sortsAsOneStableSort()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QString, text);
        Project project = manyVariables(600);
        // Names that differ in case only, for the texts' order.
        project.variables[7].properties.putString("Alarming:Hi:Name", "tank HIGH");
        project.variables[9].properties.putString("Alarming:Hi:Name", "Tank high");
        projectDocument(*window)->setProject(project);
        AlarmOverviewModel *model = overviewModel(*overview);
        QTRY_VERIFY(model->allRead());
        QTest::keyClicks(textFilter(*overview), text);
        overviewTable(*overview)->sortByColumn(column, order);

        const auto key = [&](int row) {
            return model->index(row, column).data(AlarmOverviewModel::SortRole);
        };
        const auto less = [](const QVariant &a, const QVariant &b) {
            const auto number = [](const QVariant &value) {
                return value.userType() == QMetaType::Double ||
                       value.userType() == QMetaType::Bool || value.userType() == QMetaType::Int;
            };
            if (number(a) != number(b))
                return number(a);
            if (number(a))
                return a.toDouble() < b.toDouble();
            return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive) < 0;
        };
        const AlarmOverviewFilter *filter = overviewFilter(*overview);
        // The rows the filter shows, in the overview's order.
        std::vector<int> expected;
        for (int row = 0; row < filter->rowCount(); ++row)
            expected.push_back(filter->mapToSource(filter->index(row, 0)).row());
        std::sort(expected.begin(), expected.end());
        std::vector<int> shownRows = expected;
        // Enough for the sort to be made in pieces.
        QVERIFY(expected.size() > 8192);
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            return order == Qt::AscendingOrder ? less(key(a), key(b)) : less(key(b), key(a));
        });
        for (int row = 0; row < filter->rowCount(); ++row)
            shownRows[static_cast<std::size_t>(row)] =
                filter->mapToSource(filter->index(row, 0)).row();
        QCOMPARE(shownRows, expected);
    }

    // Each kind of the filter is spelt as the Alarm column spells the alarms
    // it shows.
    void kindsAreSpeltAsTheAlarms()
    {
        QComboBox *kinds = kindFilter(*overview);
        for (int item = 1; item < kinds->count(); ++item) {
            kinds->setCurrentIndex(item);
            const QStringList names = kinds->itemText(item).split(QStringLiteral(", "));
            const QAbstractItemModel *model = overviewTable(*overview)->model();
            QVERIFY(model->rowCount() > 0);
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString alarm =
                    model->index(row, AlarmOverviewModel::AlarmColumn).data().toString();
                QVERIFY2(names.contains(alarm), qPrintable(kinds->itemText(item) + " / " + alarm));
            }
        }
    }

    void problemsShowThePagesWarning()
    {
        Project project = window->project();
        project.variables[0].properties.putDouble("Alarming:Lo:Limit", 90.0);
        projectDocument(*window)->setProject(project);
        QTest::mouseClick(problemsBox(*overview), Qt::LeftButton);
        const QString warning =
            QStringLiteral("TankLevel/Alarm levels should be HI_HI > HI > LO > LO_LO.");
        QCOMPARE(shown(AlarmOverviewModel::ProblemColumn),
                 (QStringList{warning, warning, warning, warning}));
    }

    // A text the page would show cut is a problem of its alarm alone.
    void problemsNameTextsTheBoundaryCuts()
    {
        Project project = window->project();
        project.variables[0].properties.putString("Alarming:Hi:Description",
                                                  std::string("left\0right", 10));
        projectDocument(*window)->setProject(project);
        QTest::mouseClick(problemsBox(*overview), Qt::LeftButton);
        QCOMPARE(shown(AlarmOverviewModel::ProblemColumn),
                 QStringList{"TankLevel/the description holds a NUL character: the page shows "
                             "and stores only the text before it"});
    }

    // The advice shows on its alarm's row, and follows a change of another
    // variable that now shares a name with it once it is made anew.
    void problemsShowTheAdvice()
    {
        Project project = window->project();
        project.variables[1].properties.putDouble("Alarming:Hi:Deadband", 0.0);
        projectDocument(*window)->setProject(project);
        QTest::mouseClick(problemsBox(*overview), Qt::LeftButton);
        const QString deadband = QStringLiteral(
            "PumpSpeed/zero-deadband: the level alarm HI has a deadband of 0: it chatters around "
            "its limit");
        QTRY_COMPARE(shown(AlarmOverviewModel::ProblemColumn), QStringList{deadband});
        Variable drive = project.variables.at(3);
        drive.properties.putString("Alarming:BitArray:Name", "Pump overspeed");
        projectDocument(*window)->setVariable(3, drive);
        QTRY_COMPARE(
            shown(AlarmOverviewModel::ProblemColumn),
            (QStringList{deadband + QStringLiteral("; duplicate-name: the name \"Pump "
                                                   "overspeed\" of the alarm HI is the name "
                                                   "of 1 other enabled alarm(s) in the area "
                                                   "\"Pump house\""),
                         QStringLiteral("DriveStatus/duplicate-name: the name \"Pump "
                                        "overspeed\" of the alarm BitArray is the name of 1 "
                                        "other enabled alarm(s) in the area \"Pump house\"")}));
    }

    // Without a filter the advice comes when made: its cell fills in, and
    // its column widens to show it.
    void adviceFillsInItsColumn()
    {
        Variable pump = window->project().variables.at(1);
        pump.properties.putDouble("Alarming:Hi:Deadband", 0.0);
        projectDocument(*window)->setVariable(1, pump);
        const QString deadband = QStringLiteral(
            "PumpSpeed/zero-deadband: the level alarm HI has a deadband of 0: it chatters around "
            "its limit");
        QTRY_VERIFY(shown(AlarmOverviewModel::ProblemColumn).contains(deadband));
        QTableView *view = overviewTable(*overview);
        const int row = int(shown(AlarmOverviewModel::ProblemColumn).indexOf(deadband));
        QTRY_VERIFY(
            view->columnWidth(AlarmOverviewModel::ProblemColumn) >=
            view->sizeHintForIndex(view->model()->index(row, AlarmOverviewModel::ProblemColumn))
                .width());
    }

    // Types, alarm names, values and masks are short texts of their own: the
    // overview shows them whole, whatever the language makes of them.
    void shortTextsAreShownWhole()
    {
        QTableView *view = overviewTable(*overview);
        const QFontMetrics metrics(view->font());
        for (const int column :
             {AlarmOverviewModel::DataTypeColumn, AlarmOverviewModel::AlarmColumn,
              AlarmOverviewModel::ValueColumn, AlarmOverviewModel::DetailColumn,
              AlarmOverviewModel::AckTypeColumn}) {
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QString text = view->model()->index(row, column).data().toString();
                QVERIFY2(metrics.horizontalAdvance(text) < view->columnWidth(column),
                         qPrintable(QStringLiteral("column %1: %2").arg(column).arg(text)));
            }
        }
    }

    void sortsNumbersAsNumbers()
    {
        enabledOnlyBox(*overview)->setChecked(true);
        overviewTable(*overview)->sortByColumn(AlarmOverviewModel::PriorityColumn,
                                               Qt::AscendingOrder);
        QStringList priorities = shown(AlarmOverviewModel::PriorityColumn);
        for (QString &cell : priorities)
            cell = cell.section(QLatin1Char('/'), 1);
        QCOMPARE(priorities.first(), QStringLiteral("200"));
        QCOMPARE(priorities.last(), QStringLiteral("900"));
        for (int i = 1; i < priorities.size(); ++i)
            QVERIFY(priorities.at(i - 1).toInt() <= priorities.at(i).toInt());
    }

    // The overview follows the project, and opens the page to edit it.
    void doubleClickOpensTheAlarmingTab()
    {
        QTest::keyClicks(textFilter(*overview), QStringLiteral("PumpRunning"));
        QTableView *table = overviewTable(*overview);
        const QPoint at = table->visualRect(table->model()->index(0, 0)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        auto *dialog = window->findChild<VariableDialog *>();
        QVERIFY(dialog);
        QCOMPARE(generalPage(dialog)->name(), QStringLiteral("PumpRunning"));
        QCOMPARE(dialog->tabs()->currentWidget(), alarmingTab(dialog));

        QTableView *page = shownAlarmTable(alarmingTab(dialog));
        page->model()->setData(page->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        QVERIFY(dialog->apply());
        dialog->reject();
        QCOMPARE(shown(AlarmOverviewModel::EnabledColumn).size(), 2);
        QCOMPARE(table->model()
                     ->index(1, AlarmOverviewModel::EnabledColumn)
                     .data(Qt::CheckStateRole)
                     .toInt(),
                 int(Qt::Checked));
    }
};

QTEST_MAIN(AlarmOverviewTest)
#include "AlarmOverviewTest.moc"
