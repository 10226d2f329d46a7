#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace orv {
namespace host {
namespace app {

// A 1-based line and column in a UTF-8 text; the column counts characters,
// not bytes, as an editor shows it.
struct TextPosition {
    int line = 1;
    int column = 1;
};

// The position of the byte offset (the one QJsonParseError reports) in text;
// an offset past the end gives the position after the last character.
TextPosition textPosition(const QByteArray &text, int offset);
TextPosition textPosition(const char *text, std::size_t size, std::int64_t offset);

} // namespace app
} // namespace host
} // namespace orv
