// The window's comparisons: with another file, and the changes since the
// file was opened or saved.

#include "host/app/gui/CompareWindow.h"
#include "MainWindowParts.h"
#include "host/app/core/models/DiffTableModel.h"
#include "host/app/core/project/ProjectFile.h"
#include "host/app/gui/ProjectCommands.h"

#include <QSaveFile>

using namespace apptest;

// These tests open comparisons through MainWindow, either with the last saved state or with a
// second file, and read the resulting table as text. Edits go through the window's undo stack, as
// setPriority() does, or into a second project file before it is compared. rowTexts() turns the
// table into strings that name the variable, the alarm and the property, then give the two values.
// A refused comparison returns null and leaves an error in the window.
class CompareWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

    // Edits a copy of the variable and pushes it as a command. QUndoStack::push() runs the command
    // at once, so the project has changed on return.
    static void setPriority(MainWindow &window, int priority)
    {
        const int row = rowOf(window, QStringLiteral("TankLevel"));
        Variable tank = window.project().variables.at(row);
        tank.properties.putInt("Alarming:HiHi:Priority", priority);
        undoStack(window)->push(new ChangeVariablesCommand(projectDocument(window),
                                                           QStringLiteral("edit"), {{row, tank}}));
    }

    // Reads the model the view shows, not one behind it, so sorting and filtering affect the rows
    // returned. A row comes out as "TankLevel|HI_HI|priority|900|950".
    static QStringList rowTexts(const CompareWindow *compare)
    {
        QStringList rows;
        const QAbstractItemModel *model = compare->table()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells.append(model->index(row, column).data().toString());
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }

private slots:
    void changesSinceSaved()
    {
        const QString path = writeSample(dir);
        MainWindow window(buildSetup());
        QVERIFY(window.openFile(path));
        setPriority(window, 950);
        CompareWindow *compare = window.showChangesSinceSaved();
        QVERIFY(compare);
        QCOMPARE(rowTexts(compare), QStringList{"TankLevel|HI_HI|priority|900|950"});

        // After a save, the changes are those since.
        QVERIFY(window.saveFile(path));
        // The save moved the starting point to 950, so the row must read 950 to 960, not 900 to
        // 960.
        setPriority(window, 960);
        // The second request must return the same window with its rows brought up to date.
        QCOMPARE(window.showChangesSinceSaved(), compare);
        QCOMPARE(rowTexts(compare), QStringList{"TankLevel|HI_HI|priority|950|960"});
    }

    // Another program's save is no change of the user's: not shown as one.
    void changesSinceSavedRefusesAFileChangedOnDisk()
    {
        const QString path = writeSample(dir);
        MainWindow window(buildSetup());
        QVERIFY(window.openFile(path));
        // QSaveFile puts a new file in place of the old one on commit, as many programs do when
        // they save.
        QSaveFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(readAll(path).replace("Tank overflow", "Tank full"));
        QVERIFY(other.commit());
        QVERIFY(!window.showChangesSinceSaved());
        QVERIFY2(shownError(window).contains(QStringLiteral("changed by another program")),
                 qPrintable(shownError(window)));
    }

    void compareWithSortsAndFilters()
    {
        const QString path = writeSample(dir);
        const QString otherPath = dir.filePath(QStringLiteral("other.json"));
        Project other;
        QString error;
        QVERIFY(ProjectFile::load(path, other, error));
        // The loop takes references, so the edits reach other itself. Changing two variables gives
        // the sort two rows to reorder.
        for (Variable &variable : other.variables) {
            if (variable.name == QLatin1String("TankLevel"))
                variable.properties.putString("Alarming:Hi:Area", "Yard");
            if (variable.name == QLatin1String("PumpRunning"))
                variable.properties.putInt("Alarming:Boolean:Priority", 10);
        }
        QVERIFY(ProjectFile::save(otherPath, other, error));
        MainWindow window(buildSetup());
        QVERIFY(window.openFile(path));
        CompareWindow *compare = window.compareWith(otherPath);
        QVERIFY(compare);
        QCOMPARE(rowTexts(compare), (QStringList{"TankLevel|HI|area|Tank farm|Yard",
                                                 "PumpRunning|Boolean|priority|500|10"}));
        // Descending order matches the order the rows started in, so it is the ascending sort
        // below that has to move PumpRunning to the top.
        compare->table()->sortByColumn(DiffTableModel::VariableColumn, Qt::DescendingOrder);
        QCOMPARE(rowTexts(compare).first(), QStringLiteral("TankLevel|HI|area|Tank farm|Yard"));
        compare->table()->sortByColumn(DiffTableModel::VariableColumn, Qt::AscendingOrder);
        QCOMPARE(rowTexts(compare).first(), QStringLiteral("PumpRunning|Boolean|priority|500|10"));
        // The lower-case text must find "Yard", a value that only the other file has.
        namedChild<QLineEdit>(compare, "textFilter")->setText(QStringLiteral("yard"));
        QCOMPARE(rowTexts(compare), QStringList{"TankLevel|HI|area|Tank farm|Yard"});
        QCOMPARE(compare->table()->model()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("sample.json"));

        QVERIFY(!window.compareWith(dir.filePath(QStringLiteral("missing.json"))));
        QVERIFY(!shownError(window).isEmpty());
    }
};

// Widgets need a full QApplication, which this macro creates in a program built with Qt Widgets.
QTEST_MAIN(CompareWindowTest)
#include "CompareWindowTest.moc"
