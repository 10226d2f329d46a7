#include "host/app/core/text/SpreadsheetText.h"

namespace orv {
namespace host {
namespace app {
namespace SpreadsheetText {

namespace {
char16_t unit(QChar c)
{
    return c.unicode();
}

char16_t unit(char c)
{
    return static_cast<unsigned char>(c);
}

bool startsFormula(char16_t c)
{
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// The number of apostrophes before the text's first other character, or -1
// when that character would not start a formula.
template <class Text>
int apostrophesBeforeFormula(const Text &text)
{
    const int size = static_cast<int>(text.size());
    int count = 0;
    while (count < size && unit(text[count]) == '\'')
        ++count;
    return count < size && startsFormula(unit(text[count])) ? count : -1;
}
} // namespace

QString escape(const QString &text)
{
    return needsEscape(text) ? QLatin1Char('\'') + text : text;
}

bool needsEscape(const QString &text)
{
    return apostrophesBeforeFormula(text) >= 0;
}

QString unescape(const QString &text)
{
    return apostrophesBeforeFormula(text) > 0 ? text.mid(1) : text;
}

std::string_view unescapeApostrophe(std::string_view text)
{
    return apostrophesBeforeFormula(text) > 0 ? text.substr(1) : text;
}

} // namespace SpreadsheetText
} // namespace app
} // namespace host
} // namespace orv
