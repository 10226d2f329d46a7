#include "host/app/SpreadsheetText.h"

namespace orv {
namespace host {
namespace app {
namespace SpreadsheetText {

namespace {
bool startsFormula(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') ||
           c == QLatin1Char('@') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

// The number of apostrophes before the text's first other character, or -1
// when that character would not start a formula.
int apostrophesBeforeFormula(const QString &text)
{
    int count = 0;
    while (count < text.size() && text.at(count) == QLatin1Char('\''))
        ++count;
    return count < text.size() && startsFormula(text.at(count)) ? count : -1;
}
} // namespace

QString escape(const QString &text)
{
    return apostrophesBeforeFormula(text) >= 0 ? QLatin1Char('\'') + text : text;
}

QString unescape(const QString &text)
{
    return apostrophesBeforeFormula(text) > 0 ? text.mid(1) : text;
}

} // namespace SpreadsheetText
} // namespace app
} // namespace host
} // namespace orv
