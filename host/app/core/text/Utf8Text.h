#pragma once

#include <QString>

#include <string>

namespace orv {
namespace host {
namespace app {

// The UTF-8 of text into out, whose room is kept for the next text: a table
// of many thousand cells converts each into the same string, and most are
// ASCII.
void assignUtf8(std::string &out, const QString &text);

} // namespace app
} // namespace host
} // namespace orv
