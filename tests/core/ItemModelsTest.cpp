// The variable list's models under Qt's model tester: every change the
// window makes keeps rows, indexes and signals consistent, through the
// filter and its sorting too.

#include "CoreTesting.h"
#include "host/app/core/document/ProjectDocument.h"
#include "host/app/core/models/VariableFilterModel.h"
#include "host/app/core/models/VariableTableModel.h"
#include "host/app/core/project/ProjectJson.h"

#include <QAbstractItemModelTester>

using namespace apptest;

// Runs one change of the project or of the filter per table row while a QAbstractItemModelTester
// watches the table model and another the filter model on top of it. Changes go into the
// ProjectDocument; the table model follows it, and the filter model follows the table model, so a
// wrong signal shows up in one of the testers. Row counts and cell checks after the change look
// mostly at the table model, whose row numbers depend on neither filter nor sorting. The
// document's revision is compared at the end.
class ItemModelsTest : public QObject {
    Q_OBJECT

    enum Change {
        // The values pass through the test table as plain ints, which spares the private enum a
        // metatype declaration; the switch in the test reads them back.
        NewProject,
        Insert,
        InsertSeveral,
        InsertMany,
        Remove,
        RemoveSeveral,
        RemoveMany,
        Rename,
        SwapAndBack,
        Filter
    };

    // The sample's variables over and over: enough rows that many changed
    // at once take the model's reset instead of row by row.
    static Project sample()
    {
        Project project;
        ProjectJson::ReadError error;
        if (!ProjectJson::read(SampleProject::builtIn(), project, error))
            qFatal("the sample does not read: %s", qPrintable(error.reason));
        // A copy, so that appending to project.variables below does not lengthen the list being
        // looped over.
        const QList<Variable> once = project.variables;
        // Eleven copies join the original, which makes twelve times the sample's rows. A variable
        // named X is followed by X1 to X11, so the copies can be told from it by name.
        for (int copy = 1; copy < 12; ++copy)
            for (Variable variable : once) {
                variable.name += QString::number(copy);
                project.variables.append(variable);
            }
        return project;
    }

private slots:
    void changesKeepTheModelsConsistent_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("sortColumn");
        // Two filters, two sortings and ten changes give 40 test rows, with names such as "insert,
        // filtered, sorted".
        for (const QString &filter : {QString(), QStringLiteral("pump")}) {
            // Column -1 is Qt's way to ask a sorting proxy for the order of its source.
            for (int sortColumn : {-1, int(VariableTableModel::NameColumn)}) {
                const QByteArray how = (filter.isEmpty() ? "all" : "filtered") +
                                       QByteArray(sortColumn < 0 ? ", unsorted" : ", sorted");
                QTest::newRow("new project, " + how) << int(NewProject) << filter << sortColumn;
                QTest::newRow("insert, " + how) << int(Insert) << filter << sortColumn;
                QTest::newRow("insert several, " + how)
                    << int(InsertSeveral) << filter << sortColumn;
                QTest::newRow("insert many, " + how) << int(InsertMany) << filter << sortColumn;
                QTest::newRow("remove, " + how) << int(Remove) << filter << sortColumn;
                QTest::newRow("remove several, " + how)
                    << int(RemoveSeveral) << filter << sortColumn;
                QTest::newRow("remove many, " + how) << int(RemoveMany) << filter << sortColumn;
                QTest::newRow("rename, " + how) << int(Rename) << filter << sortColumn;
                QTest::newRow("swap and back, " + how) << int(SwapAndBack) << filter << sortColumn;
                QTest::newRow("filter, " + how) << int(Filter) << filter << sortColumn;
            }
        }
    }

    void changesKeepTheModelsConsistent()
    {
        QFETCH(int, change);
        QFETCH(QString, filter);
        QFETCH(int, sortColumn);
        const Project project = sample();
        // The cases below address rows by number, up to row 40 in the swap. As the sample is taken
        // twelve times, this holds from five variables on: 5 * 12 = 60.
        QVERIFY(project.variables.size() >= 50);
        ProjectDocument document;
        VariableTableModel model(&document);
        // Set after the model was attached, so the model has to pick up the project from the
        // document's notice.
        document.setProject(project);
        VariableFilterModel filtered;
        filtered.setSourceModel(&model);
        filtered.setFilterText(filter);
        filtered.sort(sortColumn);
        using Mode = QAbstractItemModelTester::FailureReportingMode;
        // Attached once filter and sorting are in place, so the testers watch the change under
        // test and not the setup. In this mode a broken rule counts as a failure of the running
        // test.
        QAbstractItemModelTester modelTester(&model, Mode::QtTest);
        QAbstractItemModelTester filterTester(&filtered, Mode::QtTest);

        const int rows = model.rowCount();
        const quint64 revision = document.revision();
        // Its new name contains the filter text "pump" apart from case, so inserting it also
        // concerns the filtered runs.
        Variable pump = project.variables.at(1);
        pump.name = QStringLiteral("PumpNew");
        switch (change) {
        case NewProject: {
            Project smaller = project;
            smaller.variables.removeLast();
            document.setProject(smaller);
            QCOMPARE(model.rowCount(), rows - 1);
            break;
        }
        case Insert:
            document.insertVariable(1, pump);
            QCOMPARE(model.rowCount(), rows + 1);
            break;
        case InsertSeveral:
            document.insertVariables({{0, pump}, {2, model.newVariable()}});
            QCOMPARE(model.rowCount(), rows + 2);
            break;
        case InsertMany: {
            QList<QPair<int, Variable>> entries;
            // Rows 0, 2, 4 up to 78 make 40 entries, no two of them neighbours, so they cannot go
            // in as a single block.
            for (int row = 0; row < 80; row += 2)
                entries.append({row, pump});
            document.insertVariables(entries);
            QCOMPARE(model.rowCount(), rows + 40);
            break;
        }
        case Remove:
            document.removeVariable(1);
            QCOMPARE(model.rowCount(), rows - 1);
            break;
        case RemoveSeveral:
            // A lone row and a pair of neighbours in one call.
            document.removeVariables({0, 2, 3});
            QCOMPARE(model.rowCount(), rows - 3);
            break;
        case RemoveMany: {
            QList<int> removed;
            // Keeps rows 0, 4, 8 and so on and removes the runs of three between them, numbered as
            // before the removal. Of 60 rows, 15 stay and 45 go.
            for (int row = 0; row < rows; ++row)
                if (row % 4 != 0)
                    removed.append(row);
            QVERIFY(removed.size() > 32);
            document.removeVariables(removed);
            QCOMPARE(model.rowCount(), rows - removed.size());
            break;
        }
        case Rename: {
            // Into the filter and out of it again: the row comes and goes.
            Variable renamed = project.variables.at(0);
            renamed.name = QStringLiteral("APump");
            document.setVariable(0, renamed);
            renamed.name = QStringLiteral("Tank");
            document.setVariable(0, renamed);
            // Read from the table model, where the row stays 0 even if sorting moves it in the
            // filter model.
            QCOMPARE(model.index(0, VariableTableModel::NameColumn).data().toString(),
                     QStringLiteral("Tank"));
            break;
        }
        case SwapAndBack: {
            // As a change and its undo do it: back to the project it was.
            QList<Variable> other{pump, project.variables.at(0)};
            // The list is exchanged with the document: afterwards it holds the former variables of
            // rows 0 and 40, which is why passing the same list again restores the project.
            document.swapVariables({0, 40}, other);
            QCOMPARE(model.index(0, VariableTableModel::NameColumn).data().toString(),
                     QStringLiteral("PumpNew"));
            document.swapVariables({0, 40}, other, true);
            QVERIFY(document.project() == project);
            break;
        }
        case Filter:
            // Narrows the filter in steps down to nothing and then lifts it; the full count must
            // return in the runs that began with "pump" too. The document is not touched, so its
            // revision has to stay.
            filtered.setFilterText(QStringLiteral("e"));
            filtered.setFilterText(QStringLiteral("no such variable"));
            QCOMPARE(filtered.rowCount(), 0);
            filtered.setFilterText(QString());
            QCOMPARE(filtered.rowCount(), rows);
            break;
        }
        // Each change is a state of its own, one that takes a change back too:
        // a revision kept from before tells that something changed since.
        QCOMPARE(document.revision() > revision, change != Filter);
    }
};

QTEST_MAIN(ItemModelsTest)
#include "ItemModelsTest.moc"
