// Find and replace in the alarms' names, areas and descriptions: the matches
// of each kind of search, and the dialog as a user works it, its count
// before Replace All and the replacement as one undo step.

#include "host/app/core/alarms/AlarmTextReplace.h"
#include "MainWindowParts.h"
#include "host/app/gui/AlarmTextReplaceDialog.h"
#include "host/app/gui/VariableActions.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QUndoStack>

using namespace apptest;

// Tests the search in alarm texts at two levels. matches() calls replaceInAlarmTexts() on two
// variables built in memory and compares the number of matches and the resulting text.
// countThenReplaceAllThenUndo() opens the sample in a real window, works the dialog with keys and
// mouse, and checks that counting changes nothing, that replacing is one undo step at most, and
// that undo restores the project. The window is made inside that slot, as the first level needs
// none.
class AlarmTextReplaceTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    // Builds a variable with one HiHi alarm and three searched texts. Name and area hold "Tank"
    // once each, so every variable adds two matches to those in its description when case is
    // ignored.
    static Variable withTexts(const QString &name, const QString &description)
    {
        Variable variable;
        variable.name = name;
        variable.properties.addCategoryName("Alarming");
        variable.properties.putString("Alarming:HiHi:Name", "Tank high");
        variable.properties.putString("Alarming:HiHi:Area", "Tank farm");
        variable.properties.putString("Alarming:HiHi:Description", description.toStdString());
        // Not a text users write into an alarm: never searched.
        variable.properties.putString("Alarming:HiHi:AckType", "Tank");
        return variable;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void matches_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<int>("matches");
        QTest::addColumn<QString>("description"); // the first variable's, after
        // Variable A has four matches, one each in name and area and two in "tanks of tank T1,
        // a.b"; B has three, the last in "Tanker". The replacement keeps its own case: "tanks"
        // becomes "Silos".
        QTest::newRow("any case, within words")
            << "tank"
            << "Silo" << false << false << 7 << "Silos of Silo T1, a.b";
        // "tanks" and "Tanker" drop out, which leaves three matches in A and two in B.
        QTest::newRow("whole words") << "tank"
                                     << "Silo" << true << false << 5 << "tanks of Silo T1, a.b";
        // Only the two lower-case words in A's description remain.
        QTest::newRow("match case") << "tank"
                                    << "Silo" << false << true << 2 << "Silos of Silo T1, a.b";
        QTest::newRow("no pattern in the find text")
            << "a.b"
            << "x" << false << false << 1 << "tanks of tank T1, x";
        // The replacement is the text \1 $1, which a pattern engine would take for references to a
        // captured group. It has to arrive as typed.
        QTest::newRow("no pattern in the replacement")
            << "T1"
            << "\\1 $1" << true << true << 1 << "tanks of tank \\1 $1, a.b";
        // An empty text could be found at every position, so it is defined to match nothing.
        QTest::newRow("nothing to find") << ""
                                         << "x" << false << false << 0 << "tanks of tank T1, a.b";
    }

    void matches()
    {
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(bool, wholeWords);
        QFETCH(bool, matchCase);
        QFETCH(int, matches);
        QFETCH(QString, description);
        Project project;
        project.variables = {
            withTexts(QStringLiteral("A"), QStringLiteral("tanks of tank T1, a.b")),
            withTexts(QStringLiteral("B"), QStringLiteral("Tanker"))};
        AlarmTextSearch search;
        search.find = find;
        search.replacement = replacement;
        search.wholeWords = wholeWords;
        search.matchCase = matchCase;
        // An empty list of rows means all variables; the call further down passes {1} for the
        // second one.
        const AlarmTextReplacement result = replaceInAlarmTexts(project, {}, search);
        QCOMPARE(result.matches, matches);
        // Changes are pairs of a row and its new variable. Where row 0 is not among them it kept
        // its texts, so the original stands in for the result.
        const Variable first = result.changes.isEmpty() || result.changes.first().first != 0
                                   ? project.variables.first()
                                   : result.changes.first().second;
        QCOMPARE(QString::fromStdString(*first.properties.stringValue("Alarming:HiHi:Description")),
                 description);
        QCOMPARE(first.properties.stringValue("Alarming:HiHi:AckType"), std::string("Tank"));
        // Over the second variable alone, only its matches.
        const AlarmTextReplacement second = replaceInAlarmTexts(project, {1}, search);
        for (const auto &change : second.changes)
            QCOMPARE(change.first, 1);
    }

    void countThenReplaceAllThenUndo_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("inSelection");
        QTest::addColumn<QString>("counted");
        QTest::addColumn<QString>("stopped"); // PumpRunning's Boolean name after
        // Each row gives the count the dialog must show and what PumpRunning's text reads
        // afterwards. With matching case the single match is in another text, and "pum" is no
        // whole word, so in both rows "Pump stopped" stays.
        QTest::newRow("whole project")
            << "pump" << false << false << false << "9 match(es) in 3 variable(s)"
            << "Feed stopped";
        QTest::newRow("match case")
            << "pump" << false << true << false << "1 match(es) in 1 variable(s)"
            << "Pump stopped";
        QTest::newRow("whole words")
            << "pum" << true << false << false << "0 match(es) in 0 variable(s)"
            << "Pump stopped";
        QTest::newRow("selection")
            << "pump" << false << false << true << "4 match(es) in 2 variable(s)"
            << "Feed stopped";
    }

    void countThenReplaceAllThenUndo()
    {
        QFETCH(QString, find);
        QFETCH(bool, wholeWords);
        QFETCH(bool, matchCase);
        QFETCH(bool, inSelection);
        window = std::make_unique<MainWindow>(buildSetup());
        QVERIFY(window->openFile(writeSample(dir)));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Shortcuts reach the active window, so the window must be shown and active before Ctrl+H
        // is sent.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const Project original = window->project();
        // Selected before the dialog opens, so that its choice "in selection" has rows to work on.
        // The other rows of data leave that choice alone and must ignore the selection.
        variableActions(*window)->selectRows({2, 3}); // PumpRunning, DriveStatus
        QTest::keyClick(variableTable(*window), Qt::Key_H, Qt::ControlModifier);
        auto *dialog = window->findChild<AlarmTextReplaceDialog *>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::keyClicks(namedChild<QLineEdit>(dialog, "findText"), find);
        QTest::keyClicks(namedChild<QLineEdit>(dialog, "replacementText"), QStringLiteral("Feed"));
        // On the box itself: the middle of a wide row may miss it and its text.
        const QPoint indicator(8, namedChild<QCheckBox>(dialog, "wholeWords")->height() / 2);
        // A click toggles a box, so the ones that should stay off are not touched.
        for (const auto &[name, on] :
             {std::pair{"wholeWords", wholeWords}, std::pair{"matchCase", matchCase}})
            if (on)
                QTest::mouseClick(namedChild<QCheckBox>(dialog, name), Qt::LeftButton, {},
                                  indicator);
        if (inSelection)
            QTest::mouseClick(namedChild<QRadioButton>(dialog, "inSelection"), Qt::LeftButton, {},
                              indicator);
        QTest::mouseClick(namedChild<QPushButton>(dialog, "countButton"), Qt::LeftButton);
        QTEST(namedChild<QLabel>(dialog, "replaceResult")->text(), "counted");
        // Counting runs the same search but must leave the project as it was.
        QVERIFY(window->project() == original);

        QTest::mouseClick(namedChild<QPushButton>(dialog, "replaceAllButton"), Qt::LeftButton);
        QTEST(QString::fromStdString(*variableNamed(*window, "PumpRunning")
                                          .properties.stringValue("Alarming:Boolean:Name")),
              "stopped");
        // A search without matches must not leave an empty step on the undo stack.
        QCOMPARE(undoStack(*window)->count(), window->project() == original ? 0 : 1);
        dialog->reject();
        // Also called where nothing was replaced; undo() on an empty stack does nothing.
        undoStack(*window)->undo();
        QVERIFY(window->project() == original);
    }

    // Runs after matches() too, where no window was made and reset() has nothing to do.
    void cleanup() { window.reset(); }
};

QTEST_MAIN(AlarmTextReplaceTest)
#include "AlarmTextReplaceTest.moc"
