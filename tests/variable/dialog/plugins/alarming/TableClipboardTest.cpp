// The alarm tables' clipboard text: what copying selected cells gives, and
// what pasting tab-separated text writes through the models.

#include "TableModelTesting.h"

#include "variable/dialog/plugins/alarming/AnalogTableModel.h"
#include "variable/dialog/plugins/alarming/BitArrayTableModel.h"
#include "variable/dialog/plugins/alarming/BooleanTableModel.h"
#include "variable/dialog/plugins/alarming/TableClipboard.h"

#include <QLocale>
#include <QtTest>

#include <memory>

using namespace modeltest;
using namespace orv::variable::dialog::plugins;

namespace {

// Any name other than these two gives the analog table, so a misspelt name in a data row is tested
// against the analog layout.
std::unique_ptr<TableModelBase> makeModel(const QString &name)
{
    if (name == "Boolean")
        return std::make_unique<BooleanTableModel>();
    if (name == "bit array")
        return std::make_unique<BitArrayTableModel>();
    return std::make_unique<AnalogTableModel>();
}

// The rectangle of rows x columns from (row, column) on, as copied.
QString copied(const QAbstractItemModel &model, int row, int column, int rows, int columns)
{
    // Cells beyond the table are left out, since index() has no valid cell to give for them.
    QModelIndexList cells;
    for (int r = row; r < row + rows && r < model.rowCount(); ++r)
        for (int c = column; c < column + columns && c < model.columnCount(); ++c)
            cells << model.index(r, c);
    // A refused copy becomes a text that no expected value equals. It stays distinct from the
    // empty string, which is the result for an empty selection.
    return copyCells(model, cells).value_or("not one rectangle");
}

// What the views' choice editors offer in these tables.
std::optional<QStringList> choicesOf(const QModelIndex &index)
{
    // Handed to pasteCells as a callback: a list means that only its entries may be pasted,
    // std::nullopt that the cell has no fixed choice.
    const auto *table = qobject_cast<const TableModelBase *>(index.model());
    // The table is asked for the column because the extra columns shift it: Ack Type is column 6
    // in the analog table, 5 in the Boolean one and 7 in the bit array one.
    if (index.column() == table->column(TableModelBase::commonAckType))
        return QStringList{"Auto", "Manual"};
    if (qobject_cast<const BooleanTableModel *>(table) && index.column() == 3)
        return QStringList{"High", "Low"};
    return std::nullopt;
}

// The analog table with HI_HI, HI and the rate of change on, LO and LO_LO off.
void enableRows(ModelFixture<TableModelBase> &f, const QString &model)
{
    // Row 4, Bad Status, stays off too. The data rows rely on this: rows 0, 1 and 5 take values at
    // once, while row 2 has to be enabled by the paste itself.
    if (model == "analog") {
        for (int row : {0, 1, 5})
            f.enable(row);
    } else {
        f.enable(0);
    }
}

} // namespace

class TableClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void paste_data();
    void paste();
    void copyQuotesWhatWouldSplitIt();
    void copyThenPasteGivesTheSameTable();
};

void TableClipboardTest::paste_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    // The three add up to the number of cells in the text, including those that fall outside the
    // table. Empty text has no cells and gives three zeros.
    QTest::addColumn<QVector<int>>("counts"); // pasted, unchanged, refused
    // Its shape also tells paste() how large a rectangle to copy back.
    QTest::addColumn<QString>("after");       // the cells pasted into, copied again

    const QString c = "C";
    using Counts = QVector<int>;
    QTest::newRow("limit and deadband")
        << "analog" << 1 << 3 << "80\t2.5" << c << Counts{2, 0, 0} << "80\t2.5\n";
    QTest::newRow("deadband with its unit")
        << "analog" << 1 << 4 << "3 %" << c << Counts{1, 0, 0} << "3\n";
    // The refused cell keeps its 1. The row "deadband at its top" shows that 100 is still taken.
    QTest::newRow("deadband beyond its editor")
        << "analog" << 1 << 4 << "150" << c << Counts{0, 0, 1} << "1\n";
    QTest::newRow("decimal comma of the user's locale") << "analog" << 1 << 3 << "80,5"
                                                        << "de_DE" << Counts{1, 0, 0} << "80.5\n";
    // The point is the group separator in German, yet the text must give 80.5 and not 805.
    QTest::newRow("decimal point in a comma locale") << "analog" << 1 << 3 << "80.5"
                                                     << "de_DE" << Counts{1, 0, 0} << "80.5\n";
    QTest::newRow("limit no number")
        << "analog" << 1 << 3 << "hoch" << c << Counts{0, 0, 1} << "75\n";
    // Qt's number conversion accepts "nan", so refusing it takes more than noticing a failed
    // conversion.
    QTest::newRow("limit nan") << "analog" << 1 << 3 << "nan" << c << Counts{0, 0, 1} << "75\n";
    // Lines go down the rows. The refused 1001 leaves the second row at 1 and does not undo the 12
    // pasted above it.
    QTest::newRow("priorities") << "analog" << 0 << 5 << "12\n1001\n"
                                << c << Counts{1, 0, 1} << "12\n1\n";
    // Pasting is stricter than the model: setData rounds a priority text such as "500.5" to 501,
    // but here decimals are refused.
    QTest::newRow("priority with decimals")
        << "analog" << 1 << 5 << "12.5" << c << Counts{0, 0, 1} << "1\n";
    // The blanks around "Hall 3" belong to the value and are kept. Inside quotes a doubled quote
    // stands for one, so the third cell becomes: say "hi".
    QTest::newRow("texts, one quoted")
        << "analog" << 1 << 6 << "Manual\t Hall 3 \t\"say \"\"hi\"\"\"" << c << Counts{3, 0, 0}
        << "Manual\t Hall 3 \t\"say \"\"hi\"\"\"\n";
    QTest::newRow("check box") << "analog" << 1 << 9 << "false" << c << Counts{1, 0, 0}
                               << "false\n";
    QTest::newRow("check box as a number")
        << "analog" << 1 << 9 << "0" << c << Counts{1, 0, 0} << "false\n";
    QTest::newRow("check box no state")
        << "analog" << 1 << 9 << "maybe" << c << Counts{0, 0, 1} << "true\n";
    // Row 2 starts disabled. Its Enabled cell is pasted first, which is what lets the name and the
    // limit after it through. "LO" equals the type already there and counts as unchanged, although
    // a type cannot be pasted.
    QTest::newRow("Enabled opens its row") << "analog" << 2 << 0 << "true\tLO\tLow tank\t30" << c
                                           << Counts{3, 1, 0} << "true\tLO\tLow tank\t30\n";
    QTest::newRow("disabled row refuses")
        << "analog" << 2 << 2 << "Low tank" << c << Counts{0, 0, 1} << "Lo\n";
    QTest::newRow("type cannot change")
        << "analog" << 1 << 1 << "LO" << c << Counts{0, 0, 1} << "HI\n";
    // Column 9 is the last one. "true" is what the cell already holds, so it is unchanged, and the
    // cell without a column counts as refused.
    QTest::newRow("beyond the last column")
        << "analog" << 1 << 9 << "true\textra" << c << Counts{0, 1, 1} << "true\n";
    QTest::newRow("beyond the last row")
        << "analog" << 5 << 2 << "ROC\nmore" << c << Counts{0, 1, 1} << "ROC\n";
    // An empty value matches what these cells show and counts as unchanged, although the row is
    // disabled; the "5" in the next case is refused.
    QTest::newRow("bad status has no level, empty values")
        << "analog" << 4 << 3 << "\t" << c << Counts{0, 2, 0} << "\t\n";
    QTest::newRow("bad status has no level")
        << "analog" << 4 << 3 << "5" << c << Counts{0, 0, 1} << "\n";
    QTest::newRow("time") << "analog" << 5 << 4 << "30" << c << Counts{1, 0, 0} << "30\n";
    QTest::newRow("negative time") << "analog" << 5 << 4 << "-1" << c << Counts{0, 0, 1} << "1\n";
    // The final line end closes the second row and does not begin a third, so only two cells are
    // counted.
    QTest::newRow("rows, Windows line ends") << "analog" << 0 << 2 << "Top\r\nHigh\r\n"
                                             << c << Counts{2, 0, 0} << "Top\nHigh\n";
    // Short and upper-case digits are accepted; the copy always shows eight lower-case ones.
    QTest::newRow("masks") << "bit array" << 0 << 4 << "0x1f\t0xFFFF0000" << c << Counts{2, 0, 0}
                           << "0x0000001f\t0xffff0000\n";
    // The first lacks the "0x", the second has nine hexadecimal digits and does not fit into 32
    // bits. Both cells keep their initial masks.
    QTest::newRow("masks the editor refuses") << "bit array" << 0 << 4 << "1f\t0x123456789" << c
                                              << Counts{0, 0, 2} << "0x00000000\t0xffffffff\n";
    QTest::newRow("Boolean state")
        << "Boolean" << 0 << 3 << "Low" << c << Counts{1, 0, 0} << "Low\n";
    QTest::newRow("deadband at its top")
        << "analog" << 1 << 4 << "100" << c << Counts{1, 0, 0} << "100\n";
    QTest::newRow("priority at its top")
        << "analog" << 1 << 5 << "1000" << c << Counts{1, 0, 0} << "1000\n";
    // This is the largest signed 32-bit value. One more is refused in the next case, although the
    // rate-of-change alarm itself can hold larger times.
    QTest::newRow("time at its top")
        << "analog" << 5 << 4 << "2147483647" << c << Counts{1, 0, 0} << "2147483647\n";
    QTest::newRow("time beyond its editor")
        << "analog" << 5 << 4 << "2147483648" << c << Counts{0, 0, 1} << "1\n";
    QTest::newRow("mask with a capital X")
        << "bit array" << 0 << 4 << "0XFF" << c << Counts{0, 0, 1} << "0x00000000\n";
    QTest::newRow("check box as 1")
        << "analog" << 2 << 0 << "1" << c << Counts{1, 0, 0} << "true\n";
    QTest::newRow("ack type not offered")
        << "analog" << 1 << 6 << "Bogus" << c << Counts{0, 0, 1} << "Auto\n";
    QTest::newRow("alarm on not offered")
        << "Boolean" << 0 << 3 << "Sideways" << c << Counts{0, 0, 1} << "High\n";
    // The NUL is added as a QChar because inside the literal it would end the text at "Pump".
    QTest::newRow("text with a NUL")
        << "analog" << 1 << 2 << QString("Pump") + QChar(0) + "2" << c << Counts{0, 0, 1} << "Hi\n";
    QTest::newRow("empty text") << "analog" << 1 << 3 << "" << c << Counts{0, 0, 0} << "75\n";
}

// Each value goes through the model as the cell's editor would commit it; a
// value the cell would not take leaves it as it was and is counted.
void TableClipboardTest::paste()
{
    QFETCH(QString, model);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(QVector<int>, counts);
    QFETCH(QString, after);
    // A default-constructed QLocale is a copy of the current default, kept here to put it back.
    const QLocale saved;
    QLocale::setDefault(QLocale(locale));
    ModelFixture<TableModelBase> f(makeModel(model));
    enableRows(f, model);

    const PasteResult result = pasteCells(f.model, f.model.index(row, column), text, choicesOf);
    // Restored before the comparisons: a failing QCOMPARE returns at once and would leave the
    // locale set for the rows that follow.
    QLocale::setDefault(saved);
    // The outer parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    QCOMPARE((QVector<int>{result.pasted, result.unchanged, result.refused}), counts);
    // For "true\tLO\tLow tank\t30\n" the one line end gives one row and the three tabs give four
    // columns. This works because no expected cell contains a tab or a line break.
    const int rows = int(after.count('\n'));
    const int columns = int(after.section('\n', 0, 0).count('\t')) + 1;
    QCOMPARE(copied(f.model, row, column, rows, columns), after);
}

void TableClipboardTest::copyQuotesWhatWouldSplitIt()
{
    ModelFixture<TableModelBase> f(makeModel("analog"));
    f.enable(0);
    QVERIFY(f.model.setData(f.model.index(0, 8), "line\none", Qt::EditRole));
    QVERIFY(f.model.setData(f.model.index(0, 7), "plain", Qt::EditRole));
    // Deliberately out of order: the copy must follow the cells' places in the table and not the
    // order of the selection. Row 1 is empty in both columns and gives the line with only a tab.
    const QModelIndexList rectangle{f.model.index(1, 8), f.model.index(0, 7), f.model.index(0, 8),
                                    f.model.index(1, 7)};
    QCOMPARE(copyCells(f.model, rectangle), std::optional<QString>("plain\t\"line\none\"\n\t\n"));
    // A gap would have to paste as something: such a selection is not copied.
    QCOMPARE(copyCells(f.model, rectangle.mid(0, 3)), std::optional<QString>());
    // No selection at all gives an empty text, unlike a selection with a gap, which gives no text.
    QCOMPARE(copyCells(f.model, {}), std::optional<QString>(QString()));
}

// The whole of a loaded table copied and pasted into a fresh one gives a
// table of the same values, whatever the table's kind.
void TableClipboardTest::copyThenPasteGivesTheSameTable()
{
    for (const QString name : {"analog", "Boolean", "bit array"}) {
        ModelFixture<TableModelBase> source(makeModel(name));
        for (int row = 0; row < source.model.rowCount(); ++row) {
            // Enabled rows take the edits below, and they put "true" in the copied Enabled cells,
            // which opens the rows of the target.
            source.enable(row);
            // Leaves out Enabled and Type at the front and Log? at the end.
            for (int column = 2; column < source.model.columnCount() - 1; ++column) {
                const QModelIndex cell = source.model.index(row, column);
                const QVariant value = cell.data(Qt::EditRole);
                // Only texts without a fixed choice get the addition. Its quotes force the copy to
                // escape them and the paste to undo that.
                if (value.userType() == QMetaType::QString && !choicesOf(cell))
                    source.model.setData(cell, value.toString() + " \"7\"", Qt::EditRole);
            }
        }
        // Counted from the end, where the tables agree: Ack Type, Area, Description and Log? are
        // the last four columns.
        source.model.setData(source.model.index(0, source.model.columnCount() - 4), "Manual",
                             Qt::EditRole);
        if (name == "analog") {
            source.model.setData(source.model.index(0, 3), 0.1 + 0.2, Qt::EditRole);
            source.model.setData(source.model.index(1, 4), 12.345678901234, Qt::EditRole);
        }
        const int rows = source.model.rowCount();
        const int columns = source.model.columnCount();
        const QString text = copied(source.model, 0, 0, rows, columns);

        // The target's rows are all still disabled, so the paste depends on reaching each row's
        // Enabled cell before the others.
        ModelFixture<TableModelBase> target(makeModel(name));
        const PasteResult result =
            pasteCells(target.model, target.model.index(0, 0), text, choicesOf);
        // The Type cells are pasted too, but they equal the target's and so are not refused.
        QCOMPARE(result.refused, 0);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const QModelIndex from = source.model.index(row, column);
                const QModelIndex to = target.model.index(row, column);
                // Compared separately, because a check box cell returns no display text that could
                // differ.
                QCOMPARE(to.data(Qt::CheckStateRole), from.data(Qt::CheckStateRole));
                // QCOMPARE on doubles tolerates a tiny relative difference, so 0.1 + 0.2 may come
                // back from its text as 0.3.
                if (from.data().userType() == QMetaType::Double)
                    QCOMPARE(to.data().toDouble(), from.data().toDouble());
                else
                    QCOMPARE(to.data(), from.data());
            }
    }
}

QTEST_MAIN(TableClipboardTest)
#include "TableClipboardTest.moc"
