/*
 * Compares the cells of a table with text settings directly on the cells' bytes, so that a QString
 * is built only for a cell outside ASCII or a setting that changes. assign() first asks differs(),
 * which takes the bytes from textOf() and, for an ASCII cell, hands them to sameAscii(). The
 * functions share no state.
 */
#include "host/app/core/alarmcsv/CellText.h"

#include "host/app/core/text/SpreadsheetText.h"

#include <QtGlobal>

#include <cstdint>
#include <cstring>

namespace orv {
namespace host {
namespace app {
namespace CellText {

// Four at a time: the bytes widened to UTF-16 units in one 64-bit word.
bool sameAscii(const QString &text, std::string_view bytes)
{
    const std::size_t size = bytes.size();
    if (static_cast<std::size_t>(text.size()) != size)
        return false;
    const QChar *units = text.constData();
    std::size_t i = 0;
    constexpr bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    // "abcd" is loaded as 0x64636261, spread to 0x0000646300006261 and then to 0x0064006300620061,
    // which is how four QChars lie in little-endian memory.
    for (; littleEndian && i + 4 <= size; i += 4) {
        std::uint32_t four;
        std::memcpy(&four, bytes.data() + i, sizeof four);
        std::uint64_t wide = four;
        wide = (wide | (wide << 16)) & 0x0000FFFF0000FFFFu;
        wide = (wide | (wide << 8)) & 0x00FF00FF00FF00FFu;
        std::uint64_t given;
        std::memcpy(&given, units + i, sizeof given);
        if (given != wide)
            return false;
    }
    // The last one to three bytes, or the whole text where the byte order is big-endian.
    for (; i < size; ++i)
        if (units[i].unicode() != static_cast<unsigned char>(bytes[i]))
            return false;
    return true;
}

std::string_view textOf(const CsvReader::Cell &cell, bool apostrophes)
{
    return apostrophes ? SpreadsheetText::unescape(cell.text) : cell.text;
}

bool differs(const QString &setting, const CsvReader::Cell *cell, bool apostrophes)
{
    if (!cell)
        return false;
    const std::string_view text = textOf(*cell, apostrophes);
    if (cell->ascii)
        return !sameAscii(setting, text);
    return CsvReader::textOf(text) != setting;
}

void assign(QString &setting, const CsvReader::Cell *cell, bool apostrophes)
{
    // Also returns for a null cell, so the dereferences below need no test of their own.
    if (!differs(setting, cell, apostrophes))
        return;
    const std::string_view text = textOf(*cell, apostrophes);
    const int size = static_cast<int>(text.size());
    setting = cell->ascii ? QString(QLatin1String(text.data(), size)) : CsvReader::textOf(text);
}

bool appendAscii(std::string &out, const QString &text)
{
    const std::size_t at = out.size();
    // Grown once and written in place; a unit outside ASCII cuts it back to at, dropping what was
    // already copied.
    out.resize(at + static_cast<std::size_t>(text.size()));
    char *to = &out[at];
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            out.resize(at);
            return false;
        }
        *to++ = static_cast<char>(c.unicode());
    }
    return true;
}

} // namespace CellText
} // namespace app
} // namespace host
} // namespace orv
