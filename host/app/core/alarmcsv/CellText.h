#pragma once

#include "host/app/core/alarmcsv/CsvReader.h"

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace orv {
namespace host {
namespace app {

// Comparing the cells of an alarm spreadsheet with the settings they stand
// for, without making a QString of each: most cells are ASCII and change
// nothing.
namespace CellText {

inline char lowerAscii(char16_t c)
{
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
}

// Whether the cell is the text, in any case: ASCII by itself, anything else
// by QString's case folding, which also folds some letters outside ASCII
// onto ASCII ones.
inline bool sameIgnoringCase(const CsvReader::Cell &cell, QStringView text)
{
    if (!cell.ascii)
        return cell.toString().compare(text, Qt::CaseInsensitive) == 0;
    if (cell.text.size() != static_cast<std::size_t>(text.size()))
        return false;
    for (std::size_t i = 0; i < cell.text.size(); ++i) {
        const char16_t unit = text[static_cast<qsizetype>(i)].unicode();
        if (unit >= 0x80 ||
            lowerAscii(static_cast<unsigned char>(cell.text[i])) != lowerAscii(unit))
            return cell.toString().compare(text, Qt::CaseInsensitive) == 0;
    }
    return true;
}

// Whether text is the ASCII bytes, unit for unit.
bool sameAscii(const QString &text, std::string_view bytes);
// The cell's text, the spreadsheet's apostrophe taken off where a table has
// one.
std::string_view textOf(const CsvReader::Cell &cell, bool apostrophes);
// Whether a text setting would change to its cell's; a row without the cell
// (null) leaves it.
bool differs(const QString &setting, const CsvReader::Cell *cell, bool apostrophes);
// The text setting from its cell; a text equal to the one there stays that
// very string.
void assign(QString &setting, const CsvReader::Cell *cell, bool apostrophes);
// Appends text when it is ASCII, else appends nothing and says so.
bool appendAscii(std::string &out, const QString &text);

} // namespace CellText

} // namespace app
} // namespace host
} // namespace orv
