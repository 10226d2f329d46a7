// A priority changed in the alarms page and saved from the window changes
// that value's line of the file and no other.

#include "MainWindowParts.h"

using namespace apptest;

// Takes one edit the whole way from dialog to disk and compares the file before and after, line by
// line. The value set in the alarm table reaches the project through apply and the file through
// saveFile, in that order.
class WindowSaveKeepsBytesTest : public QObject {
    Q_OBJECT

private slots:
    void pageEditChangesOneLine()
    {
        QTemporaryDir dir;
        const QString path = writeSample(dir);
        const QByteArray before = readAll(path);
        MainWindow window(buildSetup());
        QVERIFY(window.openFile(path));
        VariableDialog *dialog = window.openProperties(rowOf(window, QStringLiteral("TankLevel")),
                                                       QStringLiteral("Alarming"));
        QVERIFY(dialog);
        QAbstractItemModel *model = shownAlarmTable(alarmingTab(dialog))->model();
        // The column is looked up by its header text, so moving columns does not break the test;
        // -1 means that none matched.
        int priority = -1;
        for (int column = 0; column < model->columnCount(); ++column)
            if (model->headerData(column, Qt::Horizontal).toString() == QLatin1String("Priority"))
                priority = column;
        QVERIFY(priority >= 0);
        QVERIFY(model->setData(model->index(0, priority), 950, Qt::EditRole));
        QVERIFY(dialog->apply());
        dialog->reject();
        QVERIFY(window.saveFile(path));
        const QList<QByteArray> old = before.split('\n');
        // Splitting at the line feed alone leaves a carriage return in its line, so changed line
        // endings would show as differences.
        const QList<QByteArray> now = readAll(path).split('\n');
        // Equal counts come first: the loop below uses one index for both lists.
        QCOMPARE(now.size(), old.size());
        QStringList changed;
        for (int line = 0; line < old.size(); ++line)
            if (old.at(line) != now.at(line))
                changed << QString::fromUtf8(old.at(line)) << QString::fromUtf8(now.at(line));
        QCOMPARE(changed, (QStringList{"                    \"value\": 900",
                                       "                    \"value\": 950"}));
    }
};

QTEST_MAIN(WindowSaveKeepsBytesTest)
#include "WindowSaveKeepsBytesTest.moc"
