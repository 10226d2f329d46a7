#pragma once

#include <QModelIndexList>
#include <QString>

class QAbstractItemModel;
class QModelIndex;

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

// The cells of an alarm table as tab-separated text, what spreadsheets copy
// and paste: rows end with a line break, values are separated by tabs, and a
// value holding a tab, a line break or a double quote is quoted ("a""b").
// Check boxes read "true" or "false", numbers have a decimal point and as
// many digits as they need to read back exactly.

// The text of the rectangle that spans cells; the cells within it that are
// not given stay empty.
QString copyCells(const QAbstractItemModel &model, const QModelIndexList &cells);

struct PasteResult {
    int pasted = 0;    // values the model took
    int unchanged = 0; // values that were what their cell already held
    int refused = 0;   // values left out: the cell refused them or lies beyond the table
};

// Pastes text into model, its first value into start and the others to the
// right and below. Each value goes through setData with the role and the
// conversion the cell's editor commits with, and only where the cell's flags
// let the user edit it; a value the cell would not take leaves it unchanged.
// The cells are taken row by row, left to right, so switching an alarm on in
// the "Enabled" column opens the rest of its row to the values after it.
PasteResult pasteCells(QAbstractItemModel &model, const QModelIndex &start, const QString &text);

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
