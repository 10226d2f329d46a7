#pragma once

#include <QModelIndexList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QAbstractItemModel;
class QModelIndex;

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The cells of an alarm table as tab-separated text, what spreadsheets copy
// and paste: rows end with a line break, values are separated by tabs, and a
// value holding a tab, a line break or a double quote is quoted ("a""b").
// Check boxes read "true" or "false", numbers have a decimal point and show
// as the page shows them (shownNumber).

// The text of cells, which must fill one rectangle, as spreadsheets copy
// only such: with a gap, pasting would have to write cells nobody copied.
// None for cells that do not; the empty text for no cells.
std::optional<QString> copyCells(const QAbstractItemModel &model, const QModelIndexList &cells);

struct PasteResult {
    int pasted = 0;    // values the model took
    int unchanged = 0; // values that were what their cell already held
    int refused = 0;   // values left out: the cell refused them or lies beyond the table
};

// The texts a cell's editor lets the user choose from; none for a cell whose
// editor takes any text (or a number, or a check state).
using CellChoices = std::function<std::optional<QStringList>(const QModelIndex &)>;

// Pastes text into model, its first value into start and the others to the
// right and below. Each value goes through setData with the role and the
// conversion the cell's editor commits with, and only where the cell's flags
// let the user edit it; a value the cell's editor could not produce (a text
// that is not one of its choices, a fraction for a whole number, a number
// beyond its range) is refused and leaves the cell unchanged. The cells are
// taken row by row, left to right, so switching an alarm on in the "Enabled"
// column opens the rest of its row to the values after it.
PasteResult pasteCells(QAbstractItemModel &model, const QModelIndex &start, const QString &text,
                       const CellChoices &choices);

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
