#pragma once

#include <QString>

#include <string_view>

namespace orv {
namespace host {
namespace app {

// Texts in a table meant for spreadsheets. A spreadsheet runs a cell that
// begins with "=", "+", "-" or "@" (or a tab or carriage return before one)
// as a formula, so a project's text could run one when the export is opened.
// Such a text is written with an apostrophe before it, which spreadsheets
// take as "this is text"; reading takes one apostrophe off again. Texts that
// already begin with apostrophes before such a character get one more, so
// that every text reads back as it was.
namespace SpreadsheetText {

QString escape(const QString &text);
// Whether escape() adds the apostrophe.
bool needsEscape(const QString &text);
QString unescape(const QString &text);
// The same on UTF-8 bytes: the characters it looks at are all ASCII. Inline
// for the common text that does not begin with an apostrophe.
std::string_view unescapeApostrophe(std::string_view text);
inline std::string_view unescape(std::string_view text)
{
    return !text.empty() && text.front() == '\'' ? unescapeApostrophe(text) : text;
}

} // namespace SpreadsheetText

} // namespace app
} // namespace host
} // namespace orv
