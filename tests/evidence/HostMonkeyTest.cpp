// A seeded, bounded monkey at the host application's main window with the
// sample project: random adds, deletes, renames, edits in the alarms page of
// the properties dialog, copies and pastes of alarm settings, imports of an
// edited export, undos and redos, saves and reopens. After every save the file
// reads back to the very project the window shows, and reopening it shows
// that project again; undoing steps and redoing them comes back to where it
// was; and the undo stack takes the window back to the project as opened.

#include "tests/app/MainWindowParts.h"

#include "host/app/core/alarmcsv/AlarmCsv.h"
#include "host/app/core/alarmcsv/CsvTable.h"
#include "host/app/core/project/ProjectJson.h"
#include "host/app/gui/GeneralPage.h"
#include "host/app/gui/ImportDialog.h"
#include "host/app/gui/VariableActions.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>

#include <random>

using namespace apptest;

namespace {

using Random = std::mt19937;

int pick(Random &random, int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

Project readFile(const QString &path)
{
    Project project;
    ProjectJson::ReadError error;
    if (!ProjectJson::read(readAll(path), project, error))
        qWarning("%s", qPrintable(error.reason));
    return project;
}

// The export with one alarm's priority changed: a file a user edited.
QByteArray editedExport(const Project &project, Random &random)
{
    const QByteArray exported = AlarmCsv::exportAlarms(project);
    QVector<CsvTable::Record> records;
    CsvTable::Error error;
    if (!CsvTable::read(exported, records, error) || records.size() < 2)
        return exported;
    const int priority = AlarmCsv::columnNames().indexOf(QStringLiteral("priority"));
    QByteArray edited = CsvTable::byteOrderMark();
    for (int i = 0; i < records.size(); ++i) {
        QStringList fields;
        for (const CsvTable::Field &field : records.at(i).fields)
            fields << field.text;
        if (i == 1 + pick(random, records.size() - 1) && priority >= 0 && priority < fields.size())
            fields[priority] = QString::number(pick(random, 1001));
        CsvTable::appendRecord(edited, fields);
    }
    return edited;
}

} // namespace

class HostMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void monkey_data();
    void monkey();
};

void HostMonkeyTest::monkey_data()
{
    QTest::addColumn<unsigned>("seed");
    for (const unsigned seed : {1u, 2u, 3u, 4u})
        QTest::addRow("seed %u", seed) << seed;
}

void HostMonkeyTest::monkey()
{
    QFETCH(unsigned, seed);
    QTemporaryDir dir;
    const QString path = writeSample(dir);
    const QString csvPath = dir.filePath(QStringLiteral("alarms.csv"));
    MainWindow window(buildSetup());
    QVERIFY(window.openFile(path));
    window.show();
    VariableActions &actions = *variableActions(window);
    QUndoStack &undo = *undoStack(window);
    Project opened = window.project();
    Random random(seed);
    int names = 0;
    const auto rows = [&] { return variableModel(window)->rowCount(); };
    const auto project = [&] { return window.project(); };

    for (int step = 0; step < 80; ++step) {
        const int count = rows();
        switch (pick(random, 11)) {
        case 0:
        case 10: // add, and close the dialog it opens
            actions.addVariable();
            if (auto *dialog = window.findChild<VariableDialog *>())
                dialog->reject();
            break;
        case 1: // delete one or two
            if (count > 0) {
                QList<int> chosen{pick(random, count)};
                if (count > 1 && pick(random, 4) == 0)
                    chosen << (chosen.first() + 1) % count;
                actions.selectRows(chosen);
                actions.deleteSelected();
            }
            break;
        case 2: // rename in the dialog
            if (count > 0) {
                VariableDialog *dialog = window.openProperties(pick(random, count));
                QVERIFY(dialog);
                nameEdit(dialog)->setText(
                    QStringLiteral("Renamed %1 \u00e9 %2").arg(seed).arg(++names));
                QVERIFY(dialog->apply());
                dialog->reject();
            }
            break;
        case 3: { // edit alarms in the dialog's page: switch one, set a priority
            if (count == 0)
                break;
            VariableDialog *dialog =
                window.openProperties(pick(random, count), QStringLiteral("Alarming"));
            QVERIFY(dialog);
            if (PageTab *tab = alarmingTab(dialog)) {
                QAbstractItemModel &alarms = *shownAlarmTable(tab)->model();
                const int row = pick(random, alarms.rowCount());
                const QModelIndex enabled = alarms.index(row, 0);
                alarms.setData(enabled,
                               enabled.data(Qt::CheckStateRole).toInt() == Qt::Checked
                                   ? Qt::Unchecked
                                   : Qt::Checked,
                               Qt::CheckStateRole);
                for (int column = 0; column < alarms.columnCount(); ++column)
                    if (alarms.headerData(column, Qt::Horizontal).toString() ==
                        QLatin1String("Priority"))
                        alarms.setData(alarms.index(row, column), pick(random, 1001));
            }
            QVERIFY(dialog->apply());
            dialog->reject();
            break;
        }
        case 4: // copy one's alarm settings onto others
            if (count > 1) {
                actions.selectRows({pick(random, count)});
                actions.copyAlarmSettings();
                actions.selectRows({pick(random, count), pick(random, count)});
                actions.pasteAlarmSettings();
            }
            break;
        case 5: { // import an edited export, applied
            writeAll(csvPath, editedExport(project(), random));
            ImportDialog *dialog = actions.importFrom(csvPath);
            QVERIFY(dialog);
            const auto accept = [&]() -> QPushButton * {
                for (QAbstractButton *button : dialog->findChildren<QPushButton *>())
                    if (auto *box = dialog->findChild<QDialogButtonBox *>())
                        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                            return static_cast<QPushButton *>(button);
                return nullptr;
            }();
            if (accept)
                QTest::mouseClick(accept, Qt::LeftButton);
            else
                dialog->reject();
            break;
        }
        case 6: // undo a few, redo them: back where it was
            if (undo.canUndo()) {
                const Project before = project();
                const int steps = 1 + pick(random, qMin(3, undo.index()));
                for (int i = 0; i < steps; ++i)
                    undo.undo();
                for (int i = 0; i < steps; ++i)
                    undo.redo();
                QVERIFY(project() == before);
            }
            break;
        case 7:
            if (undo.canUndo())
                undo.undo();
            break;
        case 8:
            if (undo.canRedo())
                undo.redo();
            break;
        default: { // save, read the file back, reopen
            const Project shown = project();
            QVERIFY(window.saveFile(path));
            QVERIFY2(readFile(path) == shown, "the saved file holds another project");
            QVERIFY(window.openFile(path));
            QVERIFY(project() == shown);
            opened = shown;
            break;
        }
        }
        QCoreApplication::processEvents();
        if (QTest::currentTestFailed())
            return;
    }
    // Everything since the last open undone: the project as opened.
    while (undo.canUndo())
        undo.undo();
    QVERIFY(project() == opened);
    window.setWindowModified(false);
}

QTEST_MAIN(HostMonkeyTest)
#include "HostMonkeyTest.moc"
