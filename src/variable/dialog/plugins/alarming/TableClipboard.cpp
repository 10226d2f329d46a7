/*
 * Copies a rectangle of table cells as tab-separated text and pastes such text back from a start
 * cell. Copying writes check states as true or false and numbers with a decimal point. Pasting
 * splits the text into rows of fields, turns each field into the value the cell's editor would
 * give, and calls setData only where that differs from what the cell holds. A refused field does
 * not stop the ones after it, and nothing already pasted is undone; the result counts the three
 * outcomes.
 */
#include "TableClipboard.h"

#include "Alarm.h"
#include "AnalogAlarm.h"
#include "AnalogTableModel.h"
#include "BitArrayTableModel.h"
#include "RowAlarm.h"
#include "ShownNumber.h"

#include "variable/dialog/WideText.h"

#include <QAbstractItemModel>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace orv {
namespace variable {
namespace dialog {
namespace plugins {

namespace {

const QString trueText = QStringLiteral("true");
const QString falseText = QStringLiteral("false");

// Quotes a value only when parseRows would otherwise split or alter it: a"b becomes "a""b", while
// plain text stays as it is.
QString quoted(const QString &value)
{
    if (!value.contains(QLatin1Char('\t')) && !value.contains(QLatin1Char('\n')) &&
        !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('"')))
        return value;
    QString inner = value;
    inner.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString cellText(const QModelIndex &index)
{
    // A cell with a check state is copied by that state alone, whatever text it shows; a partly
    // checked one counts as false.
    const QVariant state = index.data(Qt::CheckStateRole);
    if (state.isValid())
        return state.toInt() == Qt::Checked ? trueText : falseText;
    const QVariant value = index.data(Qt::DisplayRole);
    // Uses the C locale, so the copied text does not depend on the user's settings, and number()
    // tries that notation first.
    if (value.userType() == QMetaType::Double)
        return shownNumber(value.toDouble());
    return value.toString();
}

// Rows of values; quotes as spreadsheets write them; one line break at the
// very end closes the last row rather than opening another.
QList<QStringList> parseRows(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString value;
    bool inQuotes = false;
    // Set by each character and cleared by a line break outside quotes. So "a" with one line break
    // gives one row, with two it gives a second row holding one empty value, and an empty text
    // gives no row.
    bool rowOpen = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        rowOpen = true;
        // Within quotes, tabs and line breaks belong to the value and a doubled quote stands for
        // one. A quote that is never closed takes in the rest of the text.
        if (inQuotes) {
            if (c != QLatin1Char('"'))
                value += c;
            else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                value += text.at(++i);
            else
                inQuotes = false;
        } else if (c == QLatin1Char('"') && value.isEmpty()) {
            // A quote opens quoting only at the start of a value; in 5" it is an ordinary
            // character.
            inQuotes = true;
        } else if (c == QLatin1Char('\t')) {
            row << value;
            value.clear();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // A carriage return followed by a line feed is one break; without the skip it would
            // add an empty row.
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            row << value;
            rows << row;
            row.clear();
            value.clear();
            rowOpen = false;
        } else {
            value += c;
        }
    }
    // The last row has no line break to close it.
    if (rowOpen) {
        row << value;
        rows << row;
    }
    return rows;
}

// A finite number with a decimal point, or in the user's own notation.
std::optional<double> number(const QString &text)
{
    bool ok = false;
    // The decimal point is tried first, so 1.500 is 1.5 even for a user whose locale groups digits
    // with points.
    double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        value = QLocale().toDouble(text, &ok);
    // The conversion accepts infinity and NaN, which no cell may take.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Both bounds are included. Only plain decimal digits with an optional sign pass: 7.0 is refused,
// as is a number too large for qlonglong.
std::optional<qlonglong> wholeNumber(const QString &text, qlonglong minimum, qlonglong maximum)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

// "0x" and one to eight hexadecimal digits, as the mask editor takes them.
std::optional<quint32> mask(const QString &text)
{
    // The length limit leaves at most eight digits, so the conversion below cannot overflow: 0x1F
    // gives 31.
    if (text.size() < 3 || text.size() > 10 || !text.startsWith(QLatin1String("0x")))
        return std::nullopt;
    for (int i = 2; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text.at(i).toLatin1())))
            return std::nullopt;
    return text.mid(2).toUInt(nullptr, 16);
}

// The value the cell's editor would commit for text, in the edit role; none
// when that editor could not produce it.
std::optional<QVariant> editorValue(const QModelIndex &index, const QString &pasted,
                                    const CellChoices &choices)
{
    // The columns with rules of their own are handled first; the switch below knows a cell only by
    // the type of its current value.
    const Alarm *alarm = rowAlarm(index);
    const auto *analog = qobject_cast<const AnalogTableModel *>(index.model());
    const auto *bitArray = qobject_cast<const BitArrayTableModel *>(index.model());
    const QVariant current = index.data(Qt::EditRole);
    // Blanks around a number are no part of it; a text keeps them.
    QString text = pasted.trimmed();

    if (analog && alarm && alarm->kind() == kindLevel &&
        index.column() == AnalogTableModel::deadbandColumn) {
        // In percent, as the editor shows it, with or without its unit.
        if (text.endsWith(QLatin1Char('%')))
            text.chop(1);
        // Trimmed a second time for the blank before the unit: "5 %" loses its sign, then the
        // blank, and gives 5.
        const std::optional<double> percent = number(text.trimmed());
        if (!percent || *percent < 0.0 || *percent > 100.0)
            return std::nullopt;
        return QVariant(*percent);
    }
    if (analog && alarm && alarm->kind() == kindLevel &&
        index.column() == AnalogTableModel::levelColumn) {
        // For a whole limit 2.0 is taken and 2.5 refused. The cast to AnalogAlarm relies on the
        // kind checked above.
        const std::optional<double> limit = number(text);
        // The editor of an integer variable's limit shows no decimals.
        if (!limit ||
            (static_cast<const AnalogAlarm *>(alarm)->wholeLimit() && std::trunc(*limit) != *limit))
            return std::nullopt;
        return QVariant(*limit);
    }
    if (bitArray && (index.column() == BitArrayTableModel::invertColumn ||
                     index.column() == BitArrayTableModel::maskColumn)) {
        // Masks must not reach the switch, which reads whole numbers in base 10.
        const std::optional<quint32> bits = mask(text);
        return bits ? std::optional<QVariant>(QVariant(*bits)) : std::nullopt;
    }
    switch (current.userType()) {
    case QMetaType::Double: {
        const std::optional<double> value = number(text);
        return value ? std::optional<QVariant>(QVariant(*value)) : std::nullopt;
    }
    case QMetaType::UInt: { // the rate-of-change time
        // The upper bound is that of a signed integer, so the conversion to int below loses
        // nothing.
        const auto value = wholeNumber(text, 0, std::numeric_limits<std::int32_t>::max());
        return value ? std::optional<QVariant>(QVariant(int(*value))) : std::nullopt;
    }
    case QMetaType::Int: { // the priority
        const auto value = wholeNumber(text, Alarm::minimumPriority, Alarm::maximumPriority);
        return value ? std::optional<QVariant>(QVariant(int(*value))) : std::nullopt;
    }
    case QMetaType::QString: {
        // The boundary's strings end at a NUL: the rest would be lost.
        if (cutAtBoundary(pasted))
            return std::nullopt;
        // Without a choices function, or when it returns nothing for this cell, any text is taken.
        // The comparison uses the pasted text with its blanks.
        const std::optional<QStringList> offered = choices ? choices(index) : std::nullopt;
        // A cell edited by choosing takes its choices, and the text it holds.
        if (offered && !offered->contains(pasted) && pasted != current.toString())
            return std::nullopt;
        return QVariant(pasted);
    }
    default: // a cell without a value takes none
        return std::nullopt;
    }
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    // One text is enough to compare both as text; this must come before the numeric tests, which
    // would turn words into 0.
    if (a.userType() == QMetaType::QString || b.userType() == QMetaType::QString)
        return a.toString() == b.toString();
    // A number that shows as the cell shows its value is that value: pasting
    // a copied table back changes nothing.
    if (a.userType() == QMetaType::Double || b.userType() == QMetaType::Double)
        return sameShownNumber(a.toDouble(), b.toDouble());
    // Whole numbers may differ in type, such as a pasted int against a stored unsigned value; a
    // double holds both exactly at 32 bits.
    return a.toDouble() == b.toDouble();
}

// Unchanged means the cell already held the value. It is decided before the cell's flags are
// looked at, so a read-only cell can be unchanged without being refused.
enum class Outcome { pasted, unchanged, refused };

Outcome pasteCheck(QAbstractItemModel &model, const QModelIndex &index, const QString &text)
{
    // Case and surrounding blanks do not matter, and 1 and 0 are taken besides the words that
    // cellText writes.
    const QString word = text.trimmed().toLower();
    int state = 0;
    if (word == trueText || word == QLatin1String("1"))
        state = Qt::Checked;
    else if (word == falseText || word == QLatin1String("0"))
        state = Qt::Unchecked;
    else
        return Outcome::refused;
    if (index.data(Qt::CheckStateRole).toInt() == state)
        return Outcome::unchanged;
    const Qt::ItemFlags flags = model.flags(index);
    if (!flags.testFlag(Qt::ItemIsUserCheckable) || !flags.testFlag(Qt::ItemIsEnabled))
        return Outcome::refused;
    // The model has the last word: a value it turns down counts as refused.
    return model.setData(index, state, Qt::CheckStateRole) ? Outcome::pasted : Outcome::refused;
}

Outcome pasteValue(QAbstractItemModel &model, const QModelIndex &index, const QString &text,
                   const CellChoices &choices)
{
    // A field that falls beyond the table's last row or column arrives here with an invalid index.
    if (!index.isValid())
        return Outcome::refused;
    if (index.data(Qt::CheckStateRole).isValid())
        return pasteCheck(model, index, text);
    const QVariant current = index.data(Qt::EditRole);
    // A cell without a value is copied as empty text, so a blank field pasted back on it is no
    // failure.
    if (!current.isValid())
        return text.trimmed().isEmpty() ? Outcome::unchanged : Outcome::refused;
    const std::optional<QVariant> value = editorValue(index, text, choices);
    if (!value)
        return Outcome::refused;
    // Comes before the flags, so that a copied table pasted back on itself reports no refusals for
    // cells that cannot be edited.
    if (sameValue(*value, current))
        return Outcome::unchanged;
    const Qt::ItemFlags flags = model.flags(index);
    if (!flags.testFlag(Qt::ItemIsEditable) || !flags.testFlag(Qt::ItemIsEnabled))
        return Outcome::refused;
    return model.setData(index, *value, Qt::EditRole) ? Outcome::pasted : Outcome::refused;
}

} // namespace

// Returns an empty text when no cell belongs to the model, and no value at all when the cells do
// not fill a rectangle.
std::optional<QString> copyCells(const QAbstractItemModel &model, const QModelIndexList &cells)
{
    // The set drops duplicates, on which the count of the rectangle below depends.
    std::set<std::pair<int, int>> own;
    for (const QModelIndex &index : cells)
        if (index.isValid() && index.model() == &model)
            own.emplace(index.row(), index.column());
    if (own.empty())
        return QString();
    int top = own.begin()->first, bottom = top;
    int left = own.begin()->second, right = left;
    for (const auto &cell : own) {
        top = std::min(top, cell.first);
        bottom = std::max(bottom, cell.first);
        left = std::min(left, cell.second);
        right = std::max(right, cell.second);
    }
    // The cells fill their bounding rectangle only if their count equals its area: (0,0) and (1,1)
    // span 2 by 2, which is 4 cells and not 2, so they are not copied.
    if (own.size() != std::size_t(bottom - top + 1) * std::size_t(right - left + 1))
        return std::nullopt;
    QString text;
    for (int row = top; row <= bottom; ++row) {
        QStringList values;
        for (int column = left; column <= right; ++column)
            values << quoted(cellText(model.index(row, column)));
        // Every row ends in a line break, the last one too; parseRows does not take it for another
        // row.
        text += values.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

PasteResult pasteCells(QAbstractItemModel &model, const QModelIndex &start, const QString &text,
                       const CellChoices &choices)
{
    PasteResult result;
    if (!start.isValid() || start.model() != &model)
        return result;
    const QList<QStringList> rows = parseRows(text);
    for (int r = 0; r < rows.size(); ++r) {
        // Rows may differ in length; each is pasted from the start column.
        for (int c = 0; c < rows.at(r).size(); ++c) {
            // Cells are filled row by row from the left, and each is checked against the model as
            // the earlier ones left it, so a value pasted first can decide whether a later cell is
            // editable.
            const QModelIndex index = model.index(start.row() + r, start.column() + c);
            switch (pasteValue(model, index, rows.at(r).at(c), choices)) {
            case Outcome::pasted:
                ++result.pasted;
                break;
            case Outcome::unchanged:
                ++result.unchanged;
                break;
            case Outcome::refused:
                ++result.refused;
                break;
            }
        }
    }
    return result;
}

} // namespace plugins
} // namespace dialog
} // namespace variable
} // namespace orv
